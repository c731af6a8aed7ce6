#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Tamberlo {

/// One flying icon of a CurrencyEffector. A property whose component is absent ignores writes and reads as zero.
class CurrencyParticle : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::CanvasGroup> _group;

    engine::Vec2 AnchoredPosition() const;
    void AnchoredPosition(engine::Vec2 position);
    engine::Vec2 SizeDelta() const;
    void SizeDelta(engine::Vec2 size);
    engine::Vec3 LocalScale() const;
    void LocalScale(engine::Vec3 scale);
    engine::Sprite IconSprite() const;
    void IconSprite(engine::Sprite sprite);
    float Alpha() const;
    void Alpha(float alpha);
    bool IsUsed() const { return _isUsed; }

    /// Stows it, unseen and free for the next burst.
    void Init();
    void Use() { _isUsed = true; }

private:
    bool _isUsed = false;
};

} // namespace Tamberlo
