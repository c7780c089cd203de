/*
 * Checks how locale names and file paths are converted, and how opening a page and composing a
 * mail deal with missing addresses and failing programs. The requests made through the platform
 * object are read back from its journal. The desktop mailer instead starts a real process, a shell
 * script that the test writes into its data folder and finds through PATH.
 */
#include "platform/Platform.h"

#include <cstdlib>

#include "platform/desktop/DesktopMailer.h"
#include "support/EngineTest.h"

namespace test {
namespace {

using namespace platform;
using PlatformTest = EngineTest;

TEST(Locale, ReadsTheUsualNames) {
    // The encoding and the part after @ are dropped, and so is the script in zh-Hant-TW. Names
    // without a language fall back to English with no country.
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

// A page needs an address, but a mail without one is left for the user to address.
TEST_F(PlatformTest, AnEmptyAddressSkipsThePageButNotTheMail) {
    Platform& platform = Platform::Get();
    EXPECT_FALSE(platform.browser->Open(""));
    EXPECT_EQ(TakeLog("no address"), 1);
    EXPECT_TRUE(platform.mailer->Compose({{"", ""}, "Subject"}));
    const std::vector<Journal::Entry> reported = platform.journal.Take();
    // One entry means that the refused page left none in the journal.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].kind, "mail");
    EXPECT_EQ(reported[0].details.at("to"), "");
}

TEST(FileUrl, IsAbsoluteAndEscapesWhatAnAddressCannotHold) {
    // Slashes stay as they are, other bytes are escaped one by one, so an accented letter of two
    // bytes becomes two escapes, and /opt/.. is resolved away.
    const std::array<std::string, 2> cases[] = {
        {"/usr/share/spades/Pages/Privacy.html", "file:///usr/share/spades/Pages/Privacy.html"},
        {"/a b/%#?;&+/x~y_z-1.html", "file:///a%20b/%25%23%3F%3B%26%2B/x~y_z-1.html"},
        {"/opt/../home/\xc3\xa9t\xc3\xa9.html", "file:///home/%C3%A9t%C3%A9.html"},
    };
    for (const auto& [path, url] : cases) EXPECT_EQ(FileUrl(path), url) << path;
    EXPECT_EQ(FileUrl("page.html"), FileUrl(std::filesystem::current_path() / "page.html"));
}

TEST_F(PlatformTest, TheDesktopMailerPassesTextsUntouchedAndReportsFailure) {
    // The value is copied, because setenv may change the text that getenv points to.
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", data.Path().c_str(), 1);
    const Mail mail{{"help@example.org"}, "$(id); 'x'", "two\nlines", "/a b.jpg"};
    const auto composeWith = [&](const std::string& script) {
        std::filesystem::permissions(data.Write("xdg-email", "#!/bin/sh\n" + script),
                                     std::filesystem::perms::owner_all);
        return DesktopMailer().Compose(mail);
    };

    // PATH now holds just the data folder, which has no xdg-email yet, so there is no program to
    // start.
    EXPECT_FALSE(DesktopMailer().Compose(mail));
    EXPECT_FALSE(composeWith("exit 3"));
    // The brackets show where each argument begins and ends. The $(id) and the quotes must arrive
    // as plain text, not be interpreted by a shell.
    EXPECT_TRUE(composeWith(R"(printf '[%s]' "$@" > "$0.got")"));
    EXPECT_EQ(data.Read("xdg-email.got"),
              "[--utf8][--subject][$(id); 'x'][--body][two\nlines][--attach][/a b.jpg][help@example.org]");
    // Without an address the mail program asks for one.
    EXPECT_TRUE(DesktopMailer().Compose({{}, "Support", "", "/b.jpg"}));
    EXPECT_EQ(data.Read("xdg-email.got"), "[--utf8][--subject][Support][--attach][/b.jpg]");
    // The missing program and the script that exits with 3 are both logged this way.
    EXPECT_EQ(TakeLog("No mail program"), 2);
    setenv("PATH", searchPath.c_str(), 1);
}

}  // namespace
}  // namespace test
