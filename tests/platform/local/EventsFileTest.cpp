#include "platform/local/EventsFile.h"
#include "platform/local/LocalServices.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Strings.h"
#include "engine/storage/Json.h"
#include "platform/services/Services.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace test {
namespace {

using namespace engine;
using namespace platform;
namespace fs = std::filesystem;

using EventsFileTest = EngineTest;

// A log left by an earlier run is added to only if its last line is whole JSON. It is judged by its end alone: the
// early part of the large ones is blanks, and they are far larger than a stored file may be read whole.
TEST_F(EventsFileTest, ALogWhoseLastLineIsNotWholeJsonIsSetAside) {
    struct Case {
        // Of something else before the content.
        std::uintmax_t junk;
        std::string content;
        // Empty when the log is kept.
        std::string why;
    };
    constexpr std::uintmax_t kLarge = std::uintmax_t{64} << 20;
    const Case cases[] = {
        {0, "", ""},
        {0, "{\"name\":\"a\"}\n{\"name\":\"b\",\"parameters\":{}}\n", ""},
        {kLarge, "\n{\"name\":\"a\"}\n", ""},
        {0, "{\"name\":\"a\"}\n{\"name\":\"b\",\"para", "its last line is cut short"},
        {0, "{\"name\":\"a\"}", "its last line is cut short"},
        {kLarge, "\n{\"name\":\"a\"}\n{\"na", "its last line is cut short"},
        {0, "{\"name\":\"a\"}\nname=b\n", "its last line is not JSON"},
        {0, "{\"name\":\"a\"}\n\n", "its last line is not JSON"},
        {kLarge, "\n", Format("its last line is longer than {0} bytes", EventsFile::kCap)},
    };
    const fs::path log = data.Path() / "events.jsonl";
    for (const auto& [junk, content, why] : cases) {
        SCOPED_TRACE(content);
        Restart();
        fs::remove(data.Path() / "events.jsonl.bad");
        data.Write("events.jsonl", "");
        if (junk > 0) fs::resize_file(log, junk);
        std::ofstream(log, std::ios::app | std::ios::binary) << content;
        const std::uintmax_t size = fs::file_size(log);

        Services::Get().analytics->LogEvent("next", {});
        Services::Get().analytics->LogEvent("last", {});
        const std::vector<std::string> lines = Split(data.Read("events.jsonl"), "\n");
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(Json::Parse(lines.rbegin()[2]).At("name").AsText(), "next");
        EXPECT_EQ(Json::Parse(lines.rbegin()[1]).At("name").AsText(), "last");
        EXPECT_EQ(lines.back(), "");
        if (why.empty()) {
            EXPECT_FALSE(fs::exists(data.Path() / "events.jsonl.bad"));
            // A large one loses its older part, as at any time.
            EXPECT_LE(fs::file_size(log), EventsFile::kCap);
            const std::string lastKept = content.empty() ? "" : Split(content, "\n").rbegin()[1];
            EXPECT_EQ(lines.size() > 3 ? lines.rbegin()[3] : "", lastKept);
            continue;
        }
        EXPECT_EQ(TakeLog("events.jsonl cannot be read: " + why), 1);
        EXPECT_EQ(fs::file_size(data.Path() / "events.jsonl.bad"), size);
        EXPECT_EQ(lines.size(), 3u);
    }
}

// On a full disk a line is taken back whole, and the next run adds to the log as before.
TEST_F(EventsFileTest, ALineThatDoesNotFitIsTakenBack) {
    Services::Get().analytics->LogEvent("first", {});
    const std::string before = data.Read("events.jsonl");
    {
        const FullDisk full(SIG_IGN, before.size() + 10);
        Services::Get().analytics->LogEvent("second", {{"p", std::string(100, 'x')}});
    }
    EXPECT_EQ(TakeLog("The event is not recorded"), 1);
    EXPECT_EQ(data.Read("events.jsonl"), before);

    Restart();
    Services::Get().analytics->LogEvent("third", {});
    EXPECT_EQ(Split(data.Read("events.jsonl"), "\n").size(), 3u);
}

}  // namespace
}  // namespace test
