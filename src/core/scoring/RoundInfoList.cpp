#include "core/scoring/RoundInfoList.h"

#include <algorithm>
#include <stdexcept>

#include "core/cards/CardController.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"

namespace spades {

namespace {

std::filesystem::path File() {
    return files::InDataFolder(RoundInfoList::kFileName);
}

bool AllPossible(const auto& records) {
    return std::ranges::all_of(records, &PointRoundInfo::IsPossible);
}

}  // namespace

const PointRoundInfo* RoundInfoList::Latest() const {
    const auto last = [](const auto& records) -> const PointRoundInfo* {
        return records.empty() ? nullptr : &records.back();
    };
    return GameConstThisGame::IsTeamGame() ? last(PCeachRoundInfos) : last(SeachRoundInfos);
}

void RoundInfoList::RoundInfoInit() {
    if (GameData::IsGameInProgress()) return;
    PCeachRoundInfos.clear();
    SeachRoundInfos.clear();
    GameData::SetInt(GameData::isRoundOverKey, 0);
    FinishGameManger::Get().roundId = 0;
    GameController::GetInstance().GameControllerBigInit();
}

void RoundInfoList::LoadRoundInfo() {
    std::string fault;
    try {
        // The records are never written empty, so an empty file is damaged and ends the stored game too.
        const std::optional<std::string> text = files::Read(File());
        if (!text) return;
        FromJson(Json::Parse(*text), *this);
        // Records of the other kind of game are of no use either: the mode comes from the settings file.
        if (Latest() && AllPossible(PCeachRoundInfos) && AllPossible(SeachRoundInfos)) {
            RestoreTotals();
            return;
        }
        fault = "it holds an impossible round";
    } catch (const std::runtime_error& error) {
        // Unreadable, which ends the stored game just as impossible records do.
        fault = error.what();
    }
    files::SetAside(File(), fault);
    CardController::GetInstance().alreadyGiveCard = false;
    GameController::GetInstance().SetRoundEnd(true);
    RoundInfoInit();
}

void RoundInfoList::RestoreTotals() {
    const bool solo = !SeachRoundInfos.empty();
    FinishGameManger::Get().roundId = static_cast<int>(solo ? SeachRoundInfos.size() : PCeachRoundInfos.size());
    const auto& last = solo ? static_cast<PointRoundInfo&>(SeachRoundInfos.back()) : PCeachRoundInfos.back();
    for (int side = 0; side < kSeatCount; ++side) {
        SideTotal total = AddRound(last.before[side], last.sides[side], FinishGameManger::Rules());
        // Earlier tens are dropped: only the count modulo ten decides later penalties.
        total.bags -= last.before[side].bags / kBagsPerPenalty * kBagsPerPenalty;
        GameController::GetInstance().totals[side] = total;
    }
}

void RoundInfoList::SaveRoundInfo() const {
    files::Replace(File(), WriteJson(*this));
}

void RoundInfoList::DeleteFile() {
    files::Remove(File());
}

void RoundInfoList::Describe(JsonRecord& r) {
    r("PCeachRoundInfos", PCeachRoundInfos);
    r("SeachRoundInfos", SeachRoundInfos);
}

}  // namespace spades
