/*
 * Checks one-shot sounds and the loading of clips. The fixture writes a silent clip that lasts one
 * second and a node with a source to play it.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/core/Markup.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace engine;
using namespace std::string_literals;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        const std::string header =
            "RIFF\xA4\x3E\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0data\x80\x3E\0\0"s;
        // The s suffix on the header keeps its zero bytes, at which a plain C string would end.
        assets.Write("OneSecond.wav", header + std::string(16000, '\0'));
        clip = AudioClip::Load("OneSecond");
    }

    AudioClip clip;
    Handle<AudioSource> source = Node::Create("Sound")->Add<AudioSource>();
};

TEST_F(AudioTest, AOneShotLastsByRealTimeAndFollowsThePitch) {
    // A time scale of 0 stops game time, but the sound must still run out.
    Time::SetScale(0);
    source->PlayOneShot(clip);
    StepSeconds(0.4f);
    source->SetPitch(3);
    // The clip has played 0.4 + 3 * 0.15 = 0.85 seconds by now; the next 0.1 brings it to 1.15,
    // past its end.
    StepSeconds(0.15f);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, MoreOneShotsThanChannelsPlayAndStopOnADevice) {
    // The null driver of OpenAL Soft needs no sound card, and it has to be chosen before the
    // output opens.
    setenv("ALSOFT_DRIVERS", "null", 1);
    AudioOutput::Open();
    int played = 0;
    Audio::Played().Subscribe([&](const AudioClip& sound, float) { played += sound.Name() == "OneSecond"; });
    for (int i = 0; i < 50; ++i) source->PlayOneShot(clip);
    source->Stop();
    EXPECT_EQ(played, 50);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingOrBrokenClipIsAnAssetError) {
    // This file has only the opening tag, so it is found but cannot be read, unlike the missing
    // one.
    assets.Write("Broken.wav", "RIFF");
    EXPECT_THROW(AudioClip::Load("Broken"), AssetError);
    EXPECT_THROW(AudioClip::Load("Missing"), AssetError);
}

}  // namespace
}  // namespace test
