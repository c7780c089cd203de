#pragma once

#include "screens/tutorial/GuideScreen.h"

namespace spades {

// Base of the screens that congratulate the user and then wait for a tap.
// Fields: celebration (inactive at first); emptyBtn (not interactable at first). Handlers: OnEmptyBtnClick.
class CelebrationScreen : public GuideScreen {
protected:
    void Load(const Fields& fields) override;
    void Celebrate(float pictureDelay, float tapDelay);

private:
    Handle<Node> celebration_;
    Handle<Button> emptyBtn_;
};

// Follows the practice round, and leads into a real game.
class GameEndPlayGuideModule : public CelebrationScreen {
public:
    void CloseThisView() override;
    static void GotoNewGame();

protected:
    void OnStart() override;
};

// Follows the first score board, and ends the tutorial.
class TutorialCompleteModule : public CelebrationScreen {
public:
    void CloseThisView() override;

protected:
    void OnStart() override;
};

}  // namespace spades
