#include "core/rules/GameConstThisGame.h"

#include <optional>
#include <string>

#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "core/rules/RuleFile.h"
#include "engine/core/Strings.h"
#include "framework/storage/XmlFile.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

namespace {

// The frozen rules of every mode, each as its rule file holds them, so that a restart resumes the game in progress
// with them.
constexpr std::string_view kStoredName = "RuleThisGame";

constexpr int TeamGoal(bool big) {
    return big ? 500 : 250;
}

constexpr int TeamFloor(bool deep) {
    return deep ? -200 : -100;
}

void Store(const RuleSet& rules) {
    XmlElement root{std::string(kStoredName)};
    for (const GameMode mode : kGameModes) root.children.push_back(rule_file::Write(mode, rules.Of(mode)));
    WriteXmlFile(root, XmlDeclaration::Without);
}

// Every mode in its place, each with all its rules: anything less is damage.
std::optional<RuleSet> ReadStored() {
    RuleSet stored;
    const auto read = [&stored](const XmlElement& root) {
        for (const GameMode mode : kGameModes) {
            const XmlElement& rules = root.At(static_cast<std::size_t>(mode));
            if (rules.name != rule_file::NameOf(mode) || rules.children.size() < kRuleCount) {
                throw XmlError(Format("{0} holds no complete {1}", kStoredName, rule_file::NameOf(mode)));
            }
            rule_file::Read(rules, stored.Of(mode));
        }
    };
    if (!ReadXmlFile(kStoredName, read)) return std::nullopt;
    return stored;
}

}  // namespace

void GameConstThisGame::SetRuleThisGame() {
    Freeze(GameConst::Get().rules);
    Store(Get().rules);
}

void GameConstThisGame::ResumeRuleThisGame() {
    const std::optional<RuleSet> stored = GameData::IsGameInProgress() ? ReadStored() : std::nullopt;
    if (!stored) return SetRuleThisGame();
    Freeze(*stored);
}

void GameConstThisGame::Freeze(const RuleSet& chosen) {
    GameConstThisGame& game = Get();
    game.gameMode = GameConst::Get().gameMode;
    game.gameRule = GameConst::GetGameRule(game.gameMode);
    for (const GameMode mode : kGameModes) SetGameModeRule(mode, chosen.Of(mode));
    game.SetGameConstByRule();

    GameConst::SaveGameSetting();
    GameConst::SaveAllGameRule();
}

int GameConstThisGame::Goal() {
    const GameConstThisGame& game = Get();
    return std::array{game.maxGoalSolo, game.maxGoalPartner, game.maxGoalComp}.at(static_cast<int>(game.gameMode));
}

int GameConstThisGame::Floor() {
    const GameConstThisGame& game = Get();
    return std::array{game.minGoalSolo, game.minGoalPartner, game.minGoalComp}.at(static_cast<int>(game.gameMode));
}

// The deck rule is the game's own.
void GameConstThisGame::SetGameModeRule(GameMode mode, const RuleArray& chosen) {
    for (const RuleSlot slot : {kBigGoal, kBagPenalty, kBlindNil, kBigNilBonus, kSeniorAi, kMercyRule}) {
        Get().rules.Set(mode, slot, chosen[slot]);
    }
}

// Solo always plays to the same goal, and so does Competition unless the alternative screen set offers the choice.
void GameConstThisGame::SetGameConstByRule() {
    const RuleArray& chosen = rules.Of(gameMode);
    const bool alternative = GameThemeStrategy::Get().isNewThemeUser;

    maxGoalPartner = TeamGoal(chosen[kBigGoal]);
    minGoalPartner = TeamFloor(chosen[alternative ? kMercyRule : kBigGoal]);
    maxGoalComp = TeamGoal(!alternative || chosen[kBigGoal]);
    minGoalComp = TeamFloor(!alternative || chosen[kMercyRule]);

    nilBonus = chosen[kBigNilBonus] ? 100 : 50;
    aiTpye = chosen[kSeniorAi] ? AiTpye::Senior : AiTpye::Junior;
    bagPenaltyPoint = chosen[kBagPenalty] ? -100 : 0;
}

}  // namespace spades
