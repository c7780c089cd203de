#include "platform/desktop/DesktopMailer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/core/Log.h"

namespace platform {
namespace {

// xdg-email fails at once when there is no mail program, but may run for as long as one is open.
constexpr std::chrono::milliseconds kTimeToFail(500);

// Whether the program started and did not fail soon after.
bool Start(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;

    std::packaged_task<bool()> reap([child] {
        int status = 0;
        return waitpid(child, &status, 0) == child && status == 0;
    });
    std::future<bool> succeeded = reap.get_future();
    std::thread(std::move(reap)).detach();
    return succeeded.wait_for(kTimeToFail) == std::future_status::timeout || succeeded.get();
}

}  // namespace

bool DesktopMailer::Launch(const Mail& mail) {
    std::vector<std::string> command = {"xdg-email", "--utf8"};
    const auto addOption = [&](const char* option, const std::string& value) {
        if (!value.empty()) command.insert(command.end(), {option, value});
    };
    addOption("--subject", mail.subject);
    addOption("--body", mail.body);
    addOption("--attach", mail.attachment);
    command.insert(command.end(), mail.to.begin(), mail.to.end());

    const bool started = Start(std::move(command));
    if (!started) engine::LogWarning("No mail program took the draft");
    return started;
}

}  // namespace platform
