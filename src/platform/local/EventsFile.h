#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// "events.jsonl" in the data folder: one JSON object a line, the newest last. Only its end is ever read, since whatever
// stands in its place may be large.
class EventsFile {
public:
    // At this size the older half is dropped.
    static constexpr std::size_t kCap = std::size_t{256} << 10;

    static EventsFile& Get();

    // Adds a whole line. The first of a run sets aside a file whose last line is not whole JSON, so that nothing is
    // added to a damaged one. Throws engine::FileError.
    void Append(std::string_view line);

private:
    bool checked_ = false;
};

}  // namespace platform
