/*
 * Plays sounds through the manager and listens to what the audio engine reports. The fixture first
 * creates the manager from its prefab, then records the name and pitch of each clip played along
 * with its samples.
 */
#include <gmock/gmock.h>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

class SoundManagerTest : public test::EngineTest {
protected:
    SoundManagerTest() {
        Instantiate("Prefabs/SoundManager");
        Audio::Played().Subscribe([this](const AudioClip& clip, float pitch) {
            played.push_back(Format("{0}@{1:g}", clip.Name(), pitch));
            different.insert(clip.GetData().samples);
        });
    }
    std::vector<std::string> played;
    // Holds the samples themselves, so two clips with different names but the same sound count
    // once.
    std::set<std::vector<std::int16_t>> different;
};

TEST_F(SoundManagerTest, ThePitchFollowsTheTimeScaleOnlyWhereAsked) {
    Time::SetScale(3);
    SoundManager::PlaySound(SoundType::ViewCard, false);
    // The defaults differ: without a second argument this call follows the time scale, while
    // PlaySound() keeps a pitch of 1.
    SoundManager::PlaySoundWithoutDuplicate(SoundType::AddPoint_End);
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    Time::SetScale(0);
    // Passing true keeps the pitch at 1 even with time standing still.
    SoundManager::PlaySoundWithoutDuplicate(SoundType::GetExp, true);
    EXPECT_THAT(played, testing::ElementsAre("ViewCard@3", "AddPoint_End@3", "CommonBtnClick@1", "GetExp@1"));
}

TEST_F(SoundManagerTest, EverySoundHasAClipOfItsOwn) {
    for (int type = 0; type < kSoundCount; ++type) SoundManager::PlaySound(SoundType{type});
    EXPECT_EQ(different.size(), 40u);
}

}  // namespace
}  // namespace spades
