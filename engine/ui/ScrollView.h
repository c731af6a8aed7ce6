#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

/// Slides its content along one axis under the finger, with inertia and elastic ends. Add a Mask to hide the overflow.
class ScrollView : public Component, public DragHandler {
public:
    Axis axis = Axis::Vertical;
    /// A child of the viewport. Content smaller than the viewport rests where its pivot says.
    Ref<RectTransform> content;
    /// None means this node's own rectangle.
    Ref<RectTransform> viewport;
    bool inertia = true;
    /// The share of its speed that a fling keeps after a second.
    float decelerationRate = 0.135f;
    /// In canvas units a second.
    Vec2 velocity;
    /// Raised with the normalised position when it is set, and in every frame in which the content has moved.
    Event<float> onValueChanged;

    /// From 0, showing the left or the bottom end of the content, to 1; beyond that while an end is stretched.
    float NormalizedPosition() const;
    /// Also stops a fling.
    void SetNormalizedPosition(float position);
    bool IsDragging() const { return dragger.has_value(); }
    RectTransform& Viewport() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions at which the content shows its near and its far end; `first` is the greater.
    struct Travel {
        float first;
        float last;
    };

    int Along() const { return axis == Axis::Horizontal ? 0 : 1; }
    Travel MeasureTravel() const;
    float Offset() const;
    void SetOffset(float offset);
    void Coast(float seconds);
    void AnnounceMove();

    std::optional<int> dragger;
    float grip = 0;
    float lastOffset = 0;
};

} // namespace engine::ui
