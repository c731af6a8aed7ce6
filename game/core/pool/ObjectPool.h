#pragma once

#include <any>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Templates.h"
#include "game/core/Fwd.h"
#include "game/core/Singleton.h"
#include "game/core/pool/ComponentPool.h"

namespace VELMODEV {

/// Reusable nodes made from the templates under "Pools/". A free instance is an inactive one under its holder, and is
/// known by its name, so never rename one. The pool lives for the whole run.
class ObjectPool : public Singleton<ObjectPool> {
public:
    /// The loading curtain, inactive until a stage is left.
    engine::Ref<engine::Node> loadingObj;

    /// The first call makes one instance of every template but those made for a park; later calls take every instance
    /// back and let go of the free ones made for a park.
    engine::Task LoadPool();

    /// A free instance, still inactive: it is handed out again until the caller activates or moves it. Raises an
    /// exception for an unknown name.
    engine::Node& GetObjectFromPool(const std::string& poolName);
    void ReturnObjectToPool(engine::Node& obj);
    /// After that many seconds of game time.
    void ReturnObjectToPool(engine::Node& obj, float time);
    bool HasTemplate(const std::string& poolName) const { return poolDic.contains(poolName); }

    engine::Ref<engine::Node> GetLoadingObject() const { return loadingObj; }
    void ReturnLoadingObjectToPool();

    template <class T>
    engine::Ref<T> FindComponent(const engine::Ref<engine::Node>& target) {
        if (!target) return nullptr;
        if (engine::Ref<T> cached = ComponentGetToPool<T>(target)) return cached;
        engine::Ref<T> component = target->Get<T>();
        ComponentAddToPool(target, component);
        return component;
    }
    template <class T>
    typename ComponentPool<T>::Components GetComponentPoolDictionary() {
        return GetPool<T>().GetAllComponents();
    }

private:
    void OnCreate() override;

    template <class T>
    ComponentPool<T>& GetPool() {
        std::any& pool = componentPools[typeid(T)];
        if (!pool.has_value()) pool = ComponentPool<T>{};
        return std::any_cast<ComponentPool<T>&>(pool);
    }
    template <class T>
    void ComponentAddToPool(const engine::Ref<engine::Node>& key, const engine::Ref<T>& component) {
        GetPool<T>().Add(key, component);
    }
    template <class T>
    engine::Ref<T> ComponentGetToPool(const engine::Ref<engine::Node>& key) {
        return GetPool<T>().Get(key);
    }

    void LoadTemplates();
    engine::Node& MakeInstance(const engine::Template& prefab);
    engine::Task AllReturnObjectPool();
    engine::Task FindAllPoolObj();
    /// Lets go of the free instances of the templates made for a park (the crowd's skins, the pickups, what its play
    /// took), once a stage has given everything back.
    void LetGoOfSurplus();
    /// Takes an instance back in the middle of whatever it was doing: its flights, tweens and delayed return end.
    void Reclaim(engine::Node& obj);

    std::map<std::type_index, std::any> componentPools;
    std::vector<const engine::Template*> prefabs;
    std::map<std::string, const engine::Template*> poolDic;
    /// The holders, by their names.
    std::map<std::string, engine::Ref<engine::Node>> categoryDic;
    std::vector<engine::Ref<engine::Node>> poolObjs;
    /// The templates whose instances carry what one park shows or takes: the skins that each stage's crowd wears, the
    /// pickups, which show the park's own mascot and money, and the visitors, litter, piles and goods of its play.
    std::set<std::string> madeForThePark;
};

} // namespace VELMODEV
