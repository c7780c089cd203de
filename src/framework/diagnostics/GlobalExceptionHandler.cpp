#include "framework/diagnostics/GlobalExceptionHandler.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "framework/GameHooks.h"
#include "framework/diagnostics/TestObj.h"

namespace spades {
namespace {

// Stands in for the runtime's terminate handler during one run.
struct LastWords {
    Handle<GlobalExceptionHandler> handler;
    std::terminate_handler previous = std::set_terminate(OnTerminate);

    ~LastWords() { std::set_terminate(previous); }

    [[noreturn]] static void OnTerminate() {
        const LastWords& self = PerRun<LastWords>();
        // Nothing has unwound the stack of an exception that no one catches, so this is still where it was thrown.
        const StackTrace thrownAt = StackTrace::Capture();
        try {
            if (const std::exception_ptr failure = std::current_exception()) std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            if (self.handler) self.handler->HandleException(e, "UnhandledException", thrownAt.Text());
        } catch (...) {
            const std::runtime_error unknown("not a std::exception");
            if (self.handler) self.handler->HandleException(unknown, "UnhandledException");
        }
        self.previous();
        std::abort();
    }
};

}  // namespace

REGISTER_COMPONENT(GlobalExceptionHandler);

void GlobalExceptionHandler::OnCreate() {
    const std::filesystem::path logDirectory = files::InDataFolder("ExceptionLogs");
    files::MakeFolder(logDirectory);
    logFilePath_ = logDirectory / FormatDate(Time::Now(), "%Y-%m-%d-%H.log");

    const Handle<GlobalExceptionHandler> self = this;
    PerRun<LastWords>().handler = self;
    console::Listen([self](const LogMessage& message) {
        // Naming the trace's functions reads the program's symbols, which is only worth it when the record is kept.
        if (message.level != LogLevel::Exception || !self || !TestObj::isTestMode()) return;
        self->HandleException(std::runtime_error(message.text + "\n" + message.stackTrace.Text()), "ConsoleException");
    });
}

void GlobalExceptionHandler::HandleException(const std::exception& e, std::string_view source,
                                             std::string_view stackTrace) const {
    if (!TestObj::isTestMode()) return;
    try {
        files::Append(logFilePath_, Format("\n[{0}] Source: {1}\n{2}\nMessage: {3}\nStackTrace:\n{4}\n",
                                           FormatDate(Time::Now(), "%H:%M:%S"), source,
                                           GameHooks::Get().describeExperiments(), e.what(), stackTrace));
    } catch (const FileError& failure) {
        LogError("写入日志失败: {0}", failure.what());
    }
}

}  // namespace spades
