#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/storage/Storing.h"

namespace engine::files {

// Stores sets of changes on a thread of its own, one set after another, so that waiting for the disk does not hold up
// the frame. Each set reaches the folder whole or not at all. A set that cannot be written stays, and is tried again
// together with the next one. Until a change is stored, Find gives it.
class DiskWriter {
public:
    DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;
    // Stores what is queued first.
    ~DiskWriter();

    // The list names the file in which a set of several changes is listed while it is under way.
    void Queue(Changes changes, std::filesystem::path list, bool sync);
    // The latest content queued for the file and not yet stored, if any.
    std::optional<Content> Find(const std::filesystem::path& file) const;
    // Lets go of what is queued for the file and held back, once it has been stored by other means. Call it after
    // Flush.
    void Drop(const std::filesystem::path& file);
    // Nothing queued, being stored or held back.
    bool Idle() const;
    // Waits until every set queued so far has been tried.
    void Flush();

private:
    struct Queued {
        Content content;
        std::uint64_t set = 0;
    };
    using Set = std::map<std::filesystem::path, Queued>;
    struct Job {
        Set set;
        std::filesystem::path list;
        bool sync = true;
    };

    void Work(const std::stop_token& stop);
    void Forget(const Set& stored);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> queue_;
    bool busy_ = false;
    // What failed, to be tried with the next set.
    Set heldBack_;
    // The latest change of each file that is not stored yet, and the set it came in.
    Set unstored_;
    std::uint64_t sets_ = 0;
    // Last, so that it ends before the rest goes.
    std::jthread thread_;
};

}  // namespace engine::files
