/*
 * Builds particle systems from markup, steps simulated frames and checks particle counts, mesh
 * bounds and the scene's revision. Emission follows game time, so the counts depend on the time
 * scale as well as on the seconds stepped. Each test makes its own system and restarts it with
 * Clear and Play where it needs a second run.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public test::EngineTest {
protected:
    static Handle<ParticleSystem> Make(std::string_view fields) {
        return InstantiateText(Format("<Node><ParticleSystem {0}/></Node>", fields))->Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsOnGameTimeAndThenLeavesThePictureAlone) {
    const auto system = Make("bursts='0:5 0.5:7' rate='10' lifetime='2'");
    system->Play();
    StepSeconds(0.25f);
    // The burst of 5 at 0 s and 0.25 s at 10 a second, which is 2 whole particles, make 7.
    EXPECT_EQ(system->ParticleCount(), 7);
    Time::SetScale(0);
    StepSeconds(5);
    Time::SetScale(1);
    StepSeconds(1);
    // The bursts gave 5 + 7 and the rate about 10. Had the rate run for the full 1.25 s it would
    // have added 12, and 24 is out of tolerance.
    EXPECT_NEAR(system->ParticleCount(), 22, 1);
    StepSeconds(2);
    EXPECT_FALSE(system->IsPlaying());
    const auto revision = scene::Revision();
    Step(5);
    EXPECT_EQ(scene::Revision(), revision);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveWhileClearAndDeactivationDoNot) {
    const auto system = Make("bursts='0:3' duration='0.1' loop='true' lifetime='9' max='10' playOnEnable='true'");
    StepSeconds(1);
    system->Stop();
    Step();
    // Ten loops of 3 would give 30, but max holds the count at 10, and Stop removes none of them.
    EXPECT_EQ(system->ParticleCount(), 10);
    system->Clear();
    system->Play();
    Step();
    EXPECT_EQ(system->ParticleCount(), 3);
    system->GetNode().SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
    system->GetNode().SetActive(true);
    Step();
    // A count of 6 would mean that the burst from before the deactivation had survived.
    EXPECT_EQ(system->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ASeedRepeatsThePattern) {
    const auto system = Make("bursts='0:9' speed='100 300' shape='circle' shapeSize='50'");
    const auto play = [&](std::uint32_t seed) {
        // Particles left from the play before would otherwise count in the bounds.
        system->Clear();
        system->SetSeed(seed);
        system->Play();
        Step(10);
        return system->GetMesh().Bounds();
    };
    const Rect first = play(1);
    EXPECT_NE(play(2), first);
    EXPECT_EQ(play(1), first);
}

TEST_F(ParticleSystemTest, WorldParticlesStayWhereTheyWereBorn) {
    const auto system = Make("bursts='0:1' space='world'");
    system->GetNode().SetAnchoredX(100);
    system->Play();
    Step();
    system->GetNode().SetAnchoredX(400);
    system->GetNode().SetScale(0);
    Step();
    // This is a square of 20 around x = 100, the node's place at the birth; neither the move to
    // 400 nor the zero scale touches it.
    EXPECT_EQ(system->GetMesh().Bounds(), (Rect{90, -10, 20, 20}));
}

}  // namespace
}  // namespace engine
