/*
 * Reads a stage's JSON into a StageLayout and refuses it with an exception at the first fault, so
 * no half-read layout gets out. Small readers each check one kind of value, and Parse puts them
 * together. Shapes are turned into plain outlines while reading: lines are bent at their corners
 * and then given width, so the rest of the program handles only polygons. Load adds the file's
 * path to whatever went wrong.
 */
#include "content/stage/StageLayout.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/props/Prop.h"
#include "content/stage/Region.h"
#include "engine/storage/Assets.h"

using namespace engine;
using nlohmann::json;

namespace content {
namespace {

// Applies to coordinates, widths, radii and scales alike, in either direction; exactly 100 still
// passes.
constexpr float kLargestLength = 100;
constexpr float kBendLength = 2.4f;
constexpr int kBendSteps = 5;

float ReadLength(const json& number) {
    // Checked as a double, before narrowing to float.
    const double length = number.get<double>();
    if (std::abs(length) > kLargestLength) throw std::out_of_range(number.dump() + " is too far");
    return static_cast<float>(length);
}

Vec2 ReadPlace(const json& pair) { return {ReadLength(pair.at(0)), ReadLength(pair.at(1))}; }

/// A whole number that `Int` can hold, or `fallback` where the member is left out. A fraction or a number out of
/// range is refused, never converted.
template <std::integral Int>
Int ReadWhole(const json& entry, const char* key, Int fallback) {
    const auto member = entry.find(key);
    if (member == entry.end()) return fallback;
    // The unsigned test must come first, because is_number_integer is true for both sorts and a
    // huge unsigned value would be misread as signed. A seed of -1 is refused instead of wrapping
    // round, and so is 2.0, which JSON holds as a fraction.
    const bool fits = member->is_number_unsigned()  ? std::in_range<Int>(member->get<std::uint64_t>())
                      : member->is_number_integer() ? std::in_range<Int>(member->get<std::int64_t>())
                                                    : false;
    if (!fits) throw std::out_of_range(fmt::format("\"{}\" must be a whole number, not {}", key, member->dump()));
    return member->get<Int>();
}

Spot ReadSpot(const json& entry) {
    // The remainder keeps its sign: a yaw of -450 becomes -90, which is the same direction.
    return {ReadPlace(entry.at("at")), static_cast<float>(ReadWhole(entry, "yaw", 0) % 360)};
}

/// A list that is left out is empty.
template <class Reader>
auto ReadList(const json& parent, const char* key, Reader read) {
    // The element type is whatever the reader returns; the call inside decltype is never run.
    std::vector<decltype(read(parent))> items;
    for (const json& entry : parent.value(key, json::array())) items.push_back(read(entry));
    return items;
}

Outline ReadPlaces(const json& parent, const char* key, std::size_t fewest) {
    Outline places = ReadList(parent, key, ReadPlace);
    if (places.size() < fewest) throw std::invalid_argument(fmt::format("\"{}\" needs {} points or more", key, fewest));
    return places;
}

template <class Enum>
Enum ReadName(const json& text) {
    const auto value = EnumNamed<Enum>(text.get<std::string>());
    if (!value) throw std::invalid_argument(text.dump() + " is not a known name");
    return *value;
}

std::string ReadPropKind(const json& text) {
    // Checked while reading, so a misspelt kind is reported with the file instead of failing later
    // when the prop is built.
    if (!AllProps().contains(text.get<std::string>())) throw std::invalid_argument("There is no prop " + text.dump());
    return text.get<std::string>();
}

StageLayout::PlacedProp ReadProp(const json& entry) {
    return {ReadSpot(entry), ReadPropKind(entry.at("kind")), ReadLength(entry.value("scale", json(1)))};
}

/// The line with each corner turned into a bend.
Outline Bent(const Outline& corners, bool closed) {
    Outline bent;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec2 corner = corners[i];
        // The ends of an open line have only one neighbour and stay where they are.
        if (!closed && (i == 0 || i + 1 == count)) {
            bent.push_back(corner);
            continue;
        }
        // A bend starts at most 2.4 from its corner and never as far as halfway along the side, so
        // the bends at both ends of a short side cannot overlap: a side of 3 gives 1.47 to each.
        const auto towards = [corner](Vec2 other) {
            return corner + Normalized(other - corner) * std::min(kBendLength, glm::distance(corner, other) * 0.49f);
        };
        const Vec2 from = towards(corners[(i + count - 1) % count]);
        const Vec2 to = towards(corners[(i + 1) % count]);
        for (int step = 0; step <= kBendSteps; ++step) {
            const float t = static_cast<float>(step) / kBendSteps;
            // A quadratic curve that starts at `from`, is drawn towards the corner and ends at
            // `to`. Each corner becomes six points.
            bent.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return bent;
}

/// The outline of a line drawn with a round brush.
Outline Stroke(Outline line, float width) {
    Outline outline;
    // Goes down one side of the line, round its end, then back along the other side, which gives
    // one closed outline.
    for (int side = 0; side < 2; ++side) {
        Vec2 along;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // The direction at a point is the mean of the segments before and after it. At either
            // end one of these has no length, and only the other should count.
            along = Normalized(Normalized(line[i] - line[i > 0 ? i - 1 : 0]) +
                               Normalized(line[std::min(i + 1, line.size() - 1)] - line[i]));
            outline.push_back(line[i] + Vec2{along.y, -along.x} * (width / 2));
        }
        // `along` still holds the direction at the last point, so the cap is turned to match the
        // end of the line.
        for (const Vec3 cap : Arc(width / 2, 60, -60, 5))
            outline.push_back(line.back() + Vec2{along.y, -along.x} * cap.x + along * cap.z);
        // Once reversed, the same offset to the same hand falls on the opposite side. The second
        // reversal restores the order.
        std::ranges::reverse(line);
    }
    return outline;
}

Outline ReadShape(const json& entry) {
    // The first member found decides the shape: line, outline, size, then radius. An entry with
    // none of them throws at the missing radius.
    if (entry.contains("line"))
        return Stroke(Bent(ReadPlaces(entry, "line", 2), false), ReadLength(entry.value("width", json(2.2))));
    if (entry.contains("outline")) return Bent(ReadPlaces(entry, "outline", 3), true);
    const Spot spot = ReadSpot(entry);
    return Moved(entry.contains("size") ? RoundedRectOutline(ReadPlace(entry.at("size")), 1, 4)
                                        : CircleOutline(ReadLength(entry.at("radius")), 32),
                 spot.at, spot.yaw);
}

} // namespace

// 0 stands for the starting ground and i + 1 for area i, the order in which Landscaper holds its
// nodes. Where areas overlap, the first in the file wins, and a point exactly on an edge is
// outside.
std::size_t StageLayout::AreaAt(Vec2 place) const {
    const auto area = std::ranges::find_if(areas, [place](const Area& a) { return DistanceTo(a.outline, place) < 0; });
    return area == areas.end() ? 0 : static_cast<std::size_t>(area - areas.begin()) + 1;
}

// Half the side of the square round the origin that holds the whole boundary: corners (12, -20)
// and (-15, 8) give 20. It is not the distance to the farthest corner.
float StageLayout::Reach() const {
    float reach = 0;
    for (const Vec2 corner : boundary) reach = std::max({reach, std::abs(corner.x), std::abs(corner.y)});
    return reach;
}

// Members read with `at` must be present, while lists may be left out and come back empty. The
// planting member itself is required, though each list in it is optional.
StageLayout StageLayout::Parse(std::string_view text) {
    const json file = json::parse(text);
    const auto kinds = [&](const char* key) { return ReadList(file.at("planting"), key, ReadPropKind); };
    const auto readArea = [](const json& e) {
        const Vec2 pad = ReadPlace(e.at("pad"));
        return Area{ReadPlaces(e, "outline", 3), pad, ReadPlace(e.at("center")),
                    e.contains("sign") ? ReadPlace(e.at("sign")) : pad};
    };
    const auto readTint = [](const json& e) {
        return Tint{ReadShape(e), ParseColor(e.at("color").get<std::string>())};
    };
    const auto readPlot = [](const json& e) {
        // The model is taken as written, since it may name a family or a prop, depending on the
        // key.
        Plot plot{ReadSpot(e), ReadName<VELMODEV::FacilityKeys>(e.at("key")), e.value("model", ""),
                  e.value("deckChair", false), e.value("litter", "")};
        if (!std::set<std::string>{"", "left", "right", "behind"}.contains(plot.litter))
            throw std::invalid_argument(
                fmt::format("\"litter\" may be \"left\", \"right\" or \"behind\", not \"{}\"", plot.litter));
        return plot;
    };
    const auto readWorker = [](const json& e) {
        return WorkerHome{ReadSpot(e), ReadName<VELMODEV::Enums::WorkType>(e.at("type")), ReadWhole(e, "slot", 1)};
    };
    // The members are read in the order written here, so with several faults the first of them is
    // the one reported. The unsigned default makes the seed unsigned, so negative seeds are
    // refused.
    return {.seed = ReadWhole(file, "seed", 1U),
            .boundary = ReadPlaces(file, "boundary", 3),
            .fence = ReadPropKind(file.at("fence")),
            .gate = ReadProp(file.at("gate")),
            .start = ReadPlace(file.at("start")),
            .areas = ReadList(file, "areas", readArea),
            .paths = ReadList(file, "paths", ReadShape),
            .waters = ReadList(file, "waters", ReadShape),
            .tints = ReadList(file, "tints", readTint),
            .openings = ReadList(file, "openings", ReadShape),
            .plots = ReadList(file, "plots", readPlot),
            .prizes = ReadList(file, "prizes", [](const json& text) { return text.get<std::string>(); }),
            .staffRoom = ReadSpot(file.at("staffRoom")),
            .bins = ReadList(file, "bins", ReadSpot),
            .workers = ReadList(file, "workers", readWorker),
            .plazaBoost = ReadPlace(file.at("plazaBoost")),
            .pickups = ReadList(file, "pickups", ReadPlace),
            .lessons = ReadList(file, "lessons", ReadSpot),
            .props = ReadList(file, "props", ReadProp),
            .planting = {kinds("edging"), kinds("trees"), kinds("shrubs"), kinds("cover"), kinds("water")}};
}

StageLayout StageLayout::Load(VELMODEV::Enums::Stage stage) {
    const std::string path = fmt::format("Stages/{}.json", NameOf(stage));
    try {
        // An asset that cannot be read becomes empty text, which the JSON parser refuses, so a
        // missing file and a faulty one take the same way out.
        return Parse(ReadAsset(path).value_or(""));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} is missing or faulty: {}", path, error.what()));
    }
}

} // namespace content
