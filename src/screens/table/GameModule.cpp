/*
 * Sets up the table screen and keeps its seats, avatars, theme, level bar and badges up to date.
 * OnCreate looks up the widgets of each seat and lays the table out; OnStart then hides the bid
 * bubbles, resumes a saved round if there is one and connects buttons and events. The seat lists
 * are indexed by seat number, so OnCreate must have filled them before other methods use them. The
 * layout is worked out again when the safe area changes. Avatar numbers are shared with
 * PlayerController, which keeps them for later redraws.
 */
#include "screens/table/GameModule.h"

#include "ai/simple/SimpleAI.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "core/undo/CancelManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/assets/SpriteManger.h"
#include "framework/device/CanvasSize.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/diagnostics/TestObj.h"
#include "framework/l10n/LanguageService.h"
#include "framework/storage/VersionManager.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/AchievementManager.h"
#include "progression/profile/ExpBar.h"
#include "progression/profile/HeadInfoManger.h"
#include "screens/table/TableLayout.h"
#include "screens/tutorial/GuideManager.h"
#include "services/ads/ADClient.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"
#include "services/experiments/UndoStrategy.h"

namespace spades {

REGISTER_COMPONENT(GameModule);

namespace {

struct DragSettings {
    Vec2 offset{540, -300};
};

std::vector<Sprite> ReadSprites(const Fields& fields, std::string_view list) {
    std::vector<Sprite> sprites;
    // emplace_back returns the new, empty sprite, which Require then fills in place. The sprites
    // keep the order of the list, and an empty list gives an empty vector.
    for (const Fields& entry : fields.Children(list)) entry.Require("src", sprites.emplace_back());
    return sprites;
}

}  // namespace

// Returns a reference to one shared value per run, so a write through it is seen by all later
// callers.
Vec2& GameModule::DragOffset() {
    return PerRun<DragSettings>().offset;
}

void GameModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Read("firstDelayTime", firstDelayTime);
    fields.Read("headPanelViewList", headPanelViewList);
    fields.Read("scoreHeads", scoreHeads_);
    headSprite = ReadSprites(fields, "headSprite");
    nilSprite = ReadSprites(fields, "nilSprite");
    tieSprite_ = ReadSprites(fields, "tieSprite");
    bidSprite_ = ReadSprites(fields, "bidSprite");
    partnerNormalSprite_ = ReadSprites(fields, "partnerNormalSprite");
    partnerLightSprite_ = ReadSprites(fields, "partnerLightSprite");
    soloNormalSprite_ = ReadSprites(fields, "soloNormalSprite");
    soloLightSprite_ = ReadSprites(fields, "soloLightSprite");
    Expose("OnCancelBtnClick", &GameModule::OnCancelBtnClick);
    Expose("OnADCancelBtnClick", &GameModule::OnADCancelBtnClick);
    Expose("OnGameModeBtnClick", &GameModule::OnGameModeBtnClick);
}

void GameModule::OnCreate() {
    UIModuleBase::OnCreate();
    gameModeMask = FindWidget("GameModeMark#")->GetNode();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        playerBidObjList[seat] = FindWidget("PlayerCallBid{0}#", seat);
        playerBidTextList[seat] = playerBidObjList[seat]->GetNode().GetInChildren<Text>();
        bidMoveObjList[seat] = FindWidget("BidMoveObj{0}#", seat);
        bidMoveTextList[seat] = bidMoveObjList[seat]->GetNode().GetInChildren<Text>();
        showBidObjList[seat] = FindWidget("ShowBid{0}#", seat);
        playerWidgetList[seat] = FindWidget("Player{0}#", seat);
        tieWidgetList[seat] = FindWidget("Tie{0}#", seat);
    }
    // Half the canvas width replaces the default x: a width of 1080 gives 540. y stays as it was.
    DragOffset().x = CanvasSize::Width() / 2;

    AdjustLayout();
    SafeAreaManager::Instance()->safeAreaAction.Subscribe(this, [this](auto) { AdjustLayout(); });
    // Comes after AdjustLayout, so that the recorded positions already include any shift the
    // layout gave the markers.
    SetBidBoardInitPos();
    SetExpInfo();
    SetGameTable();
    if (GameThemeStrategy::Get().isNewThemeUser) FindWidget("HintBtn#")->SetActive(false);
}

void GameModule::OnEnable() {
    SetCardSuitBg();
}

