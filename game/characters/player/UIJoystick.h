#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/PointerHandler.h"
#include "game/characters/Fwd.h"
#include "game/core/Singleton.h"

namespace VELMODEV {

/// The floating joystick. Its node is the area that can be touched; the base jumps to wherever a touch begins.
class UIJoystick : public Singleton<UIJoystick>, public engine::ui::DragHandler {
public:
    /// The base, in which drags are measured, and the knob, its child.
    engine::Ref<engine::ui::RectTransform> bgGroundRect;
    engine::Ref<engine::ui::RectTransform> handle;
    /// The picture of base and knob, hidden while steering is off, but for a press that is held meanwhile.
    engine::Ref<engine::Node> image;
    /// The picture of the base alone, greyed while a press is held.
    engine::Ref<engine::ui::Image> baseImage;
    /// Shown in the knob while a press is held: the camera has the player, not the thumb.
    engine::Ref<engine::Node> heldMark;
    /// Optional: fades that picture out between touches.
    engine::Ref<engine::ui::CanvasGroup> fader;
    /// How far the knob can leave the centre, in the base's units.
    float handleRange = 100;
    bool isDragging = false;
    bool isjoyStickMove = true;

    /// Switches steering on or off and lets go of the knob. Everybody else goes through Player::PlayerMove.
    /// A press that is still held when steering comes back on takes the knob up again where it is.
    void MoveStick(bool on);
    /// Whether a screen is open in front of the park: a press at the middle of the screen would land on it, not here.
    bool UnderAScreen() const;
    /// Whether a show holds the player: steering is off and no ride has them. Whatever tells the player so asks this.
    bool ShowHolds() const;
    /// The knob's direction on the ground plane, or zero.
    engine::Vec3 OneDir() const;
    /// How much of the time this frame took the knob steered, from 0 to 1: all of it while a drag goes on, but in the
    /// frames where one began or was let go only the time from the moment it began, or up to the moment it ended.
    /// The steering walks for that share of the frame, so that a drag walks as long as it was held.
    float SteeredShare() const;
    /// Whether the player walks in this frame: a drag goes on, or one that was let go during the frame still walks
    /// the time it was held, after the physics steps of the frame have seen it let go.
    bool Walks() const { return isDragging || SteeredShare() > 0; }
    /// Whether the player has stopped of their own accord: nothing walks them in this frame, and no show holds them.
    /// Whatever answers a player who stops on it asks this, and nothing else, so that all of them agree.
    bool Stopped() const { return !Walks() && isjoyStickMove; }
    /// Where the knob pointed when the last drag was let go, for the last share of a frame that it still walks.
    engine::Vec3 LetGoDir() const { return letGoDir; }

    /// Of the canvas's units. A thumb steers from its first few pixels: a drag walks from the moment it starts to
    /// move, so that a short or slow one walks as long as it was held, as a long or quick one does, rather than first
    /// losing the time that it took to cover the usual threshold, or walking nothing at all short of it.
    static constexpr float kDeadZone = 4;

    float DragThreshold() const override { return kDeadZone; }
    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnDrag(const engine::ui::Pointer& pointer) override;
    void OnPointerUp(const engine::ui::Pointer& pointer) override;

private:
    void LetGo();
    /// Shows the knob under a press it steers with.
    void TakeUp();
    /// Whether a press is down while a show holds the player: the joystick then shows it is held.
    bool IsHeld() const;
    /// Shows the picture as it reads now: its own, held, or none.
    void ShowState();

    /// The latest drag of the press that is down, kept while steering is off too.
    std::optional<engine::ui::Pointer> heldPress;
    /// The press that is down on the joystick, dragged or not.
    std::optional<int> pressId;

    /// A moment of the pointer's: the frame that handled it, and how long before that frame began it came.
    struct Moment {
        std::int64_t frame = -1;
        float age = 0;
    };
    Moment dragBegan;
    Moment dragEnded;
    engine::Vec3 letGoDir;
};

} // namespace VELMODEV
