#pragma once

#include <vector>

#include "core/rules/GameTypes.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

class HeadIconItem;

// The profile: name, level, rank, avatar and the statistics of each mode.
// Fields: myCg (leave the mask outside it, or taps fall through to the table while it is off), rankInfoView, headView,
// signInMask (behind those two), nameInputField, nameBgImage, expImage. Nested: one `<headSprite src=""/>` per avatar.
// myUIView must deactivate only itself, as the mask fades for longer. The avatar cells are the HeadIconItems below.
// Handlers: ClickEmpty, OnChangeClick, OnInputFileSelected, OnEndEdit, OpenRankInfoView, OpenHeadView.
class RankModule : public UIModuleBase {
public:
    void CloseThisView() override;
    void CloseModuleViewAnime() override;

    void SetExpUI();
    void SetUI() { SetExpUI(); }
    void SetRankUI() {}

    // --- For the avatar cells.
    void OfferAvatarVideo(int itemIndex);
    void ChooseAvatar(int itemIndex);
    void UpdateHeadImage(int itemIndex);
    static void ShowAdTips();

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    // Refreshes everything.
    void OnEnable() override;
    // BindRankButton, BindAvatarReward, the mode tabs and the close button.
    void OnStart() override;

    // Marks the player's tier in the rank-information view.
    virtual void SetNameImagePos();
    // Closes the sub-views.
    virtual void ClickEmpty();
    // The tab markers, "ModeText#" and ShowStatistics.
    virtual void SetRankInfo(GameMode gameMode);

    void BindRankButton();
    void BindAvatarReward();
    void ShowStatistics(GameMode gameMode);
    static std::string ModeName(GameMode gameMode);
    // The sound and the mask that go with opening any sub-view.
    void CoverProfile();

private:
    void SetButtonsClick();
    void OpenRankInfoView();

    void SetNameInit();
    void OnChangeClick();
    void OnInputFileSelected();
    void OnEndEdit();

    void InitHeadItemState();
    void OpenHeadView();
    void UpdateHeadProcess();

    Handle<CanvasGroup> myCg_;
    Handle<UIView> rankInfoView_;
    Handle<UIView> headView_;
    Handle<Node> signInMask_;
    Handle<InputField> nameInputField_;
    Handle<Node> nameBgImage_;
    Handle<Image> expImage_;
    Handle<Image> bgMaskImage_;
    std::vector<Handle<HeadIconItem>> headItemList_;
    std::vector<Sprite> headSprite_;
    // The avatar whose video is playing.
    int adClickIndex_ = 0;
};

}  // namespace spades
