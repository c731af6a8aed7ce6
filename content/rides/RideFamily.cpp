/*
 * Turns a family's description of a ride into a tree of pieces whose movements are functions of
 * the run, and keeps the registry of families. Calls such as Spin, Swing and Travel end in Move or
 * Turn, which append a function to the piece, so movements add up instead of replacing each other.
 * Whether those functions ease or keep a steady pace is copied at the moment of the call, from a
 * flag that Ride sets by kind and that Add hands down to new pieces.
 */
#include "content/rides/RideFamily.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "content/rides/RideModel.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Path.h"

using namespace engine;

namespace content {

namespace {

constexpr float kFenceInset = 0.25f;

struct Families {
    std::map<std::string, RideFamily> byName;
};

/// How far along its way something is: steadily, or gathering speed and slowing down again.
float Pace(float run, bool steady) { return steady ? run : Evaluate(Ease::InOutSine, run); }

// A whole number of cycles gives the same value at run 0 and run 1. When not steady, the envelope
// brings both ends to zero whatever the phase.
Motion Wave(Vec3 amplitude, int cycles, float phase, bool steady) {
    return [=](float run) {
        const float strength = steady ? 1 : Envelope(run);
        return amplitude * strength * std::sin(2 * kPi * (run * static_cast<float>(cycles) + phase));
    };
}

} // namespace

Vec2 DeckSize(RideSize size) { return Vec2{4, 3.5f} + static_cast<float>(size); }

int MostRiders(RideSize size) { return 4 + 2 * IntOf(size); }

// Full strength lasts from 0.25 to 0.75; at 0.125 it is 0.5.
float Envelope(float run) { return glm::smoothstep(0.0f, 0.25f, std::min(run, 1 - run)); }

RidePart& RidePart::Show(const Model& more) {
    model += more;
    return *this;
}

RidePart& RidePart::Add(Model look, Vec3 at, float yaw) {
    // The pieces are in a list, so the reference returned here stays good when more are added.
    RidePart& part = parts.emplace_back();
    part.model = std::move(look);
    part.pivot = at;
    part.restYaw = yaw;
    part.steady = steady;
    return part;
}

RidePart& RidePart::Seat(Vec3 at, float yaw) {
    seats.push_back({at, yaw});
    return *this;
}

RidePart& RidePart::Move(Motion offset) {
    moves.push_back(std::move(offset));
    return *this;
}

RidePart& RidePart::Turn(Motion degrees) {
    turns.push_back(std::move(degrees));
    return *this;
}

RidePart& RidePart::Spin(Vec3 axis, int turnCount) {
    return Turn([whole = axis * 360.0f * static_cast<float>(turnCount), steady = steady](float run) {
        return whole * Pace(run, steady);
    });
}

RidePart& RidePart::Swing(Vec3 degrees, int cycles, float phase) { return Turn(Wave(degrees, cycles, phase, steady)); }

RidePart& RidePart::Bob(Vec3 offset, int cycles, float phase) { return Move(Wave(offset, cycles, phase, steady)); }

RidePart& RidePart::Travel(const Line& track, int laps, float lead) {
    const auto path = std::make_shared<const Path>(track, PathShape::CatmullRom, true);
    const auto along = [laps, lead, steady = steady](float run) {
        // One lap with a lead of 0.25, at a steady run of 0.9, gives 1.15, wrapped to 0.15.
        return glm::fract(Pace(run, steady) * static_cast<float>(laps) + lead);
    };
    Move([path, along](float run) { return path->At(along(run)); });
    return Turn([path, along](float run) { return EulerAngles(LookRotation(path->DirectionAt(along(run)))); });
}

Ride::Ride(const Theme& theme, RideKind kind, RideSize size, int level, int variant)
    : theme(theme), level(level), variant(variant), size(size) {
    steady = kind == RideKind::Path || kind == RideKind::Lift;
}

Vec2 Ride::Room() const { return DeckSize(size) / 2.0f - kFenceInset; }

// On a Large deck Room() is 2.75 by 2.5, which puts the gate at x -1.3 and z -2.5.
Vec3 Ride::Gate() const { return {std::array{-0.9f, -0.8f, -1.3f}.at(IntOf(size)), 0, -Room().y}; }

Vec3 Ride::Exit() const { return {Room().x - 0.45f, 0, -Room().y}; }

void RegisterRideFamily(const RideFamily& family) {
    if (!PerRun<Families>().byName.emplace(family.name, family).second) {
        throw std::invalid_argument(fmt::format("There are two ride families named {}", family.name));
    }
    for (int level = 0; level < kRideLevels; ++level) {
        for (int variant = 0; variant < RideVariantsAt(level); ++variant) {
            // The template keeps its own copy of the family, and describes the ride when it is
            // instantiated, not now.
            PerRun<Templates>().Add(fmt::format("Gallery/Rides/{}/{}{}", family.name, level, variant),
                                    [=](Node& node) { AddRideExhibit(node, family, level, variant); });
        }
    }
}

const RideFamily& RideFamilyNamed(const std::string& name) {
    const auto& families = PerRun<Families>().byName;
    if (!families.contains(name)) throw std::invalid_argument(fmt::format("There is no ride family \"{}\"", name));
    return families.at(name);
}

std::vector<const RideFamily*> AllRideFamilies() {
    std::vector<const RideFamily*> all;
    // Pointers into the registry, in order of name.
    for (const auto& [name, family] : PerRun<Families>().byName) all.push_back(&family);
    return all;
}

} // namespace content
