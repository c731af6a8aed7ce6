#pragma once

#include <array>
#include <string>

#include "content/core/Core.h"
#include "game/core/pool/ObjectPool.h"
#include "platform/headless/SilentAudio.h"
#include "tests/support/EngineTest.h"

/// A loaded pool of sound players, plain "Ball" nodes, a visitor's skin "Guest" and what a stage's play takes
/// ("Visitor", "Trash", "TriggerMoney", "Goods"), with speakers to listen to.
class SmallPool : public EngineTest {
protected:
    static constexpr std::array<const char*, 4> kTakenInPlay{"Visitor", "Trash", "TriggerMoney", "Goods"};

    void OnLaunch() override {
        engine::Provide<engine::AudioDevice>(audio);
        content::RegisterCore();
        engine::PerRun<engine::Templates>().Add("Pools/Obj/Ball", [](engine::Node&) {});
        engine::PerRun<engine::Templates>().Add("Pools/Skins_Visitor/Guest", [](engine::Node&) {});
        for (const char* taken : kTakenInPlay)
            engine::PerRun<engine::Templates>().Add(std::string("Pools/Obj/") + taken, [](engine::Node&) {});
        Pool().LoadPool();
    }

    static VELMODEV::ObjectPool& Pool() { return VELMODEV::ObjectPool::Instance(); }
    static engine::Node& TakeBall() { return Take("Ball"); }
    static engine::Node& Take(const std::string& name) {
        engine::Node& taken = Pool().GetObjectFromPool(name);
        taken.SetActive(true);
        return taken;
    }

    std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
};
