/*
 * Sets the player's level and experience on the widgets, at once or by animation. The figures are
 * read from PlayerRank when they are shown, and RankManager's lvlupNeedPlay picks between the two
 * animations.
 */
#include "progression/profile/ExpBar.h"

#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankManager.h"

namespace spades {

void ExpBar::Show() const {
    ShowTexts();
    bar->SetFill(PlayerRank::Get().lelvel == 1 ? 0 : PlayerRank::GetExpInfo().Fill());
}

void ExpBar::Animate() const {
    const float fill = PlayerRank::GetExpInfo().Fill();
    // The callback holds its own copy of the three handles, so it needs no living ExpBar when the
    // tween ends.
    const auto showTexts = [widgets = *this] { widgets.ShowTexts(); };
    if (!RankManager::GetInstance().lvlupNeedPlay) {
        tween::Fill(bar, fill, 0.4f).OnComplete(showTexts);
        return;
    }
    // The texts change while the bar is empty, between the old level and the new.
    tween::Sequence(bar)
        .Then(tween::Fill(bar, 1, 0.2f))
        .Wait(0.1f)
        .Then(tween::Fill(bar, 0, 0.01f))
        .Call(showTexts)
        .Then(tween::Fill(bar, fill, 0.2f));
}

void ExpBar::ShowTexts() const {
    const ExpInfo exp = PlayerRank::GetExpInfo();
    levelText->Set(PlayerRank::Get().lelvel);
    percentText->Set(Format("{0}/{1}", exp.gained, exp.size));
}

}  // namespace spades
