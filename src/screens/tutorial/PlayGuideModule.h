#pragma once

#include "screens/tutorial/GuideScreen.h"

namespace spades {

// Points at the advised bid, the bid button or the advised card, by the tutorial's step, and moves the step on.
// The tutorial does not use it at present. Handlers: OnYesClick, OnNoClick.
class PlayGuideModule : public GuideScreen {
public:
    void OnYesClick();
    void OnNoClick();

protected:
    void Load(const Fields& fields) override;
    void OnStart() override;

private:
    void PointAt(const Node& target, Vec2 offset);

    int shownStep_ = 0;
};

}  // namespace spades
