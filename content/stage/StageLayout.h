#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/Outlines.h"
#include "engine/core/Color.h"
#include "game/core/Enums.h"

namespace content {

/// A place on the ground plan, as (x, z). At yaw 0 a thing's front faces -z, at 90 it faces -x; the camera sees both.
struct Spot {
    engine::Vec2 at;
    float yaw = 0;
};

/// What a stage's layout file says. docs/content.md describes the file.
inline constexpr const char* kNextPark = "NextPark";

struct StageLayout {
    struct Plot : Spot {
        VELMODEV::FacilityKeys key{};
        /// A ride's family, or the prop that is the main place's landmark.
        std::string model;
        bool deckChair = false;
        std::string litter;
    };
    struct WorkerHome : Spot {
        VELMODEV::Enums::WorkType type{};
        int slot = 1;
    };
    struct PlacedProp : Spot {
        std::string kind;
        float scale = 1;
    };
    /// Ground that is opened by an area pad.
    struct Area {
        Outline outline;
        engine::Vec2 pad;
        engine::Vec2 center;
        /// Where the sign that says what opens it stands, near its pad: where it is read clear of the HUD.
        engine::Vec2 sign;
    };
    struct Tint {
        Outline outline;
        engine::Color color;
    };
    /// Kinds of prop to scatter. A kind that is listed twice is twice as common.
    struct Planting {
        std::vector<std::string> edging;
        std::vector<std::string> trees;
        std::vector<std::string> shrubs;
        std::vector<std::string> cover;
        std::vector<std::string> water;
    };

    std::uint64_t seed = 1;
    Outline boundary;
    /// The prop that makes one unit of the boundary's fence.
    std::string fence;
    /// On the boundary, facing out.
    PlacedProp gate;
    engine::Vec2 start;
    std::vector<Area> areas;

    std::vector<Outline> paths;
    std::vector<Outline> waters;
    std::vector<Tint> tints;
    /// Ground where no planting stands taller than the grass, such as the ends of a way between two rides' fences, so
    /// that whoever looks along it sees it go through.
    std::vector<Outline> openings;

    std::vector<Plot> plots;
    /// The pad whose facility the level-up popup pictures at star level 2, 3 and so on: one of those that
    /// reaching the level opens, or the next to open. kNextPark pictures the next park's pride. The last is this
    /// park's pride, pictured at the last level of the park before and of the last park. Where nothing is first built
    /// at the level before the last, that level pictures one of the grandest looks still to come, of a facility that
    /// no other level shows, rather than the next park, which the last level shows.
    std::vector<std::string> prizes;
    Spot staffRoom;
    std::vector<Spot> bins;
    std::vector<WorkerHome> workers;
    engine::Vec2 plazaBoost;
    std::vector<engine::Vec2> pickups;
    /// Where the sign that teaches the controls stands, if anywhere.
    std::vector<Spot> lessons;

    std::vector<PlacedProp> props;
    Planting planting;

    /// 0 on the starting ground and outside, else the number of the area.
    std::size_t AreaAt(engine::Vec2 place) const;
    /// How far from the origin the boundary goes, along either axis.
    float Reach() const;

    /// Raises an exception that says what is wrong.
    static StageLayout Parse(std::string_view text);
    static StageLayout Load(VELMODEV::Enums::Stage stage);
};

} // namespace content
