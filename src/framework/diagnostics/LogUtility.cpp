#include "framework/diagnostics/LogUtility.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "platform/Platform.h"

namespace spades {
namespace {

constexpr int kDateColumn = 14;
constexpr int kTimeColumn = 12;
constexpr int kTypeColumn = 10;
constexpr int kStackTraceSpacing = 128;
constexpr int kColumnPadding = 4;
constexpr int kNarrowestItem = 8;

struct Writer {
    std::mutex logLock;
    bool logOnText = false;
    std::filesystem::path file;  // Empty while closed.

    void OnText(const std::string& text) {
        const std::scoped_lock lock(logLock);
        if (logOnText && !file.empty()) files::Append(file, text + "\n");
    }

    // Spares the look-up of a stack trace's names while nothing is written.
    bool IsWriting() {
        const std::scoped_lock lock(logLock);
        return logOnText && !file.empty();
    }

    void SetFile(std::filesystem::path path) {
        const std::scoped_lock lock(logLock);
        file = std::move(path);
    }
};

// The listener shares the writer, because other threads may still log while the run ends.
struct Subscription {
    std::shared_ptr<Writer> writer = std::make_shared<Writer>();

    Subscription() {
        writer->logOnText = Prefs::GetInt("log_on_text") == 1;
        console::ListenOnAnyThread([writer = writer](const LogMessage& message) {
            if (writer->IsWriting())
                writer->OnText(LogUtility::FormatLine(message.text, message.stackTrace.Text(), message.level));
        });
    }
};

Writer& TheWriter() {
    return *PerRun<Subscription>().writer;
}

std::string Column(std::string_view text, int width) {
    return Format("[ {0}{1}]\t", text, std::string(std::max(width - CharacterCount(text) - 3, 0), ' '));
}

std::string PrintMeter(std::string_view text, int space) {
    return Column(text, std::max(space, CharacterCount(text) + kColumnPadding));
}

std::string PrintItem(std::string_view text, int space) {
    return Column(text, std::max(space, kNarrowestItem));
}

std::string PrintHeader() {
    return PrintMeter("DATE", kDateColumn) + PrintMeter("TIME", kTimeColumn) + PrintMeter("TYPE", kTypeColumn) +
           PrintMeter("STACK TRACE", kStackTraceSpacing) + PrintMeter("MESSAGE", 1);
}

std::string PrintSystemInfo() {
    const platform::DeviceFacts facts = platform::Platform::Get().device->Facts();
    const std::string stars(105, '*');
    std::string text =
        Format("{0}start\nBy: {1}\n{2}\n\n", stars, facts.name, FormatDate(Time::Now(), "%Y年%-m月%-d日  %-H:%-M:%-S"));
    const auto line = [&](std::string_view label, const auto& value) { text += Format("{0}:  {1}\n", label, value); };
    line("操作系统", facts.operatingSystem);
    line("系统内存大小", facts.memoryMegabytes);
    line("设备模型", facts.model);
    line("设备唯一标识符", facts.uniqueId);
    line("处理器数量", facts.processorCount);
    line("处理器类型", facts.processorType);
    line("显卡标识符", facts.graphics.id);
    line("显卡名称", facts.graphics.name);
    line("显卡厂商标识符", facts.graphics.vendorId);
    line("显卡厂商", facts.graphics.vendor);
    line("显卡版本", facts.graphics.version);
    line("显存大小", facts.graphics.memoryMegabytes);
    line("显卡着色器级别", facts.graphics.shaderLevel);
    line("是否支持内置阴影", facts.graphics.supportsShadows ? "True" : "False");
    return text + stars + "end\n\n";
}

}  // namespace

void LogUtility::Initialize() {
    if (!logEnabled()) return;
    Application::Quitting().Subscribe(ApplicationQuit);
    if (!logOnText()) return;
    TheWriter().SetFile(LogFilePath());
    TheWriter().OnText(PrintSystemInfo());
    TheWriter().OnText(PrintHeader());
}

void LogUtility::ApplicationQuit() {
    TheWriter().SetFile({});
}

bool LogUtility::logOnText() {
    return TheWriter().logOnText;
}

void LogUtility::SetLogOnText(bool on) {
    const std::scoped_lock lock(TheWriter().logLock);
    TheWriter().logOnText = on;
}

std::filesystem::path LogUtility::LogFilePath() {
    return files::InDataFolder(FormatDate(Time::Now(), "%Y_%m_%d_%H_%M_%S.log"));
}

void LogUtility::ClearLogCache() {
    files::Remove(LogFilePath());
}

std::string LogUtility::FormatLine(std::string_view message, std::string_view stackTrace, LogLevel type) {
    static constexpr std::array kTypeNames{"Log", "Warning", "Error", "Exception"};
    const std::string trace = ReplaceAll(ReplaceAll(std::string(stackTrace), " ", ""), "\n", " ");
    const DateTime now = Time::Now();
    return PrintItem(FormatDate(now, "%Y/%m/%d"), kDateColumn) + PrintItem(FormatDate(now, "%X"), kTimeColumn) +
           PrintItem(kTypeNames.at(static_cast<std::size_t>(type)), kTypeColumn) +
           PrintItem(FirstCharacters(trace, kStackTraceSpacing - kColumnPadding), kStackTraceSpacing) +
           PrintMeter(message, 0);
}

}  // namespace spades
