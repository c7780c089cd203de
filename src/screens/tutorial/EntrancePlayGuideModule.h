#pragma once

#include "screens/tutorial/GuideScreen.h"

namespace spades {

// Offers the tutorial before the first deal. Handlers: OnYesClick, OnNoClick.
class EntrancePlayGuideModule : public GuideScreen {
public:
    void OnYesClick();
    void OnNoClick();
    // Declines.
    void CloseThisView() override;
    void CloseModuleViewAnime() override;

protected:
    void Load(const Fields& fields) override;
    void OnStart() override { PlayPointerAnime(); }
};

}  // namespace spades
