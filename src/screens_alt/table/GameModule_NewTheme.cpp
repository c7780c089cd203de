/*
 * Lays out and refreshes the alternative table: seats, goal line, nil flags, bag counters, card
 * hint, undo buttons and background. Widgets are found by name with a seat or side number filled
 * in, and one template holds both team and solo parts, so much of the code first asks which mode
 * is played. The layout is completed on creation and again when the safe area changes, while
 * SetShowBidBoard redraws bids, flags and bags from the current results. suggestCard holds the
 * hint's state from the button press until SetCardHintEnd lets it go.
 */
#include "screens_alt/table/GameModule_NewTheme.h"

#include "ai/simple/SimpleAI.h"
#include "core/cards/CardInstance.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/SpriteManger.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"

namespace spades {

REGISTER_COMPONENT(GameModule_NewTheme);

namespace {

// Where the parts of a seat go. The first three lie in the seat's panel.
struct SeatLayout {
    Vec2 head;
    Vec2 tricks;
    Vec2 nilFlag;
    float headSize;
    float suitsY;
    // Indexed by seat. Unlike the head, tricks and flag, the bubbles keep their parent and only
    // change position.
    std::array<Vec2, kSeatCount> bubbles;
};

constexpr SeatLayout kTeamSeats{{13, 4}, {145, 0}, {145, 0},
                                85,      -135,     {{{-52, 130}, {-5, 130}, {-210, -10}, {5, 130}}}};
constexpr SeatLayout kSoloSeats{{17, -27}, {147.5f, -33}, {150, -28.5f},
                                64,        -160,          {{{-52, 140}, {-5, 140}, {-210, -30}, {5, 140}}}};

// From the top of a screen without insets.
constexpr float kPartnerSeatY = -255;

// Bounds the loops over bag and score widgets, so that they are looked up only for sides the
// current mode has.
int Sides() {
    return SideCount(GameConstThisGame::Get().gameMode);
}

// The position is set after the change of parent, so it is measured in the new parent. The node is
// returned so that a caller can go on to set its size.
Node& MoveInto(NodeRef parent, NodeRef node, Vec2 position) {
    node->SetParent(parent, Keep::LocalValues);
    node->SetAnchoredPosition(position);
    return *node;
}

}  // namespace

void GameModule_NewTheme::Load(const Fields& fields) {
    GameModule::Load(fields);
    fields.Require("bgSprites", bgSprites_);
    Expose("OnHintBtnClick", &GameModule_NewTheme::OnHintBtnClick);
}

void GameModule_NewTheme::OnCreate() {
    GameModule::OnCreate();
    CompleteLayout();
    // A change of insets moves the top group, and the partner's seat is measured from that group,
    // so the layout has to be completed again.
    SafeAreaManager::Instance()->safeAreaAction.Subscribe(this, [this](auto) { CompleteLayout(); });
}

// One template serves with and without the permanent banner, so this follows the base's layout and completes it.
void GameModule_NewTheme::CompleteLayout() {
    // The top group has already been moved clear of the inset.
    FindWidget("GameModeButton#")->GetNode().SetAnchoredPosition({});
    // Read after the base has placed the button, so that both undo buttons end at the same height.
    const float undoY = GetCancelBtnWidget()->GetNode().AnchoredPosition().y;
    FindWidget("Cancel_AD#")->GetNode().SetAnchoredY(undoY);

    // The partner's seat follows the top group all the way, or its bid bubble would lie on the goal line.
    const float seatY = kPartnerSeatY + FindWidget("TopGroup#")->GetNode().AnchoredPosition().y;
    // If the top group sits at -80, both nodes go to -255 - 80 = -335. The height is set outright
    // and not added, so a repeated layout does not drift.
    for (const char* name : {"Player2#", "PlayerRoot2#"}) FindWidget(name)->GetNode().SetAnchoredY(seatY);
    // Emptied before the positions are set up again, so that none from an earlier layout stays in
    // the list.
    AnimationManager::Instance()->bidPosList.clear();
    SetBidBoardInitPos();
}

// --- Goal line and seats.

void GameModule_NewTheme::SetGoalText() {
    SetGoal_V17();
    FindWidget("GameRuleInfoPanel#")->SetActive(false);
}

// The bag setting decides what is visible and the mode decides which set of widgets is meant: for
// side 1 the counter is SandBagText1# with teams and SoloBagCount1# in Solo.
void GameModule_NewTheme::SetGoal_V17() {
    const bool bags = GameConstThisGame::GetBagPenaltyOpen();
    const bool teams = GameConstThisGame::IsTeamGame();
    FindWidget("GameTargetText#")->Text().Set(Format("{0} {1}", ToUpper(Tr("Goal")), GetGoalPoint().first));
    FindWidget("SandBagGroup#")->SetActive(bags);
    FindWidget("GamePointPanelRoot#")->SetActive(teams);
    for (int side = 0; side < Sides(); ++side) {
        FindWidget(teams ? "SandBagImage{0}#" : "SoloBagImage{0}#", side)->SetActive(bags);
        FindWidget(teams ? "SandBagText{0}#" : "SoloBagCount{0}#", side)->SetActive(bags);
        // Team scores shrink from 70 to 55 when a bag counter is shown as well.
        if (teams) ScoreText(side)->SetFontSize(bags ? 55 : 70);
    }
}

// The flag is only switched off here and keeps its last parent, because ShowNil chooses the parent
// anew on each call.
void GameModule_NewTheme::SetPlayerInitState() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        showBidObjList[seat]->Text().Set("");
        for (const char* name : {"CallNilFlag{0}#", "BurstImage{0}#"})
            FindWidget(name, seat)->Image().SetEnabled(false);
        HideNilShadows(seat);
    }
}