void GameModule::OnStart() {
    constexpr int kLastVersionWithoutCollection = 12699;
    player = PlayerController::Seat(kUserSeat);
    ClickInfoBtn();
    FindWidget("SettingBtn#")->Button().onClick.Subscribe(this, [this] { OnSettingBtnClick(); });
    FindWidget("GoalBtn#")->Button().onClick.Subscribe(this, [this] { OnGoalBtnClick(); });

    gameModeMask->SetActive(false);
    if (GuideManager::Get().shouldShowPlayGuide) FindWidget("TableLogo#")->SetActive(false);
    // Bubbles and markers start hidden. This must come before a saved round is restored below, or
    // it could hide what the restore shows.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        PlayerController::Seat(seat).SetTransform();
        playerBidObjList[seat]->SetActive(false);
        bidMoveObjList[seat]->SetActive(false);
    }
    if (GameData::IsPlayingLastGame()) {
        SetPlayerInitState();
        // The short delay lets the rest of OnStart finish before the saved moves are loaded.
        DelayManager::DelayCallBack(0.02f, [] { CancelManager::GetInstance().LoadPlayerMove(); });
    }
    SetScoreText();
    SetSandBagText();
    // Shows the user's avatar and also records it in PlayerController.
    UpdateHeadImage(HeadInfoManger::CurItemIndex());

    LanguageService::Instance().ChangeLanguageEvent.Subscribe(this, [this] { OnLanguageChanged(); });
    ADClient::OnReward(this, RewardType::AddUndo, [this] { RewardUndoCount(); });
    UpdateCompleteState();
    UpdateUndoCountState();
    // One of the two undo buttons is active, the plain one or the one for undo by video.
    const bool undoByVideo = UndoStrategy::Get().isUnodoADUser;
    FindWidget("Cancel#")->SetActive(!undoByVideo);
    FindWidget("Cancel_AD#")->SetActive(undoByVideo);
    const auto collection = CollectCardFaceManager::Instance();
    // The guide is for players who were there before the collection: a first login at 12699
    // qualifies, one at 12700 does not.
    if (VersionManager::FirstLoginVersion() <= kLastVersionWithoutCollection) collection->TryToShowGuideDialog();
    // The badge's starting state goes through the same handler as its changes.
    OnRedPointStateChanged(collection->ShouldShowRedPoint());
}

// Top items move down by the top inset, while the user's side moves up by layout.lift. Positions
// are set from fixed bases, not added to the current ones, so the method can run again on each
// change of the safe area.
void GameModule::AdjustLayout() {
    const auto insets = SafeAreaManager::Instance()->GetAreaOffset();
    const float top = insets[0];
    const float bottom = insets[1];
    const bool banner = BannerStrategy::Get().isNewBannerUser;
    // The height taken at the bottom: an inset of 34 and a banner of 100 give 134, and without a
    // banner it is 34.
    const float covered = bottom + (banner ? ADClient::Instance()->UIBannerAdHeight() : 0);
    const auto layout = TableLayout::For(top, covered, banner ? TableLayout::kBannerRoom : 0);

    const auto place = [this](std::string_view name, Vec2 at) { FindWidget(name)->GetNode().SetAnchoredPosition(at); };
    theirInitPos = {-40, -145 - top};
    // Uses the same base of 575 as OurPointPanel# below, so change both together. With a lift of
    // 20, both are at 595.
    ourInitPos = {40, 575 + layout.lift};
    place("TopGroup#", {0, -top});
    place("Player2#", {0, layout.partnerSeatY});
    place("PlayerRoot2#", {0, layout.partnerSeatY});
    place("Player2HandCard#", {0, layout.partnerHandY});
    place("TheirPointPanel#", theirInitPos);

    // Changes y alone, so these widgets keep their x.
    const auto lift = [&](Handle<UIWidget> widget, float base) { widget->GetNode().SetAnchoredY(base + layout.lift); };
    lift(FindWidget("Player0HandCard#"), 215);
    lift(FindWidget("PlayerRoot0#"), 730);
    lift(FindWidget("Player0#"), 730);
    lift(FindWidget("OurPointPanel#"), 575);
    // With a banner the mode button goes to the top and the undo button rises with the hand.
    // Without one, the bottom menu just clears the inset.
    if (banner) {
        place("GameModeButton#", {-25, -20 - top});
        lift(GetCancelBtnWidget(), 570);
    } else {
        place("MenuBottom#", {0, bottom});
    }
}

// Appends the positions in seat order, one for each marker, so a second call would add a second
// set.
void GameModule::SetBidBoardInitPos() {
    for (const auto& marker : bidMoveObjList)
        AnimationManager::Instance()->bidPosList.push_back(marker->WorldPosition());
}

