/*
 * Creates the short tips from prefabs and hands each one its text and time. Ordinary tips pass one
 * gate, the table's isAttentSuit flag: CreateOrdinaryTip refuses while it is set and sets it once
 * a tip exists, and the tip clears it when it is destroyed. The spades-broken tip does not ask the
 * gate.
 */
#include "screens/tutorial/TipsManager.h"

#include <array>

#include "core/rules/GameController.h"
#include "engine/scene/Fields.h"
#include "framework/assets/AssetManager.h"
#include "framework/l10n/LanguageService.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/TipsTextObj.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

REGISTER_COMPONENT(TipsManager);

namespace {

// In the game's suit order.
constexpr std::array kSuitSymbols{"♠", "<color=red>♥</color>", "♣", "<color=red>♦</color>"};

// A suit outside the table, such as -1, gives an empty text, and TextOf then fills in nothing. A
// led suit of 1 gives the red heart.
std::string_view SuitToFollow() {
    const GameController& game = GameController::GetInstance();
    const int suit = game.firstMovePlayerIndex == kUserSeat ? 0 : game.cardSuitThisTurn;
    return suit >= 0 && suit < kSuitCount ? kSuitSymbols[suit] : "";
}

Handle<TipsTextObj> CreateTip(const std::string& name, NodeRef parent) {
    const Prefab prefab = AssetManager::GetInstance().GetAssetByName(name);
    return prefab ? prefab.Instantiate(parent)->Get<TipsTextObj>() : nullptr;
}

}  // namespace

Handle<TipsManager> TipsManager::Instance() {
    return PerRun<Handle<TipsManager>>();
}

void TipsManager::Load(const Fields& fields) {
    fields.Require("gameTipsRoot", gameTipsRoot_);
    fields.Require("uiTipsRoot", uiTipsRoot_);
}

void TipsManager::OnCreate() {
    // A later manager leaves the registered one in place.
    if (!Instance()) PerRun<Handle<TipsManager>>() = this;
}

std::string TipsManager::GetObjName() {
    return GameThemeStrategy::GetModuleStr("TipsTextObj");
}

Handle<TipsTextObj> TipsManager::CreateOrdinaryTip(NodeRef parent) {
    const Handle<GameModule> table = BannerStrategy::FindGameModule();
    // Without a table there is no flag to hold the gate, so no tip is made either.
    if (!table || table->isAttentSuit) return nullptr;
    const Handle<TipsTextObj> tip = CreateTip(GetObjName(), parent);
    // Taken from the result, not set to true outright: if the prefab is missing, no tip would ever
    // be destroyed to clear the flag, and it would block the tips after it.
    table->isAttentSuit = static_cast<bool>(tip);
    return tip;
}

void TipsManager::ShowNormalTips(float showTime, std::string_view tipsKey, std::string_view extraInfo, bool gameTips) {
    ShowNormalTipsWithTarget(showTime, tipsKey, extraInfo, gameTips ? gameTipsRoot_ : uiTipsRoot_);
}

void TipsManager::ShowNormalTipsWithTarget(float showTime, std::string_view tipsKey, std::string_view extraInfo,
                                           NodeRef parent) {
    if (!parent) parent = gameTipsRoot_;
    if (const auto tip = CreateOrdinaryTip(parent)) tip->InitTips(showTime, tipsKey, extraInfo);
}

void TipsManager::ShowCardSuitTips(float showTime, std::string_view tipsKey, bool gameTips) {
    if (const auto tip = CreateOrdinaryTip(gameTips ? gameTipsRoot_ : uiTipsRoot_)) {
        // InitCardSuitTips expects finished text, so the symbol is filled in here.
        tip->InitCardSuitTips(showTime, TipsTextObj::TextOf(tipsKey, SuitToFollow()), false);
    }
}

void TipsManager::ShowNilBurstTips(float showTime, std::string_view tipsKey, std::string_view extraInfo) {
    if (const auto tip = CreateOrdinaryTip(gameTipsRoot_)) {
        tip->InitCardSuitTips(showTime, Tr("NilBustContent1") + " " + Tr(tipsKey, extraInfo), true);
    }
}

void TipsManager::ShowSpadesBrokenTips(float showTime) {
    if (const auto tip = CreateTip("TipsTextObj_SpadesBroken", gameTipsRoot_)) tip->InitSpadesBrokenTips(showTime);
}

}  // namespace spades