void GameModule_NewTheme::SetTie_V17() {
    SetTie_V18();
    // Outside the team modes SetTie_V18 has already used the Solo bubble positions, so nothing is
    // left to change.
    if (!GameConstThisGame::IsTeamGame()) return;
    for (int seat = 0; seat < kSeatCount; ++seat)
        playerBidObjList[seat]->GetNode().SetAnchoredPosition(kSoloSeats.bubbles[seat]);
}

// Moves one shared head, tricks text and flag root per seat into whichever panel the mode shows,
// so those widgets exist once and serve both modes. Positions and sizes are absolute, so a second
// call gives the same picture, and a call after a change of mode brings the widgets across.
void GameModule_NewTheme::SetTie_V18() {
    const bool teams = GameConstThisGame::IsTeamGame();
    const SeatLayout& layout = teams ? kTeamSeats : kSoloSeats;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto teamPanel = FindWidget("PlayerMultiPanel{0}#", seat);
        const auto soloPanel = FindWidget("SoloPanel{0}#", seat);
        if (!teams) FindWidget("SoloScoreGroup{0}#", seat)->SetActive(true);
        FindWidget("PlayerBg{0}#", seat)->Image().SetEnabled(teams);
        teamPanel->SetActive(teams);
        soloPanel->SetActive(!teams);

        const auto panel = teams ? teamPanel : soloPanel;
        MoveInto(panel, FindWidget("HeadImage{0}#", seat), layout.head).SetSizeDelta(Vec2(layout.headSize));
        MoveInto(panel, showBidObjList[seat], layout.tricks);
        MoveInto(panel, FindWidget("NilFlagRoot{0}#", seat), layout.nilFlag);
        // The user's seat is left out. For the others y is -135 with teams and -160 in Solo.
        if (seat != kUserSeat) FindWidget("CardSuitBg{0}#", seat)->GetNode().SetAnchoredPosition({0, layout.suitsY});
        playerBidObjList[seat]->GetNode().SetAnchoredPosition(layout.bubbles[seat]);
    }
}

// The animation flags are ignored, since the board is redrawn at once from the results as they
// stand.
void GameModule_NewTheme::SetShowBidBoard(bool /*showBagPenaltyAnime*/, bool /*roundEnd*/, bool /*showNilAnime*/) {
    ReadBlindNilFlag();
    if (GameConstThisGame::IsTeamGame()) ShowTeamBids();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const SeatResult result = FinishGameManger::ResultOf(seat);
        ShowTricksOverBid(seat);
        // A nil that holds has its flag in place of the figures.
        showBidObjList[seat]->Text().SetColor(kWhite.WithAlpha(result.MadeNil() ? 0 : 1));
        // A bid of 0 gets a flag whether the nil holds or is broken; the second argument picks the
        // look.
        if (result.bid == 0) ShowNil(seat, result.BrokeNil());
    }
    SetSandBagText();
}

