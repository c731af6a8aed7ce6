#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

/// A toast: a short text that pops, holds, fades and returns itself to the pool.
class UIMessege : public engine::Component {
public:
    engine::Ref<engine::ui::Label> contextText;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float duration = 0.1f;
    float scaleFactor = 1.2f;
    float delay = 1;
    float fadeDuration = 0.2f;

    /// Takes a toast from the pool and shows `context` on it.
    static void Show(const std::string& context);
    /// The toast that says that no rewarded video is ready.
    static void ShowNoVideo();

    void Init(const std::string& context);
};

} // namespace VELMODEV
