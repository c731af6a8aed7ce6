#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/facilities/Facilities.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Outlines.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Shape.h"
#include "engine/render/Sprite.h"
#include "game/facilities/Fwd.h"

namespace content {

/// Calls back each time that its node is shown.
class WhenShown : public engine::Component {
public:
    explicit WhenShown(std::function<void()> callback) : callback(std::move(callback)) {}

private:
    void OnEnable() override { callback(); }

    std::function<void()> callback;
};

/// Marks the counter on the ground in front of a pile that reads its takings, which the guide at the edge keeps clear
/// of: the pile is seen by its notes, and the counter lies beside them.
class TakingsCounter final : public engine::Component {};

/// What every kind of facility has, and the pieces that kinds choose from. Positions are local to the plot.
class FacilityRig {
public:
    using Markers = std::vector<engine::Ref<engine::Node>>;
    using ModelBuilder = std::function<void(engine::Node& model, int level, int variant)>;

    FacilityRig(engine::Node& root, const FacilityPlot& plot, const Theme& theme);

    const FacilityPlot& plot;
    const Theme& theme;
    engine::Node& root;
    VELMODEV::Building& hub;
    engine::Node& pile;
    /// Whatever appears with the facility and stays the same at every level.
    engine::Node& fittings;
    VELMODEV::Facility& facility;

    /// Adds a component beside the hub.
    template <class Part>
    Part& AddPart() {
        return hubNode().Add<Part>();
    }
    engine::Node& hubNode() const { return root.Child(0); }

    /// So many variants for each level.
    void AddModels(const std::vector<int>& variants, const ModelBuilder& build);
    /// Lets the models fade when they hide the player: wherever the camera's ray to the player's feet passes through
    /// what a level draws, roofs and tops included. `ground` is what their tall part stands on.
    void FadeOver(engine::Rect ground);
    /// Keeps walkers out once the facility is built.
    void Block(engine::Footprint footprint);

    engine::Node& Marker(engine::Vec3 at);
    Markers MarkersAt(const Line& points);
    /// The waiting line, one point for each visitor, head first.
    void Queue(const Line& slots);
    /// A straight line of `count` slots, which close up if they would not fit between the two points.
    void Queue(engine::Vec3 head, engine::Vec3 limit, int count);

    void PlacePile(engine::Vec3 at);
    /// Where the pay pads go. A pad that shows under a player who is still on the pad just paid takes nothing until
    /// they step off and on again, so two pads of which one opens the other never share a place: the second upgrade
    /// has a place of its own, and none lies within `kPadsApart` of the pad before it.
    struct PadPlaces {
        engine::Vec3 unlock;
        engine::Vec3 upgrade = engine::kZero;
        engine::Vec3 secondUpgrade = engine::kZero;
        engine::Vec3 staff = engine::kZero;
    };
    /// Adds those of the facility's pads that the stage's trigger table lists.
    void PayPads(const PadPlaces& places);
    /// Where a player stands to pay, to serve or to mend at the facility: the volumes of the pads added so far, in the
    /// world.
    std::vector<engine::Shape> PayingGround() const;
    /// A staff member's post, with the pad from which the player serves for as long as there is nobody.
    /// The serve pad's volume reaches `reach` towards the camera past its disc.
    VELMODEV::StaffController& Post(engine::Vec3 at, engine::Vec3 lookAt, const std::string& icon = "Icon_Counter",
                                    float reach = kPadInFront);
    void ServiceGauge(VELMODEV::StaffController& post, engine::Vec3 at);
    /// Has the facility wear out, with a repair pad and a plume of smoke.
    void Breakdowns(engine::Vec3 pad, engine::Vec3 smoke);

    /// A local offset along the world's axes.
    engine::Vec3 Turned(engine::Vec3 offset) const { return root.Rotation() * offset; }
    /// Which way the follow camera looks across the ground, in the facility's own frame.
    engine::Vec3 Look() const { return LookAt(plot); }
    static engine::Vec3 LookAt(const FacilityPlot& plot);
    /// How far the camera must look across the facility's front, rather than straight at it, for those who stand in
    /// front of the front to be seen beside what lies behind them.
    static constexpr float kLooksAcross = 0.3f;

private:
    engine::Node& pads;
    engine::Node& markers;
    std::vector<float> levelHeights;
    /// What each level draws, in the facility's own frame.
    std::vector<engine::Bounds> levelBounds;
};

/// One kind of facility: how it looks, and how it is wired.
struct FacilityKind {
    /// The number of variants at each level.
    std::vector<int> variants;
    std::function<engine::Rect(const FacilityPlot&)> ground;
    std::function<void(engine::Node& model, const FacilityPlot&, const Theme&, int level, int variant)> look;
    std::function<void(FacilityRig&)> wire;
};

FacilityKind TicketOfficeKind();
FacilityKind RideKindOfFacility();
FacilityKind SnackShopKind();
FacilityKind GoodsShopKind();
FacilityKind PhotoZoneKind();
FacilityKind MainPlaceKind();

/// A mesh that may fade with its facility.
engine::Node& AddFading(engine::Node& model, const Model& look, engine::Vec3 at = engine::kZero);

} // namespace content
