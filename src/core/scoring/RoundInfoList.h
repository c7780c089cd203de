#pragma once

#include <vector>

#include "core/scoring/PointRoundInfo.h"
#include "framework/Singleton.h"

namespace spades {

// The records of the game's finished rounds, and their file, from which a restart gets the totals back.
class RoundInfoList : public Singleton<RoundInfoList> {
public:
    static constexpr const char* kFileName = "/RoundInfo.json";

    // A game fills only the list of its mode, oldest first.
    std::vector<PCPointRoundInfo> PCeachRoundInfos;
    std::vector<SPointRoundInfo> SeachRoundInfos;

    // The last record of the game in progress; null before its first round is over.
    const PointRoundInfo* Latest() const;

    // Clears the records and the totals, unless a game is in progress.
    void RoundInfoInit();
    // At start-up, once the rules are frozen. An unreadable file ends the stored game.
    void LoadRoundInfo();
    void SaveRoundInfo() const;
    static void DeleteFile();

    void Describe(engine::JsonRecord& r);

private:
    void RestoreTotals();
};

}  // namespace spades
