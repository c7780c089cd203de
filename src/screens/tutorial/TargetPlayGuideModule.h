#pragma once

#include "screens/tutorial/GuideScreen.h"

namespace spades {

// Explains the aim at the user's first turn. Fields: holeRect_1, holeRect_2 (what it highlights at the top and near the
// bottom). Handlers: OnBGClick.
class TargetPlayGuideModule : public GuideScreen {
protected:
    void Load(const Fields& fields) override;
    void OnStart() override;

private:
    void PlaceHoles();

    Handle<Node> holeRect1_;
    Handle<Node> holeRect2_;
};

}  // namespace spades
