// The profile's avatar view.
#include "progression/profile/RankModule.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "progression/cosmetics/UnlockVideo.h"
#include "progression/profile/HeadIconItem.h"
#include "progression/profile/HeadInfoManger.h"
#include "screens/menus/SettingModule.h"
#include "screens/table/GameModule.h"
#include "screens/table/Hints.h"
#include "screens/tutorial/TipsManager.h"
#include "services/ads/ADClient.h"
#include "services/ads/GameStrategyManager.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {
namespace {

void ShowAvatarInSettings(const Sprite& avatar) {
    const auto settings = UIManager::GetInstance().FindModule("SettingModule");
    // Without a settings screen there is no second icon to update.
    if (!settings) return;
    if (GameThemeStrategy::Get().isNewThemeUser) {
        settings->FindWidget("InfoIcon#")->Image().SetSprite(avatar);
    } else {
        // This call is given no avatar, so ChooseAvatar stores the new index before it comes here.
        settings.As<SettingModule>()->UpdateHeadImage();
    }
}

}  // namespace

void RankModule::InitHeadItemState() {
    for (const Handle<HeadIconItem>& item : headItemList_) {
        item->InitItemState(HeadInfoManger::GetHeadItemProgress(item->itemIndex));
    }
    // Comes after the loop, which sets this cell from its progress like the others.
    headItemList_.at(HeadInfoManger::CurItemIndex())->SetUseState();
    UpdateHeadImage(HeadInfoManger::CurItemIndex());
}

void RankModule::UpdateHeadImage(int itemIndex) {
    FindWidget("HeadIcon#")->Image().SetSprite(headSprite_.at(itemIndex));
}

void RankModule::OpenHeadView() {
    CoverProfile();
    // Each avatar that is not locked moves to the front, so going backwards keeps their order: of
    // 0 to 4 with 1 and 3 unlocked, the cells end as 1, 3, 0, 2, 4. Only the nodes move;
    // headItemList_ still goes by avatar index.
    for (int i = std::ssize(headItemList_) - 1; i >= 0; --i) {
        if (headItemList_[i]->myState != HeadIconState::Locked) headItemList_[i]->GetNode().SetAsFirstSibling();
    }
    OpenView(headView_);
}

void RankModule::ChooseAvatar(int itemIndex) {
    // Read before SetCurItemIndex replaces it, as this cell must lose its mark.
    const int previous = HeadInfoManger::CurItemIndex();
    // Choosing the avatar in use brings neither sound nor ad.
    if (itemIndex == previous) return;
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    GameStrategyManager::OfferInterstitial(FullADType::ChangeIcon);

    if (const auto table = BannerStrategy::FindGameModule()) table->UpdateHeadImage(itemIndex);
    UpdateHeadImage(itemIndex);
    headItemList_.at(previous)->SetUnlockedState();
    headItemList_.at(itemIndex)->SetUseState();
    HeadInfoManger::SetCurItemIndex(itemIndex);
    ShowAvatarInSettings(headSprite_.at(itemIndex));
}

void RankModule::OfferAvatarVideo(int itemIndex) {
    // The reward callback carries no index, so UpdateHeadProcess takes the avatar from here.
    adClickIndex_ = itemIndex;
    ADClient::Get().rewardType = RewardType::HeadChange;
    OfferUnlockVideo(RewardType::HeadChange, myCg_);
}

void RankModule::BindAvatarReward() {
    ADClient::OnReward(this, RewardType::HeadChange, [this] { UpdateHeadProcess(); });
}

void RankModule::UpdateHeadProcess() {
    HeadInfoManger::UpdateWatchAdCount(adClickIndex_);
    // Focus may have come back before the reward, or may never come back.
    HeadInfoManger::SaveWatchCount();
    // Derives the cell's state from the new count, which may have unlocked it.
    headItemList_.at(adClickIndex_)->InitItemState(HeadInfoManger::GetHeadItemProgress(adClickIndex_));
}

void RankModule::ShowAdTips() {
    TipsManager::Instance()->ShowNormalTips(kLongTipTime, "ADTips", {}, false);
}

}  // namespace spades