// Sprite 0 stands for a nil that holds and sprite 1 for a broken one. The parent differs too: the
// flag root while it holds, the burst image once it is broken.
void GameModule_NewTheme::ShowNil(int seat, bool broken) {
    const auto flag = FindWidget("CallNilFlag{0}#", seat);
    flag->Image().SetEnabled(true);
    flag->Image().SetSprite(nilSprite.at(broken ? 1 : 0));
    // Has to follow the sprite change, because the native size comes from the sprite that is set.
    flag->Image().SetNativeSize();
    // Shadows from an earlier call go first. Only a nil that holds gets them back below, so one
    // that breaks loses them.
    HideNilShadows(seat);
    MoveInto(FindWidget(broken ? "BurstImage{0}#" : "NilFlagRoot{0}#", seat), flag, {});
    if (broken) return;
    flag->GetNode().SetAsFirstSibling();
    // The layer comes before the seat in these names: NilShadow1_3# is layer 1 of seat 3.
    for (int layer = 0; layer < 2; ++layer) FindWidget("NilShadow{0}_{1}#", layer, seat)->SetScale(1);
}

// --- Bag counters.

void GameModule_NewTheme::ShowBagAnime(int side, int bags) {
    const char* counter = GameConstThisGame::IsTeamGame() ? "SandBagText{0}#" : "SoloBagCount{0}#";
    // Shows only the bags since the last full penalty: at 10 bags per penalty, 13 bags would read
    // 3.
    FindWidget(counter, side)->Text().Set(bags % kBagsPerPenalty);
}

void GameModule_NewTheme::InitSandBagText() {
    for (int side = 0; side < Sides(); ++side) ShowBagAnime(side, 0);
}

void GameModule_NewTheme::SetSandBagText() {
    for (int side = 0; side < Sides(); ++side) ShowBagAnime(side, FiguresOfSide(side).Bags());
}

// --- The card hint.

void GameModule_NewTheme::OnHintBtnClick() {
    // A suggestion still held blocks another request until SetCardHintEnd releases it.
    if (RefusesButtons() || suggestCard) return;
    SetHIntBtnState(false);
    SoundManager::PlaySound(SoundType::Tips);
    suggestCard = GetSuggestCard();
    SetCardHint();
}

Handle<CardInstance> GameModule_NewTheme::GetSuggestCard() {
    return PlayerController::Seat(kUserSeat).MySimpleAI().GetDropCard();
}

void GameModule_NewTheme::SetCardHint() {
    if (suggestCard) suggestCard->SetCardHint();
}

void GameModule_NewTheme::SetCardHintEnd() {
    // Without a held card there is no hint to end, so repeated calls do nothing and leave the
    // button as it is.
    if (!suggestCard) return;
    SetHIntBtnState(true);
    // The member is emptied before SetEndHint runs, so a call back into this method from there
    // would find nothing to end.
    std::exchange(suggestCard, nullptr)->SetEndHint();
}

void GameModule_NewTheme::SetHIntBtnState(bool interactable) {
    FindWidget("HintBtn#")->Button().SetInteractable(interactable);
}

// --- Undo and the table picture.

void GameModule_NewTheme::SetCancelBtnState(bool interactable, bool showAnime) {
    // The state is captured by value, because with showAnime this runs half a second after the
    // method has returned.
    const auto apply = [this, interactable] {
        for (const char* name : {"Cancel#", "MenuBottom#"})
            FindWidget(name)->MyCanvasGroup().SetInteractable(interactable);
        // The buttons' own state gives them the disabled look; nothing here fades.
        for (const char* name : {"Cancel#", "Cancel_AD#"}) FindWidget(name)->Button().SetInteractable(interactable);
    };
    if (showAnime) {
        DelayManager::DelayCallBack(0.5f, apply, {this});
    } else {
        apply();
    }
}

Sprite GameModule_NewTheme::GetBgSprite(int index) {
    // The custom index is tested first because it need not lie within the array. Any other index
    // must be 0 to 2, or at() throws. Without a picture of the user's own, the first table picture
    // stands in.
    if (index != GameConst::kCustomTheme) return bgSprites_.at(index);
    const Sprite own = SpriteManger::customBg();
    return own ? own : bgSprites_.front();
}

void GameModule_NewTheme::SetGameTable() {
    FindWidget("TableBG#")->Image().SetSprite(GetBgSprite(GameConst::Get().gameThemeIndex));
}

void GameModule_NewTheme::SetCustomSprite() {
    SpriteManger::SetCustomBg(bgSprites_.front());
    SpriteManger::SetCustomCardBack(bgSprites_.front());
}

}  // namespace spades
