/*
 * Starts a program with one end of a socket pair as both its input and its output, and talks to it
 * in lines over the other end. Its standard error goes to a file in a temporary folder, whose text
 * is added to the exception when the conversation breaks off. The exit status is collected once
 * and kept, and signals and the destructor depend on that. DriveProcess adds a fixed command line
 * and reads each reply as JSON.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>

namespace test {
namespace {

constexpr int kSilenceMilliseconds = 60'000;

std::vector<std::string> DriveCommand(const std::filesystem::path& dataFolder,
                                      const std::vector<std::string>& options) {
    std::vector<std::string> command = {Process::Program("spades-drive"), "--data-dir",    dataFolder, "--seed=1",
                                        "--clock=2027-01-31T10:00:00",    "--locale=en_US"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

}  // namespace

Process::Process(std::vector<std::string> command) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no socket pair");
    channel_ = engine::FileDescriptor(ends[0]);
    // Closed when the constructor returns. If this process kept it open, the end of the program's
    // output would never show on the channel.
    const engine::FileDescriptor theirs(ends[1]);

    const std::filesystem::path errors = folder_.Path() / "errors";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends are close-on-exec, but the copies that dup2 makes are not, so the program inherits
    // just its standard streams.
    posix_spawn_file_actions_adddup2(&actions, theirs.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, theirs.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);

    // The extra element stays null and ends the argument list, as posix_spawnp requires.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    // Killing comes first so that the wait cannot hang on a program that ignores the end of its
    // input. After an earlier Wait both calls do nothing.
    Signal(SIGKILL);
    Wait();
}

std::string Process::Program(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void Process::WriteLine(std::string_view line) const {
    const std::string text = std::string(line) + '\n';
    if (send(channel_.Get(), text.data(), text.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("gone: " + Errors());
}

std::string Process::ReadLine() {
    while (unread_.find('\n') == std::string::npos) {
        pollfd ready{channel_.Get(), POLLIN};
        std::array<char, 65536> buffer;
        // A timeout counts as zero bytes, just like the end of the output, and both throw below.
        // The minute starts again with each piece that arrives.
        const ssize_t count =
            poll(&ready, 1, kSilenceMilliseconds) > 0 ? read(ready.fd, buffer.data(), buffer.size()) : 0;
        if (count <= 0) throw std::runtime_error("no answer: " + Errors());
        unread_.append(buffer.data(), count);
    }
    // One read may bring several lines or part of one: from "ab\ncd" this returns "ab", erases
    // three characters and keeps "cd" for the next call.
    std::string line = unread_.substr(0, unread_.find('\n'));
    unread_.erase(0, line.size() + 1);
    return line;
}

void Process::Signal(int signal) const {
    // Once the process has been waited for, its id may belong to another one, so nothing is sent.
    if (!status_) kill(id_, signal);
}

int Process::Wait() {
    if (!status_) {
        // Closes just the writing direction, so the program sees the end of its input while its
        // remaining output can still be read.
        shutdown(channel_.Get(), SHUT_WR);
        int status = 0;
        waitpid(id_, &status, 0);
        // An exit with 3 gives 3; death by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *status_;
}

DriveProcess::DriveProcess(const std::filesystem::path& dataFolder, const std::vector<std::string>& options)
    : Process(DriveCommand(dataFolder, options)) {}

engine::Json DriveProcess::Send(std::string_view command) {
    WriteLine(command);
    return engine::Json::Parse(ReadLine());
}

}  // namespace test
