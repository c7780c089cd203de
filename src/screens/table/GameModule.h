#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/timing/DelayManager.h"
#include "framework/ui/UIModuleBase.h"
#include "screens/table/BagFigures.h"

namespace spades {

class CardInstance;
class PlayerInfo;
class RankAnime;
struct ExpBar;

// The game table: seats, score panels and buttons. The game core drives it; it never decides the course of the game.
// A "side" is a partnership (0 is ours) in the team modes and a seat in Solo.
// Fields: headPanelViewList, scoreHeads (further pictures of the four avatars), firstDelayTime.
// Nested, one `<headSprite src=""/>` per entry: headSprite, nilSprite, tieSprite, bidSprite, partnerNormalSprite,
// partnerLightSprite, soloNormalSprite, soloLightSprite.
class GameModule : public UIModuleBase {
public:
    // Added to the pointer's position while a card is dragged.
    static Vec2& DragOffset();

    // The timing of the flip that reveals the user's hand.
    float delayTime = 0.08f;
    float firstDelayTime = 0;
    float halfTime = 0.12f;
    Ease ease1 = Ease::Linear;
    Ease ease2 = Ease::Linear;

    std::vector<Handle<UIView>> headPanelViewList;
    std::vector<Sprite> headSprite;
    // A nil that holds, and a broken one.
    std::vector<Sprite> nilSprite;
    // The dark mask behind the game-mode and attention dialogs.
    Handle<Node> gameModeMask;
    Handle<Node> spadeBroken;

    // By seat: bid bubbles, the markers that fly to the team panels, tricks over bid, seat panels and ties.
    std::array<Handle<UIWidget>, 4> playerBidObjList;
    std::array<Handle<Text>, 4> playerBidTextList;
    std::array<Handle<UIWidget>, 4> bidMoveObjList;
    std::array<Handle<Text>, 4> bidMoveTextList;
    std::array<Handle<UIWidget>, 4> showBidObjList;
    std::array<Handle<UIWidget>, 4> playerWidgetList;
    std::array<Handle<UIWidget>, 4> tieWidgetList;

    // The user's seat, and the cards it may not play in this turn.
    Handle<PlayerInfo> player;
    std::vector<Handle<CardInstance>> unLegalCards;
    Handle<CardInstance> suggestCard;
    DelayFun delayTipsTask;

    // A floating tip is showing.
    bool isAttentSuit = false;
    // A menu screen covers the table.
    bool isLookingOther = false;
    // A new game was forced, so the rounds count from the start again.
    bool roundIdNeedReturnZero = false;
    // The mode picked for the restart: 0 Partner, 1 Solo, 2 Competition.
    int changeNumber = 0;
    // Where the two score panels rest.
    Vec2 ourInitPos{40, 575};
    Vec2 theirInitPos{-40, -145};

    // --- Seats and decoration.
    void SetCardSuitBg();
    void SetAiHeadToken();
    void UpdateHeadImage(int itemIndex);
    Sprite GetHeadSprite(int index) const { return headSprite.at(index); }
    void PlayLastGameInit();
    void SetShowBidBoardInit();
    void SetBidBoardInitPos();
    void SetCardTextState();
    void UpdateCompleteState();
    void OnRedPointStateChanged(bool state);
    void SetTopTextInfo() {}
    void ShowAddExpAnime();
    void AdjustObjSize(std::string_view objName, float offset);
    virtual void SetExpInfo();
    virtual void SetGameTable();
    virtual Sprite GetBgSprite(int /*index*/) { return {}; }

    // --- Bids, nil flags and running scores.
    // The goal and the floor.
    std::pair<int, int> GetGoalPoint() const;
    Handle<Text> ScoreText(int side);
    virtual void SetGoalText();
    virtual void SetPlayerInitState();
    virtual void SetScoreText();
    virtual void SetTieColor();
    virtual void SetShowBidBoard(bool showBagPenaltyAnime, bool roundEnd, bool showNilAnime);
    virtual void SetBidInfoOnBegin(bool showNilAnime);
    // The side's stored total with the bag penalty that this round has run up so far.
    virtual int UpdateCurPoint(int trick, int bidNum, int teamId, bool showAnime);
    // What the round is worth to a partnership as it stands.
    int GetCurPoint(int trick, int bidNum, bool ourTeam, bool showAnime, bool roundEnd);
    void UpdateNilPointAnime(int index, bool succeed, bool twoSucceed);
    void OnLanguageChanged();

