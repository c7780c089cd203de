// The effects that the table plays on request.
#include "screens/table/GameModule.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/assets/AssetManager.h"
#include "framework/device/AndroidVibration.h"
#include "framework/sound/SoundManager.h"
#include "screens/roundend/NilSucceedAnime.h"

namespace spades {

// Plays the nil badge and the spades-broken effect when asked, and can cut the latter short.
// PlayNilAnime fades out the seat's flag while a badge takes over, leaving the flag at double size
// and transparent until the score code resets it. PlaySpadeBrokenAnime keeps its node in
// spadeBroken so that StopSpadeBrokenAnime, which an undo calls, can find it.
void GameModule::PlayNilAnime(int playerId, int posId) {
    const auto flag = FindWidget("CallNilFlag{0}#", playerId);
    tween::Sequence(flag).Then(tween::Scale(flag, 2.f, 0.4f)).At(0.3f, tween::Fade(flag->MyCanvasGroup(), 0, 0.1f));
    SoundManager::PlaySound(SoundType::NilSucceed_1);
    const auto badge = Spawn<NilSucceedAnime>("NilSucceedObj", FindWidget("NilSucceedRoot{0}#", playerId));
    badge->SetPosId(posId);
    badge->ShowBonusOf(playerId);
}

void GameModule::PlaySpadeBrokenAnime() {
    SoundManager::PlaySoundWithoutDuplicate(SoundType::SpadesBroken_v24);
    spadeBroken = Spawn("SpadeBroken_Spade", FindWidget("SBRoot#"));
    AndroidVibration::Vibrate({0, 30, 20, 250}, {0, 50, 0, 100}, -1);
}

void GameModule::StopSpadeBrokenAnime() {
    if (!spadeBroken) return;
    spadeBroken->SetActive(false);
    // The node's tweens are killed before it is destroyed, so none goes on working on a dead node.
    tween::KillTagged(spadeBroken);
    spadeBroken->Destroy();
}

}  // namespace spades
