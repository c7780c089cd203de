/*
 * Starts on creation: the table's experience panel fades in and later animates the gain, while the
 * lights fly to the level marker. When the last light lands, Finish hides the panel, then either
 * creates the level-up object or sets endTurn, and destroys this node. lightArray_ therefore needs
 * at least one light, or nothing would call Finish.
 */
#include "screens/roundend/GetExpSmall.h"

#include "core/flow/GameFSM.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/sound/SoundManager.h"
#include "progression/profile/RankManager.h"
#include "screens/roundend/ExpLightFlight.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(GetExpSmall);

namespace {

CanvasGroup& ExpPanel() {
    return BannerStrategy::FindGameModule()->FindWidget("PlayerExpPanel#")->MyCanvasGroup();
}

}  // namespace

void GetExpSmall::Load(const Fields& fields) {
    fields.Require("lightArray", lightArray_);
}

void GetExpSmall::OnCreate() {
    const Handle<GameModule> table = BannerStrategy::FindGameModule();
    expAnimeSeq_ = tween::Sequence(this).Then(tween::Fade(ExpPanel(), 1, 0.3f)).Wait(1.2f).Call([table] {
        table->ShowAddExpAnime();
    });
    SoundManager::PlaySound(SoundType::GetExp);
    for (const Handle<Image>& light : lightArray_) {
        const bool isLast = light == lightArray_.back();
        const ExpLightFlight flight{table->FindWidget("LvlPos#")->WorldPosition(), 0.6f, Random().Range(0.3f, 0.4f),
                                    isLast};
        // Each pass overwrites lastAnimeSeq_, so after the loop it holds the flight of the last
        // light, the one whose completion calls Finish.
        lastAnimeSeq_ = flight.Play(light).Wait(0.2f).OnComplete([this, light, isLast] {
            light->GetNode().Destroy();
            if (isLast) Finish();
        });
    }
}

void GetExpSmall::OnUpdate() {
    if (!Input::PointerPressed()) return;
    // The panel's sequence is completed first. Completing it after Finish would bring the panel
    // back to full alpha once Finish had hidden it.
    expAnimeSeq_.Complete();
    lastAnimeSeq_.Complete();
}

void GetExpSmall::Finish() {
    ExpPanel().SetAlpha(0);
    if (RankManager::GetInstance().lvlupNeedPlay) {
        FinishGameManger::CreateFinishObj("LVLup");
    } else {
        GameFSM::Instance()->endTurn = true;
    }
    GetNode().Destroy();
}

}  // namespace spades
