/*
 * Keeps just the birth of each particle and works out its place, size and colour from its age when
 * asked. Each late update calls Simulate, which advances the clock, drops the dead and lets
 * RunEmitter add births through Emit. Particles turns the births into what is seen, Paint draws
 * those as sprites turned to the eye, and Reach repeats the flight to tell how far they get. The
 * clock has to move before anything is emitted, as births are stamped with it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

Bitmap PaintDot() {
    constexpr int kSize = 64;
    constexpr float kRadius = kSize / 2.0f;
    Bitmap dot(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The half moves the point to the pixel's centre. The dot is opaque out to 0.8 of its
            // radius, half as opaque at 0.9 and gone at the rim.
            const float distance = glm::length(Vec2{x, y} + 0.5f - kRadius) / kRadius;
            dot.At(x, y) = ToPixel(kWhite.WithAlpha(1 - glm::smoothstep(0.8f, 1.0f, distance)));
        }
    }
    return dot;
}

// Shared by the systems of a run: the dot is painted once, and the seeds start each system's own
// random sequence.
struct ParticleSupplies {
    Sprite dot = Sprite::FromBitmap("Dot", PaintDot());
    Random seeds;
};

template <class T>
T OverLife(const std::vector<T>& keys, float age, T otherwise) {
    if (keys.empty()) return otherwise;
    // The keys are spread evenly over life: with three of them, age 0.75 gives place 1.5, half-way
    // between the second and the third. At age 1 the place is the last key, and the min below
    // keeps its neighbour inside the list. The age must lie from 0 to 1.
    const float place = age * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - std::floor(place));
}

Rect FrameAt(const Flipbook& book, float age) {
    const int columns = std::max(book.columns, 1);
    const int rows = std::max(book.rows, 1);
    const float pass = glm::fract(book.start + age * book.cycles);
    // A negative row plays the whole sheet, any other just that row. With 4 columns and 2 rows, a
    // pass of 0.6 gives frame 4: the first of the second row.
    const int frame = book.row < 0 ? Truncate(pass * static_cast<float>(columns * rows))
                                   : book.row * columns + Truncate(pass * static_cast<float>(columns));
    // Frames count from the top and texture heights from the bottom, so frame 4 of that sheet lies
    // in row 0 from below. The remainder wraps a row beyond the sheet.
    const int rowFromBottom = rows - 1 - frame / columns % rows;
    const Vec2 size = 1.0f / Vec2{columns, rows};
    return {Vec2{frame % columns, rowFromBottom} * size, size};
}

/// How far a particle gets from its birthplace under gravity and drag.
Vec3 Flight(const Emitter& emitter, Vec3 velocity, float scale, float seconds) {
    const Vec3 pull = -kUp * emitter.gravity * scale;
    // Without drag the path is a parabola, kept apart because the sums below divide by the drag. A
    // speed of 4 up against a pull of 2 gets 4 up in 2 seconds: (4 - 2) * 2.
    if (emitter.drag <= 0) return (velocity + pull * seconds / 2.0f) * seconds;
    const Vec3 terminal = pull / emitter.drag;
    // With drag the speed nears the terminal one exponentially, and this is its integral. The
    // place therefore depends on the time since birth and not on the length of the frames.
    return terminal * seconds + (velocity - terminal) * (1 - std::exp(-emitter.drag * seconds)) / emitter.drag;
}

} // namespace

ParticleSystem::ParticleSystem(Emitter emitter) : emitter(std::move(emitter)) {}

void ParticleSystem::Play() {
    // Particles already born fly on, unlike in Rewind.
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->births.clear();
}

void ParticleSystem::Rewind() {
    births.clear();
    Restart();
}

void ParticleSystem::Restart() {
    emitting = true;
    emitterTime = 0;
    owed = 0;
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    if (withChildren) {
        // The inner calls leave the flag off, so that a system advances once and not again for
        // each system above it.
        for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->Simulate(seconds);
        return;
    }
    now += seconds;
    std::erase_if(births, [this](const Birth& birth) { return now - birth.time >= birth.life; });
    if (emitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
    // A pass must have some length, or the loop below would use up no time and not end.
    constexpr float kShortestPass = 0.01f;
    const float duration = std::max(emitter.duration, kShortestPass);
    while (emitting && seconds > 0) {
        // A step is cut where a pass ends. With a duration of 1, a looping emitter at 0.8 given
        // 0.5 seconds runs 0.2 to the end and then 0.3 from the start.
        const bool passEnds = emitterTime + seconds >= duration;
        const float end = passEnds ? duration : emitterTime + seconds;
        for (const Burst& burst : emitter.bursts) {
            // The start counts and the end does not, so a burst on the border of two steps goes
            // off once. One set at the duration itself does not go off.
            if (burst.time >= emitterTime && burst.time < end) Emit(burst.count);
        }
        owed += emitter.rate * (end - emitterTime);
        Emit(Truncate(owed));
        // The fraction is carried over: at 1.6 particles a step, the first step emits 1 and keeps
        // 0.6, the second has 2.2 and emits 2. What Emit turns away at its limit is not owed
        // later.
        owed = glm::fract(owed);

        seconds = passEnds ? seconds - (end - emitterTime) : 0;
        emitterTime = passEnds ? 0 : end;
        emitting = !passEnds || emitter.loops;
    }
}

Vec3 ParticleSystem::PickDirection() {
    const float rim = std::cos(glm::radians(emitter.spread));
    // An even pick of the cosine spreads directions evenly over the cap of the cone, where an even
    // pick of the angle would crowd its middle. A spread of 90 gives a half sphere, 180 a whole
    // one; a ring keeps to the edge.
    const float ahead = emitter.ring ? rim : random.Range(rim, 1.0f);
    const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec3 axis = Normalized(emitter.direction);
    // The cross product of parallel vectors is zero, so an axis close to vertical is crossed with
    // another helper.
    const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    return axis * ahead + (across * std::cos(turn) + glm::cross(axis, across) * std::sin(turn)) * aside;
}

void ParticleSystem::Emit(int count) {
    const auto pick = [this](Between range) { return random.Range(range.min, range.max); };
    for (; count > 0 && std::ssize(births) < emitter.maxParticles; --count) {
        // Particles that follow the node are born in its space and moved when looked at. The
        // others are put into the world here, so that later moves of the node leave them behind.
        const Mat4 space = emitter.followsNode ? Mat4{1} : GetNode().WorldMatrix();
        const Vec3 inBox = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
        const float spin = pick(emitter.spin);
        // The 1 in the fourth place lets the node's position in, the 0 keeps it out of the
        // velocity. The scale is 1 for particles that follow the node, since ParticleSpace brings
        // in the node's scale later.
        births.push_back({
            .time = now,
            .life = pick(emitter.life),
            .position = Vec3{space * Vec4{random.InsideUnitSphere() * emitter.radius + inBox * emitter.box, 1}},
            .velocity = Vec3{space * Vec4{PickDirection(), 0}} * pick(emitter.speed),
            .scale = glm::length(Vec3{space[1]}),
            .size = pick(emitter.size),
            .rotation = spin == 0 ? 0 : random.Range(0.0f, 360.0f),
            .spin = spin,
            .tumbleAxis = Normalized(random.InsideUnitSphere()),
            .color = emitter.colors.empty() ? kWhite : random.Pick(emitter.colors),
        });
    }
}

std::vector<Particle> ParticleSystem::Particles() const {
    constexpr float kFlutterRate = 9;
    std::vector<Particle> particles;
    particles.reserve(births.size());
    for (const Birth& birth : births) {
        const auto seconds = static_cast<float>(now - birth.time);
        // A life of zero cannot be divided by; such a particle counts as being at its end.
        const float age = birth.life > 0 ? Clamp01(seconds / birth.life) : 1;
        const Vec2 picture = emitter.sprite.Size() / Vec2{emitter.flipbook.columns, emitter.flipbook.rows};
        // Keeps the proportions of one frame of the flipbook: one of 32 by 64 is drawn twice as
        // high as wide. Without a width it is square.
        Vec2 shape{1, picture.x > 0 ? picture.y / picture.x : 1};
        // The height swings through zero to its negative, like a leaf turning over. The random
        // axis shifts the phase, so that particles do not turn in step.
        if (emitter.flutters) shape.y *= std::cos(seconds * kFlutterRate + birth.tumbleAxis.x * kPi);
        particles.push_back({
            .position = birth.position + Flight(emitter, birth.velocity, birth.scale, seconds),
            .size = shape * birth.size * birth.scale * OverLife(emitter.sizeOverLife, age, 1.0f),
            .rotation = birth.rotation + birth.spin * seconds,
            .tumbleAxis = birth.tumbleAxis,
            .color = birth.color * OverLife(emitter.colorOverLife, age, kWhite) * Color{1, 1, 1, alpha},
            .age = age,
            .uv = FrameAt(emitter.flipbook, age),
        });
    }
    return particles;
}

Mat4 ParticleSystem::ParticleSpace() const { return emitter.followsNode ? GetNode().WorldMatrix() : Mat4{1}; }

Brush ParticleSystem::GetBrush() const {
    return {emitter.sprite ? emitter.sprite : PerRun<ParticleSupplies>().dot,
            emitter.additive ? Fill::Additive : Fill::Picture};
}

void ParticleSystem::Paint(DrawList& list, const Quat& eye) const {
    if (!drawsItself || emitter.mesh) return;
    const Brush brush = GetBrush();
    const Mat4 space = ParticleSpace();
    const float halfScale = glm::length(Vec3{space[1]}) / 2;
    for (const Particle& particle : Particles()) {
        const Quat facing = eye * AngleAxis(-particle.rotation, kForward);
        const Vec2 half = particle.size * halfScale;
        list.AddSprite(brush, Vec3{space * Vec4{particle.position, 1}}, facing * kRight * half.x, facing * kUp * half.y,
                       particle.color, particle.uv);
    }
}

float ParticleSystem::Reach() const {
    // Births are measured from the node: in its own space that is the origin, in the world its
    // position.
    const Vec3 origin = emitter.followsNode ? kZero : GetNode().Position();
    float reach = 0;
    for (const Birth& birth : births) {
        const Vec3 flight = Flight(emitter, birth.velocity, birth.scale, static_cast<float>(now - birth.time));
        reach = std::max(reach, glm::distance(birth.position + flight, origin) + 2 * birth.size * birth.scale);
    }
    // Distances in the node's space are scaled to the world; for particles already there the
    // factor is 1.
    return reach * glm::length(Vec3{ParticleSpace()[1]});
}

void ParticleSystem::OnEnable() {
    Painter::OnEnable();
    // A fresh seed at each enabling, so that systems with the same emitter do not look alike.
    random = Random(PerRun<ParticleSupplies>().seeds.Next());
    if (emitter.playsOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Painter::OnDisable();
    emitting = false;
    births.clear();
}

void ParticleSystem::OnLateUpdate() {
    // Once it has stopped and its last particle is gone, a system no longer advances.
    if (advancesItself && IsPlaying()) Simulate(emitter.inRealTime ? RealDeltaTime() : DeltaTime());
}

} // namespace engine