    // --- Bags. The steps take the winner of a trick and tell whether they showed a penalty.
    bool TryCreateBagPenaltyObj(const PlayerInfo& getTrickPlayer);
    virtual bool SoloBagPenalty(const PlayerInfo& getTrickPlayer);
    virtual bool MultiBagPenalty(const PlayerInfo& getTrickPlayer);
    static BagFigures SoloGetLastBagsInfo(const PlayerInfo& seat);
    static BagFigures MultiGetLastBagsInfo(const PlayerInfo& seat);
    void TryShowSandBagTip(int curTeamBags);
    virtual void InitSandBagText() {}
    // Rewrites the counters from the round records and the seats.
    virtual void SetSandBagText();

    // --- The lights of the panels whose bid is made. Lights 0 and 1 are the teams', 2 to 5 the Solo seats'.
    void InitPanelState();
    void TryShowLightAnime(int playerId, bool showPanelAnime);
    void OnLoadGameLight();
    void StopPanelLight(int index);
    void StopAllPanelLight();

    // --- Effects.
    void PlayNilAnime(int playerId, int posId);
    void PlaySpadeBrokenAnime();
    void StopSpadeBrokenAnime();
    void AddStar();
    void RemoveStar();

    // --- The user's turn.
    void SetRightCards();
    void DarkLightUnLegalCards();
    void BackCardLightEndTurn();
    // Plays a card of the user's hand, whoever's turn it is.
    void DropCard(Handle<CardInstance> card);
    void DropCardTip();
    virtual void SetCardHintEnd() {}
    virtual void SetHIntBtnState(bool /*interactable*/) {}

    // --- Undo and the menu buttons.
    virtual void SetCancelBtnState(bool interactable, bool showAnime);
    virtual Handle<UIWidget> GetCancelBtnWidget();
    virtual Handle<UIWidget> GetCancelImageWidget();
    void OnCancelBtnClick();
    void OnADCancelBtnClick();
    void RewardUndoCount();
    void UpdateUndoCountState();
    void OnGameModeBtnClick();
    void OnGoalBtnClick();
    // Lifts the settings button above the overlays, or puts it back.
    void ShowSettingBtnAnime(bool show);
    void TryShowFullAD();
    // True at the end of a round and, with a tip that says why, during the tutorial.
    static bool RefusesButtons();

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

    virtual void ClickInfoBtn();
    // Shows a side's new bag count after a trick.
    virtual void ShowBagAnime(int side, int bags);

    static BagFigures FiguresOfSide(int side);
    static void ReadBlindNilFlag();
    void ShowTeamBids();
    void ShowTricksOverBid(int seat);
    void HideNilShadows(int seat);

private:
    void AdjustLayout();
    void SetHead(int seat, int avatar);
    ExpBar LevelBar() const;
    Routine AddStarRoutine(Handle<RankAnime> badge);
    Routine RemoveStarRoutine(Handle<RankAnime> badge);

    void CountScoreTo(int side, int score);
    void ShowNilFlag(int seat, bool visible);
    void ShowNilHolding(int seat);
    void PopNilFlag(int seat, float pause);

    Handle<UIWidget> BagCounter(int side);
    bool BagStep(int winner, BagFigures figures);
    Handle<Image> Panel(int side);
    const Sprite& PanelSprite(int side, bool lit) const;
    void LightAnime(int side, bool showPanelAnime);
    void ShowPanelAnime(int side);

    void RecordPlay(Handle<CardInstance> card);
    void BreakSpades();
    void RemoveTip();
    void OnInfoBtnClick();
    void OnSettingBtnClick();

    std::vector<Sprite> tieSprite_;
    std::vector<Sprite> bidSprite_;
    std::vector<Sprite> partnerNormalSprite_;
    std::vector<Sprite> partnerLightSprite_;
    std::vector<Sprite> soloNormalSprite_;
    std::vector<Sprite> soloLightSprite_;
    std::array<Handle<Image>, 4> scoreHeads_;
    std::array<Tween, 6> lightSeqArray_;
};

}  // namespace spades
