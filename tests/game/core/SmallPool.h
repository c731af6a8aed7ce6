#pragma once

#include "content/core/Core.h"
#include "game/core/pool/ObjectPool.h"
#include "platform/headless/SilentAudio.h"
#include "tests/support/EngineTest.h"

/// A loaded pool of sound players and plain "Ball" nodes, with speakers to listen to.
class SmallPool : public EngineTest {
protected:
    void OnLaunch() override {
        engine::Provide<engine::AudioDevice>(audio);
        content::RegisterCore();
        engine::PerRun<engine::Templates>().Add("Pools/Obj/Ball", [](engine::Node&) {});
        Pool().LoadPool();
    }

    static VELMODEV::ObjectPool& Pool() { return VELMODEV::ObjectPool::Instance(); }
    static engine::Node& TakeBall() {
        engine::Node& ball = Pool().GetObjectFromPool("Ball");
        ball.SetActive(true);
        return ball;
    }

    std::shared_ptr<platform::SilentAudio> audio = std::make_shared<platform::SilentAudio>();
};
