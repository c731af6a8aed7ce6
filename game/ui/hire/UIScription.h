#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

enum class ScriptionType { HireWorker };

/// A speech bubble that types the hire dialogue, each line over its speaker, and then returns itself to the pool.
class UIScription : public engine::Component {
public:
    engine::Ref<engine::ui::Label> dialogueText;
    /// Seconds after each character, and after each line.
    float delayTime = 0.02f;
    float delayTimeScriptEnd = 1;
    std::string playerStr = "Player";
    /// The hire area; none while the bubble lies in the pool.
    engine::Ref<engine::Node> targetTransform;
    engine::Vec3 defaultScale{0.005f};
    engine::Vec3 pos{0, 1.2f, 0};

    void Init(ScriptionType type);
    void SetPos(engine::Node& parent);
    void Finish();
    void PushWorkerHireBTN() {}

private:
    struct Line {
        std::string text;
        bool spokenByPlayer = false;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    engine::Routine Converse();
    engine::Routine Type(std::string dialogue);

    std::vector<Line> scriptList;
};

} // namespace VELMODEV
