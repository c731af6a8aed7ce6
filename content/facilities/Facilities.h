#pragma once

#include <string>

#include "content/kit/Theme.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

// The rigs: each call adds one fully wired thing to a stage that is being built. Fronts are the local -z side; turn
// things by a yaw of 0 or 90, so that they face the camera.
namespace content {

struct FacilityPlot {
    VELMODEV::FacilityKeys key{};
    /// Rides only: the name of a ride family.
    std::string family;
    engine::Vec3 position = engine::kZero;
    float yaw = 0;
    /// A Seat ride is closed by a dropped towel after this many runs, once the tutorial is over; 0 for never.
    int runsPerTowel = 5;
    /// Path rides only: a deck chair by the gate, on which towels are left as often. They close nothing.
    bool deckChair = false;
    /// Seat rides only: where riders drop their litter, if not beside the side of the deck that the camera sees: "left"
    /// or "right" of the deck as the ride faces, or "behind" it at the end that the camera sees past its side.
    std::string litter;
    /// Main place only: adds the landmark's models as children, within kLandmarkRadius. The default is a fountain.
    engine::Builder landmark;
};

inline constexpr float kLandmarkRadius = 1.4f;

/// The ground that a facility takes, queue and pads included, as (x, z) about its position before it is turned:
///
///     ride          its deck (4 x 3.5, 5 x 4.5 or 6 x 5.5) about the origin, and 2.6 more in front
///     ticket office x -3..3, z -5.8..0.8; its arch spans z = 0, open for |x| < 1.4, and visitors come from -z
///     snack shop    x -3.5..3.5, z -4.2..2.8
///     goods shop    x -2..2, z -2.4..2
///     photo zone    x -2.2..2.2, z -2.4..2
///     main place    a disc of radius 3.3
engine::Rect GroundOf(const FacilityPlot& plot);
/// The staff room's ground; the door is in the middle of the front.
inline constexpr engine::Rect kStaffRoomGround{{-2.2f, -3.2f}, {4.4f, 5}};

/// The registries that every stage needs. Add them before any facility.
void AddFacilityManagers(engine::Node& parent);
/// Any facility, with the pads that the stage's trigger table lists for its key. Until built it shows only its pad.
engine::Node& AddFacility(engine::Node& parent, const FacilityPlot& plot, const Theme& theme);
/// A stage with goods shops needs one.
engine::Node& AddStaffRoom(engine::Node& parent, engine::Vec3 position, float yaw, const Theme& theme);
/// About 1.6 across with its pad. Workers prefer the lower number of two that are equally near.
engine::Node& AddBin(engine::Node& parent, int number, engine::Vec3 position, const Theme& theme);
/// A pair of swing doors across a gap of that width.
engine::Node& AddSwingDoors(engine::Node& parent, engine::Vec3 position, float yaw, float width, const Theme& theme);

/// Where a picture of the stage's own is registered, by the name by which the stage's sprites know it.
std::string SpritePath(const std::string& name, const Theme& theme);
/// Registers the picture of a bin, by which the guide arrow shows where it leads.
void RegisterBinPicture(const Theme& theme);
/// Registers the pictures of a plot that its pads and the variant chooser show. Call it when content is registered.
void RegisterFacilitySprites(const FacilityPlot& plot, const Theme& theme);
/// Registers one more picture of it among its stage's sprites, or those of the stage `among` when given.
void RegisterFacilityPortrait(const std::string& name, const FacilityPlot& plot, const Theme& theme, int level = 0,
                              int variant = 0, const Theme* among = nullptr);
/// Registers among the sprites of the stage `among` a picture of the plot as it looks once the pad `padKey`
/// ("Rail01_Unlock", "Rail01_Lv2") is paid, drawn in the plot's own `theme`.
void RegisterPadPortrait(const std::string& name, const FacilityPlot& plot, const std::string& padKey,
                         const Theme& theme, const Theme& among);
/// Whether the sprite is a picture that RegisterPadPortrait made of an upgrade in the park's own look: of a facility
/// that stands in that park already.
bool PicturesAnUpgrade(const engine::Sprite& sprite);
/// The name of the park whose facility the sprite shows, where RegisterPadPortrait drew it among another park's
/// pictures; empty for every other sprite.
std::string ParkPictured(const engine::Sprite& sprite);

/// The pooled effects, the ride families and the gallery's templates.
void RegisterFacilities();

} // namespace content
