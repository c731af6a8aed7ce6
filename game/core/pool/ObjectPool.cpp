#include "game/core/pool/ObjectPool.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string_view>

#include "engine/async/Wait.h"
#include "engine/tween/Tween.h"
#include "game/core/ExtensionMethods.h"

using namespace engine;

namespace VELMODEV {
namespace {

constexpr int poolSize = 1;
constexpr std::string_view path = "Pools/";
constexpr std::array addPath{"Obj/", "UI/", "Skins_Player/", "Skins_Visitor/", "Skins_Worker"};
/// The skins of visitors and workers, whom every stage makes afresh in its own scene.
constexpr std::array<std::string_view, 2> kWornByTheCrowd{"Skins_Visitor/", "Skins_Worker"};
/// Templates of "Obj/" whose instances each stage takes afresh and gives back before it ends: its pickups, its crowd,
/// its litter and food, the piles of cash on its pads and the goods on its shelves. Kept free across a stage change,
/// they would hold the room of the largest park so far while the next one starts with none of it in use.
constexpr std::array<std::string_view, 6> kTakenByTheStage{"RV_Item", "Visitor",      "MascotVisitor",
                                                           "Trash",   "TriggerMoney", "Goods"};
constexpr const char* loadingPath = "Loading/LoadingScreen";
constexpr const char* kPooledTag = "ObjectPool";

std::string HolderName(const std::string& templateName) { return '[' + templateName + ']'; }

Task ReturnLater(Ref<Node> obj, float seconds) {
    co_await DelayMs(Truncate(seconds * 1000));
    ObjectPool::Instance().ReturnObjectToPool(obj);
}

} // namespace

void ObjectPool::OnCreate() {
    Singleton::OnCreate();
    GetNode().KeepAcrossScenes();
}

Task ObjectPool::LoadPool() {
    try {
        if (prefabs.empty()) {
            LoadTemplates();
        } else {
            co_await AllReturnObjectPool();
        }
    } catch (const std::exception& error) {
        LogError("{}", ExtensionMethods::GetFullException(error));
    }
}

void ObjectPool::LoadTemplates() {
    const Templates& templates = PerRun<Templates>();
    if (const Template* curtain = templates.Find(fmt::format("{}{}", path, loadingPath))) {
        loadingObj = curtain->Instantiate(GetNode());
        loadingObj->SetActive(false);
    }
    for (const char* folder : addPath) {
        for (const Template* prefab : templates.InFolder(fmt::format("{}{}", path, folder))) {
            prefabs.push_back(prefab);
            if (std::ranges::find(kWornByTheCrowd, folder) != kWornByTheCrowd.end() ||
                std::ranges::find(kTakenByTheStage, prefab->name) != kTakenByTheStage.end())
                madeForThePark.insert(prefab->name);
        }
    }
    for (const Template* prefab : prefabs) {
        if (!poolDic.emplace(prefab->name, prefab).second) {
            throw std::runtime_error(fmt::format("Two templates are named {}.", prefab->name));
        }
        categoryDic[HolderName(prefab->name)] = GetNode().AddChild(HolderName(prefab->name));
        if (madeForThePark.contains(prefab->name)) continue;
        for (int i = 0; i < poolSize; ++i) MakeInstance(*prefab);
    }
}

Node& ObjectPool::MakeInstance(const Template& prefab) {
    Node& instance = prefab.Instantiate(categoryDic.at(HolderName(prefab.name)));
    instance.ResetLocalPose().SetActive(false);
    poolObjs.emplace_back(instance);
    return instance;
}

Node& ObjectPool::GetObjectFromPool(const std::string& poolName) {
    if (!HasTemplate(poolName)) {
        Log("{} 키가 없습니다.", poolName);
        throw std::out_of_range(fmt::format("The pool has no template named \"{}\".", poolName));
    }
    const Node& holder = categoryDic.at(HolderName(poolName));
    for (int i = 0; i < holder.ChildCount(); ++i) {
        if (!holder.Child(i).IsActiveSelf()) return holder.Child(i);
    }
    return MakeInstance(*poolDic.at(poolName));
}

void ObjectPool::ReturnObjectToPool(Node& obj) {
    const auto holder = categoryDic.find(HolderName(obj.name));
    if (holder == categoryDic.end()) {
        LogError("categoryDic 딕셔너리에 [{}]가 존재하지 않습니다.", obj.name);
        return;
    }
    // Hidden first: moving it out of a hidden parent would otherwise wake it for a moment.
    obj.SetActive(false);
    obj.SetParent(holder->second);
}

void ObjectPool::ReturnObjectToPool(Node& obj, float time) { ReturnLater(obj, time); }

void ObjectPool::ReturnLoadingObjectToPool() { loadingObj->SetActive(false); }

Task ObjectPool::AllReturnObjectPool() {
    Log("Return하는 Obj의 갯수는 <color=red>{}개</color>입니다", poolObjs.size());
    bool anyLost = false;
    for (std::size_t i = 0; i < poolObjs.size();) {
        if (poolObjs[i]) {
            Reclaim(poolObjs[i++]);
            continue;
        }
        LogWarning("Return하는 <color=red>{}번째 Obj</color>는 null 객체입니다. 삭제합니다.", i);
        poolObjs.erase(poolObjs.begin() + static_cast<std::ptrdiff_t>(i));
        anyLost = true;
    }
    if (anyLost) co_await FindAllPoolObj();
    co_await NextFrame();

    // The old stage ran on in that frame; whatever it took must not follow the player to the next, nor be lost with the
    // old scene, as a hidden instance that it moved there would be.
    for (const Ref<Node>& obj : std::vector(poolObjs)) {
        if (!obj) continue;
        const auto holder = categoryDic.find(HolderName(obj->name));
        if (obj->IsActiveSelf() || holder == categoryDic.end() || obj->Parent() != holder->second) Reclaim(obj);
    }
    LetGoOfSurplus();
}

void ObjectPool::LetGoOfSurplus() {
    // Each stage dresses its visitors and workers in skins of its own, and its pickups show its own mascot and money:
    // their free instances would follow the player from park to park, and hold every park's figures and meshes for
    // the whole run. The same goes for what the stage's crowd, rides and shops took as the park filled. Those that
    // the next stage needs are made again as it needs them. Other instances stay, as the managers that last the
    // whole run may hold them free.
    std::set<const Node*> surplus;
    for (const std::string& name : madeForThePark) {
        const Ref<Node>& holder = categoryDic.at(HolderName(name));
        if (!holder) continue;
        for (const Ref<Node>& instance : holder->Children()) {
            if (instance->IsActiveSelf()) continue;
            surplus.insert(instance.Get());
            // Out of its holder at once, so that nothing takes it before it is gone at the end of the frame.
            instance->SetParent(nullptr);
            instance->Destroy();
        }
    }
    std::erase_if(poolObjs, [&surplus](const Ref<Node>& obj) { return !obj || surplus.contains(obj.Get()); });
}

Task ObjectPool::FindAllPoolObj() {
    for (const Ref<Node>& stray : CurrentScene().FindActiveWithTag(kPooledTag)) {
        Reclaim(stray);
        poolObjs.push_back(stray);
    }
    co_await NextFrame();
}

void ObjectPool::Reclaim(Node& obj) {
    obj.StopAllTasks();
    tween::AbandonAllUnder(obj);
    ReturnObjectToPool(obj);
    obj.SetLocalScale(1);
}

} // namespace VELMODEV
