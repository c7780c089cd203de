#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileDescriptor.h"
#include "engine/storage/Json.h"
#include "support/EngineTest.h"

namespace test {

// Another program, with its standard input and output connected to this one. It is killed if it outlives this object.
class Process {
public:
    // To set variables, start the command with "env".
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // The path of "spades" or "spades-drive" of this build.
    static std::string Program(std::string_view name);

    void WriteLine(std::string_view line) const;
    // Throws when the output ends or stays silent for a minute.
    std::string ReadLine();
    void Signal(int signal) const;
    // Ends its input and gives the exit status, or 128 plus the signal that ended it.
    int Wait();
    // What it has written to standard error.
    std::string Errors() const { return folder_.Read("errors"); }

private:
    TempFolder folder_;
    engine::FileDescriptor channel_;
    pid_t id_ = 0;
    std::optional<int> status_;
    std::string unread_;
};

// The real spades-drive, on a fixed seed, clock and locale unless the options say otherwise.
class DriveProcess : public Process {
public:
    explicit DriveProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options = {});

    engine::Json Send(std::string_view command);
};

}  // namespace test