// Returns bubbles and markers to their state before a bid: inactive and at full scale. The bubbles
// are left opaque and the markers transparent, so a marker needs its alpha raised as well as being
// activated.
void GameModule::SetShowBidBoardInit() {
    const auto reset = [](UIWidget& widget, float alpha) {
        widget.SetActive(false);
        widget.SetScale(1);
        widget.MyCanvasGroup().SetAlpha(alpha);
    };
    for (int seat = 0; seat < kSeatCount; ++seat) {
        reset(*playerBidObjList[seat], 1);
        reset(*bidMoveObjList[seat], 0);
    }
}

// Makes the score panels and all seats opaque at once, with no animation.
void GameModule::PlayLastGameInit() {
    for (const char* panel : {"OurPointPanel#", "TheirPointPanel#"}) FindWidget(panel)->MyCanvasGroup().SetAlpha(1);
    for (const auto& seat : playerWidgetList) seat->MyCanvasGroup().SetAlpha(1);
}

// One avatar number sets all the pictures of a seat, so they cannot differ. A seat without a score
// head skips that last one.
void GameModule::SetHead(int seat, int avatar) {
    const Sprite head = GetHeadSprite(avatar);
    for (const char* name : {"HeadImage{0}#", "AnimeHead{0}#", "SoloAnimeHead{0}#"}) {
        FindWidget(name, seat)->Image().SetSprite(head);
    }
    if (scoreHeads_[seat]) scoreHeads_[seat]->SetSprite(head);
}

void GameModule::UpdateHeadImage(int itemIndex) {
    SetHead(kUserSeat, itemIndex);
    // Stored so that SetAiHeadToken, which also redraws the user's seat, shows this same avatar.
    PlayerController::GetInstance().aiHeadToken[kUserSeat] = itemIndex;
}

void GameModule::SetAiHeadToken() {
    for (int seat = 0; seat < kSeatCount; ++seat) SetHead(seat, PlayerController::GetInstance().aiHeadToken[seat]);
}

// Starts at seat 1, so seat 0 is left alone. The suit information is reset only while the
// backgrounds are shown.
void GameModule::SetCardSuitBg() {
    const bool show = GameConst::Get().showSuit;
    for (int seat = 1; seat < kSeatCount; ++seat) {
        FindWidget("CardSuitBg{0}#", seat)->SetActive(show);
        if (show) PlayerController::Seat(seat).MySimpleAI().UpdateCardSuitInfo(kNoSuit, false);
    }
}

// A toggle for test mode: a second call undoes the first, and outside test mode nothing changes.
void GameModule::SetCardTextState() {
    if (!TestObj::isTestMode()) return;
    for (int seat = 1; seat < kSeatCount; ++seat) {
        const auto listing = FindWidget("CardSuitText{0}#", seat);
        listing->SetActive(!listing->IsActive());
    }
}

// Background and logo take the same theme index, so theme 2 needs both "BGImage2" and "Logo_2".
void GameModule::SetGameTable() {
    const int theme = GameConst::Get().gameThemeIndex;
    FindWidget("TableBG#")->Image().SetSprite(SpriteManger::GetThemeSprite(Format("BGImage{0}", theme)));
    FindWidget("TableLogo#")->Image().SetSprite(SpriteManger::GetThemeSprite(Format("Logo_{0}", theme)));
}

void GameModule::SetExpInfo() {
    LevelBar().Show();
}

void GameModule::ShowAddExpAnime() {
    LevelBar().Animate();
}

// Built anew for each use from the widgets of the moment, so no state of the bar is kept here
// between calls.
ExpBar GameModule::LevelBar() const {
    return {FindWidget("ExpProgressImage#")->Image(), FindWidget("LVLText#")->Text(), FindWidget("Percent#")->Text()};
}

// At 0 the red point is hidden, but the number is still written, so an old count does not linger.
void GameModule::UpdateCompleteState() {
    const int count = AchievementManager::Instance()->GetCompleteCount();
    FindWidget("RedPoint#")->SetActive(count > 0);
    FindWidget("CompleteCount#")->Text().Set(count);
}

void GameModule::OnRedPointStateChanged(bool state) {
    FindWidget("RedPoint_Face#")->SetActive(state);
}

// Adds to the current width and leaves the height alone, so calls add up: a width of 200 with an
// offset of 20 becomes 220, then 240. A negative offset takes it back.
void GameModule::AdjustObjSize(std::string_view objName, float offset) {
    Node& node = FindWidget(objName)->GetNode();
    node.SetSizeDelta(node.SizeDelta() + Vec2(offset, 0));
}

}  // namespace spades
