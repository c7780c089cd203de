#pragma once

#include <array>

#include "progression/profile/RankModule.h"

namespace spades {

// The profile with a mode slider, the list of titles and a strip of the tiers.
// Fields: those of RankModule; titleView; gameModeSlider; rankItemBg (a tier's ground: normal, current).
// Handlers: OnSliderValueChange, OnTitleClick.
class RankModule_NewTheme : public RankModule {
public:
    void CloseThisView() override;

private:
    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void SetNameImagePos() override;
    void ClickEmpty() override;
    void SetRankInfo(GameMode gameMode) override;

    void OnSliderValueChange();
    void OnTitleClick();
    void FillTitles(int highest);

    Handle<UIView> titleView_;
    Handle<Slider> gameModeSlider_;
    std::array<Sprite, 2> rankItemBg_;
};

}  // namespace spades
