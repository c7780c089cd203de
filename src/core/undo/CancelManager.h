#pragma once

#include <string>
#include <vector>

#include "core/undo/CancelInit.h"
#include "framework/Singleton.h"

namespace spades {

// The snapshots of the round in progress: one for the user's bid and one for each of the user's turns. They are the
// undo stack and, in their file, the saved game.
class CancelManager : public Singleton<CancelManager> {
public:
    static constexpr const char* kFileName = "/PlayerMove.json";

    // Oldest first.
    const std::vector<CancelInit>& Snapshots() const { return cancelList_; }
    bool IsEmpty() const { return cancelList_.empty(); }

    // Takes a snapshot of the table and saves the stack.
    void Push(CancelType type);
    void AddItem(CancelInit item, bool save);
    // Does nothing while a stored round is being resumed.
    void Clear();

    // Takes the table back to the user's last decision. After an undo (`gameLoad` false) the caller sets
    // GameFSM::isCancel.
    void Cancel(bool gameLoad);

    // Resumes the stored round. Without a usable file the round is dealt afresh; the game's scores stay.
    void LoadPlayerMove();
    void SavePlayerMove() const;
    static void DeleteFile();

private:
    CancelInit GetLastItem(bool gameLoad);
    void LoadLastGameState();
    void PopBack();

    std::vector<CancelInit> cancelList_;
    // Each snapshot's part of the file, written once when it joins the stack: the file is rewritten at every turn, and
    // writing the whole stack anew each time would hold up the frame.
    std::vector<std::string> written_;
};

}  // namespace spades
