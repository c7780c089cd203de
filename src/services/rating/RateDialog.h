#pragma once

#include <array>

#include "framework/timing/DelayManager.h"
#include "framework/ui/UIModuleBase.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace spades {

class EmotionAnime;

// Asks for stars: five lead to the store's review, fewer to a feedback mail.
// Fields: cancelBtn, feedBackBtn, starBtns, divideImage, starImags, emotionAnime, starsCanvasGroup, cancelText.
class RateDialog : public UIModuleBase {
public:
    void CloseThisView() override;

private:
    static constexpr int kStars = 5;

    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine PlayIntro();
    void SetInput(bool enabled);
    void OfferFeedback(bool offer);
    void OnStarClick(int index);
    void OnCancelBtnClick();
    void OnFeedBackBtnClick();
    Routine Review();
    void CloseDialog();

    Handle<Button> cancelBtn_, feedBackBtn_;
    std::array<Handle<Button>, kStars> starBtns_;
    Handle<Node> divideImage_;
    std::array<Handle<Image>, kStars> starImags_;
    Handle<EmotionAnime> emotionAnime_;
    Handle<CanvasGroup> starsCanvasGroup_;
    Handle<Text> cancelText_;
    int starCount_ = 0;
    // The review, its time limit and the back key all close the dialog, and only the first may pop the back stack.
    bool isClosing_ = false;
    DelayFun timeLimit_;
};

}  // namespace spades
