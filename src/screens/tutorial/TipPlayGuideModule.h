#pragma once

#include "screens/tutorial/GuideScreen.h"

namespace spades {

// Holds the game still behind a one-time tip. Handlers: OnBGClick.
class TipPlayGuideModule : public GuideScreen {
public:
    static constexpr const char* kName = "PlayGuideModule_Tip";

    static bool TipGuideShowing();

    // Once it is open.
    void ShowTip(std::string text);
    void CloseThisView() override;

protected:
    void Load(const Fields& fields) override;

private:
    bool showing_ = false;
};

}  // namespace spades
