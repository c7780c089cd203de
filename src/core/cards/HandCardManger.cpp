/*
 * Keeps four hands as JSON in one file in the data folder. The Describe methods name the entries,
 * a record for each seat with a list for each suit. Saving and loading both go through
 * handCardInfo.
 */
#include "core/cards/HandCardManger.h"

#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"
#include "framework/Prelude.h"

namespace spades {

constexpr std::string_view kFileName = "/HandCardInfo.json";

void PlayerCardInfo::Describe(JsonRecord& r) {
    r("Spades", Spades);
    r("Hearts", Hearts);
    r("Diamonds", Diamonds);
    r("Clubs", Clubs);
}

void HandCardInfo::Describe(JsonRecord& r) {
    // Seat 2 is stored under CardInfo_Player_2.
    for (int seat = 0; seat < kSeatCount; ++seat) r(Format("CardInfo_Player_{0}", seat), players[seat]);
}

void HandCardManger::SavePlayerMove() {
    // This also discards hands loaded earlier.
    handCardInfo = {};
    WriteToFile(WriteJson(handCardInfo, JsonStyle::Indented));
}

void HandCardManger::WriteToFile(std::string_view result) {
    if (!files::Replace(files::InDataFolder(kFileName), result)) LogError("Level exists. Please delete it before save");
}

void HandCardManger::LoadHandCardInfo() {
    const std::optional<std::string> text = files::Read(files::InDataFolder(kFileName));
    // A missing or empty file leaves the current hands unchanged.
    if (text && !text->empty()) handCardInfo = ReadJson<HandCardInfo>(*text);
}

}  // namespace spades
