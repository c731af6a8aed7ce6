#pragma once

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"

namespace VELMODEV {

/// The base of a scene's managers. The first to be created is the one; it counts as none once its scene has gone.
template <class T>
class Singleton : public engine::Component {
public:
    /// The registered manager, else one found in the scene, else a new one with its default settings.
    static T& Instance() {
        engine::Ref<T>& registered = Registered();
        if (!registered) registered = engine::CurrentScene().FindActive<T>();
        if (!registered) registered = engine::Node::Create(engine::ShortTypeName(typeid(T))).template Add<T>();
        return *registered;
    }

    /// The registered manager or none, for clean-up code that must not bring one into being.
    static engine::Ref<T> Existing() { return Registered(); }

protected:
    /// An override calls this first.
    void OnCreate() override {
        if (!Registered()) Registered() = static_cast<T*>(this);
    }
    void OnDisable() override {}
    /// For a manager that outlives its scene and wants to know of the next. Nothing subscribes it by default.
    virtual void OnSceneLoaded(const std::string& /*scene*/) {}

private:
    struct Registration {
        engine::Ref<T> instance;
    };

    static engine::Ref<T>& Registered() { return engine::PerRun<Registration>().instance; }
};

} // namespace VELMODEV
