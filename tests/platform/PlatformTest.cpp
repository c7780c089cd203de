#include "platform/Platform.h"

#include <cstdlib>

#include "platform/desktop/DesktopMailer.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace platform;
using PlatformTest = EngineTest;

TEST(Locale, ReadsTheUsualNames) {
    const std::array<std::string, 3> cases[] = {
        {"de_DE.UTF-8", "de", "DE"},
        {"et_EE@euro", "et", "EE"},
        {"zh-Hant-TW", "zh", "TW"},
        {"fr", "fr", ""},
        {"C.UTF-8", "en", ""},
        {"POSIX", "en", ""},
        {"", "en", ""},
    };
    for (const auto& [name, language, country] : cases) {
        EXPECT_EQ(Locale::Parse(name).language, language) << name;
        EXPECT_EQ(Locale::Parse(name).country, country) << name;
    }
}

TEST_F(PlatformTest, AnEmptyAddressIsSkipped) {
    Platform& platform = Platform::Get();
    EXPECT_FALSE(platform.browser->Open(""));
    EXPECT_FALSE(platform.mailer->Compose({{""}, "Subject"}));
    EXPECT_TRUE(platform.journal.Take().empty());
    EXPECT_EQ(TakeLog("no address"), 2);
}

TEST_F(PlatformTest, TheDesktopMailerPassesTextsUntouchedAndReportsFailure) {
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", data.Path().c_str(), 1);
    const Mail mail{{"help@example.org"}, "$(id); 'x'", "two\nlines", "/a b.jpg"};
    const auto composeWith = [&](const std::string& script) {
        std::filesystem::permissions(data.Write("xdg-email", "#!/bin/sh\n" + script),
                                     std::filesystem::perms::owner_all);
        return DesktopMailer().Compose(mail);
    };

    EXPECT_FALSE(DesktopMailer().Compose(mail));
    EXPECT_FALSE(composeWith("exit 3"));
    EXPECT_TRUE(composeWith(R"(printf '[%s]' "$@" > "$0.got")"));
    EXPECT_EQ(data.Read("xdg-email.got"),
              "[--utf8][--subject][$(id); 'x'][--body][two\nlines][--attach][/a b.jpg][help@example.org]");
    EXPECT_EQ(TakeLog("No mail program"), 2);
    setenv("PATH", searchPath.c_str(), 1);
}

}  // namespace
}  // namespace test
