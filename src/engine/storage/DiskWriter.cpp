/*
 * Passes sets of changes from the caller to one writing thread through a queue. The mutex guards
 * all shared state, and one condition variable announces both new work and finished work. Each set
 * has a number, so that storing an old change never hides a newer one of the same file.
 */
#include "engine/storage/DiskWriter.h"

namespace engine::files {

DiskWriter::DiskWriter() : thread_([this](const std::stop_token& stop) { Work(stop); }) {}

DiskWriter::~DiskWriter() {
    // Runs before thread_ is destroyed, which asks the thread to stop and joins it.
    Flush();
}

void DiskWriter::Queue(Changes changes, std::filesystem::path list, bool sync) {
    const std::scoped_lock lock(mutex_);
    Job job{{}, std::move(list), sync};
    const std::uint64_t set = ++sets_;
    for (auto& [file, content] : changes) {
        // Copies the content before the next line moves it away. An empty set is allowed and makes
        // the thread retry what is held back.
        unstored_[file] = {content, set};
        job.set.emplace(file, Queued{std::move(content), set});
    }
    queue_.push_back(std::move(job));
    changed_.notify_all();
}

std::optional<Content> DiskWriter::Find(const std::filesystem::path& file) const {
    const std::scoped_lock lock(mutex_);
    const auto found = unstored_.find(file);
    if (found == unstored_.end()) return std::nullopt;
    return found->second.content;
}

void DiskWriter::Drop(const std::filesystem::path& file) {
    const std::scoped_lock lock(mutex_);
    heldBack_.erase(file);
    unstored_.erase(file);
}

bool DiskWriter::Idle() const {
    const std::scoped_lock lock(mutex_);
    return queue_.empty() && !busy_ && heldBack_.empty();
}

void DiskWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void DiskWriter::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // The later change of a file wins.
        job.set.merge(heldBack_);
        // merge leaves behind the files that the new set also changes; those older versions are
        // dropped.
        heldBack_.clear();
        // The disk is written without the lock, so Queue and Find need not wait; busy_ shows that
        // work is under way.
        lock.unlock();
        Changes changes;
        for (const auto& [file, queued] : job.set) changes.emplace(file, queued.content);
        const bool stored = StoreTogether(changes, job.list, job.sync);
        lock.lock();
        if (stored) {
            Forget(job.set);
        } else {
            heldBack_ = std::move(job.set);
        }
        busy_ = false;
        changed_.notify_all();
    }
}

void DiskWriter::Forget(const Set& stored) {
    for (const auto& [file, queued] : stored) {
        const auto found = unstored_.find(file);
        // If a file came in sets 3 and 5, storing set 3 keeps the entry, because its number is 5.
        if (found != unstored_.end() && found->second.set == queued.set) unstored_.erase(found);
    }
}

}  // namespace engine::files
