#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// What the game has asked of the world outside it, in order, for the driver and the tests. Any thread.
class Journal {
public:
    struct Entry {
        std::string kind;  // "vibration", "open", "mail", "advert", "analytics", ...
        std::string name;
        std::map<std::string, std::string> details;
    };

    void Report(Entry entry);
    // The entries since the last call.
    std::vector<Entry> Take();
    // A host that never takes the entries turns the journal off.
    void TurnOff();

private:
    std::mutex mutex_;
    std::vector<Entry> entries_;
    bool on_ = true;
};

}  // namespace platform
