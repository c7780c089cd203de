#pragma once

#include <map>

#include "drive/AutoPlayer.h"
#include "support/TableTest.h"

namespace test {

// A table whose player finds the way on from any screen, and whose stored files can be taken back in time.
class AutoPlayTest : public TableTest {
protected:
    // Contents by name.
    using Files = std::map<std::string, std::string>;

    void PlayUntil(const std::function<bool()>& condition, std::string_view what);
    void PlayToTheScoreBoard();
    void PlayToTheNextBid();
    // Until it is the user's turn with that many cards left.
    void PlayDownTo(int cards);

    // Without the logs.
    Files StoredFiles() const;
    // Ends the game and leaves nothing in its folder but these.
    void QuitAndStore(const Files& files);
    void RestartWith(const Files& files);

    drive::AutoPlayer player;
};

}  // namespace test
