/*
 * Plays emitters against numbers worked out by hand: where a burst flies, how many particles a
 * loop makes, and what hiding a node clears. The fixture's Step and Run move time in two of the
 * tests, while the loop test calls Simulate itself to choose the frame length. Expected counts
 * follow from the emitter's own fields.
 */
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using Particles = EngineTest;

TEST_F(Particles, ABurstFliesUnderGravityAndEndsWithItsLastParticle) {
    const Emitter fountain{.duration = 0.1f, .bursts = {{0, 7}}, .spread = 0, .life = 2, .speed = 4, .gravity = 2};
    ParticleSystem& system = Node::Create("Fountain").SetPosition({5, 0, 0}).Add<ParticleSystem>(fountain);
    Step();
    // Moved after the burst, so the particles must stay where they were born: x remains 5, and the
    // height after one second is 4 * 1 - 2 * 1 / 2 = 3.
    system.GetNode().SetPosition(kZero);
    Run(1);
    ASSERT_EQ(system.Particles().size(), 7U);
    EXPECT_LT(glm::distance(system.Particles()[0].position, Vec3{5, 3, 0}), 0.01f);

    Run(1.1f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, ALoopKeepsItsRateAndBurstsWhateverTheFrameLength) {
    for (const float frame : {0.01f, 0.35f}) {
        const Emitter loop{
            .duration = 0.3f, .loops = true, .rate = 10, .bursts = {{0.1f, 100}}, .maxParticles = 999, .life = 9};
        ParticleSystem& system = Node::Create("Loop").Add<ParticleSystem>(loop);
        for (long frames = std::lround(1.05f / frame); frames > 0; --frames) system.Simulate(frame);
        // Ten come from the rate in 1.05 seconds and 400 from bursts at 0.1, 0.4, 0.7 and 1.0. A
        // frame of 0.35 is longer than the loop itself, so one frame can cross its end.
        EXPECT_EQ(system.Particles().size(), 410U) << frame;
    }
}

TEST_F(Particles, HidingClearsThemAndShowingPlaysAgainWithoutTouchingTheGamesDice) {
    // Rolled on a copy, so that looking ahead does not itself advance the dice.
    const std::uint64_t nextRoll = Random(Dice()).Next();
    Node& node = Node::Create("Puff");
    const ParticleSystem& system = node.Add<ParticleSystem>(Emitter{.bursts = {{0, 5}}});
    Step();
    node.SetActive(false);
    EXPECT_TRUE(system.Particles().empty());

    node.SetActive(true);
    Step();
    EXPECT_EQ(system.Particles().size(), 5U);
    EXPECT_EQ(Dice().Next(), nextRoll);
}

} // namespace
