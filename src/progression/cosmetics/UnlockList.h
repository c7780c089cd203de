#pragma once

#include <vector>

namespace spades {

// Which items of a kind the player may use. The first few are free, and each of the others costs a video.
class UnlockList {
public:
    // These read the stored list.
    static UnlockList Themes();
    static UnlockList CardBacks();

    int Count() const { return static_cast<int>(states_.size()); }
    int FreeCount() const { return freeCount_; }
    bool IsUnlocked(int index) const { return states_.at(index) == 1; }

    // Stores the list too.
    void Unlock(int index);
    void Save() const;

private:
    UnlockList(const char* key, int count, int freeCount);

    const char* key_;
    int freeCount_;
    std::vector<int> states_;
};

}  // namespace spades
