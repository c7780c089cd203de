/*
 * Lets an automatic player carry a game to a wanted point, and saves or replaces the files of a
 * run so that a test can go back to an earlier state. The play methods differ only in the
 * condition they hand to PlayUntil.
 */
#include "support/AutoPlayTest.h"

#include "engine/storage/Files.h"

namespace test {

namespace fs = std::filesystem;

void AutoPlayTest::PlayUntil(const std::function<bool()>& condition, std::string_view what) {
    constexpr float kLongestRound = 600;
    // The condition is tested before the player acts, so the game is left as the condition found
    // it, without a further move.
    const auto doneOrAct = [&] {
        if (condition()) return true;
        player.Act();
        return false;
    };
    RunUntil(doneOrAct, kLongestRound, what);
}

void AutoPlayTest::PlayToTheScoreBoard() {
    // The count is captured when the lambda is made, so rounds finished earlier do not end the
    // wait.
    PlayUntil([this, before = player.RoundsFinished()] { return player.RoundsFinished() > before; }, "a round's end");
}

void AutoPlayTest::PlayToTheNextBid() {
    PlayUntil([] { return IsShown("BidBoard#"); }, "the bid board");
}

void AutoPlayTest::PlayDownTo(int cards) {
    PlayUntil([=] { return State() == "playerTurn" && std::ssize(Seat(spades::kUserSeat).HeldCards()) == cards; },
              "a later trick");
}

AutoPlayTest::Files AutoPlayTest::StoredFiles() const {
    Files files;
    // Without this, files committed in the last frames could be missing or old.
    engine::files::Flush();
    for (const auto& entry : fs::directory_iterator(data.Path())) {
        const fs::path name = entry.path().filename();
        const bool isLog = name.extension() == ".log" || name.extension() == ".jsonl";
        if (entry.is_regular_file() && entry.file_size() > 0 && !isLog) files[name] = data.Read(name.native());
    }
    return files;
}

void AutoPlayTest::QuitAndStore(const Files& files) {
    // Quitting comes first, so that nothing the ending run writes lands among the restored files.
    Quit();
    for (const auto& entry : fs::directory_iterator(data.Path())) fs::remove_all(entry);
    for (const auto& [name, content] : files) data.Write(name, content);
    player = {};
}

void AutoPlayTest::RestartWith(const Files& files) {
    QuitAndStore(files);
    Start();
}

}  // namespace test
