/*
 * Checks the building blocks the rest of the engine leans on: handles that notice the death of
 * their object, events whose listeners misbehave, easing curves, dates, and the markup language
 * with its includes, loops and sums.
 */
#include <gmock/gmock.h>

#include "engine/core/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/Markup.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using CoreTest = test::EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(CoreTest, HandleStaysStaleWhenItsSlotIsReused) {
    Handle<Object> stale;
    {
        Object first;
        stale = first;
        EXPECT_TRUE(stale);
    }
    // The new object may take over the slot of the dead one, yet the old handle must not point to
    // it. A handle that was never set is empty, but not stale.
    Object second;
    EXPECT_FALSE(stale);
    EXPECT_TRUE(stale.IsStale());
    EXPECT_FALSE(Handle<Object>().IsStale());
    EXPECT_THROW(*stale, std::logic_error);
}

TEST_F(CoreTest, EventSurvivesListenersThatThrowUnsubscribeOrDie) {
    Event<int> event;
    Object leaver;
    auto mortal = std::make_unique<Object>();
    std::vector<int> heard;
    // This listener runs first and upsets the round in three ways: it removes the second listener,
    // destroys the owner of the third and throws. The first two must take effect within the same
    // call, and the exception must not keep the last listener from its value.
    event.Subscribe([&](int) {
        event.Unsubscribe(leaver);
        mortal.reset();
        throw std::runtime_error("deaf");
    });
    event.Subscribe(leaver, [&](int) { heard.push_back(-1); });
    event.Subscribe(*mortal, [&](int) { heard.push_back(-2); });
    event.Subscribe([&](int value) { heard.push_back(value); });

    event(7);
    EXPECT_THAT(heard, ElementsAre(7));
    // The exception goes to the log instead of to the caller of the event.
    EXPECT_EQ(TakeLog("deaf"), 1);
}

TEST_F(CoreTest, EasesFollowTheirCurves) {
    // The values follow from the usual formulas: InCubic gives 0.5 cubed = 0.125, and OutCirc at
    // 0.2 gives the root of 1 - 0.64, which is 0.6. OutBack goes past 1 before it settles.
    const std::tuple<const char*, float, float> cases[] = {
        {"OutQuad", 0.5f, 0.75f},       {"InCubic", 0.5f, 0.125f}, {"InOutQuad", 0.75f, 0.875f},
        {"OutBack", 0.5f, 1.0877f},     {"OutCirc", 0.2f, 0.6f},   {"OutBounce", 0.5f, 0.765625f},
        {"OutBounce", 0.95f, 0.98453f}, {"InExpo", 0.9f, 0.5f},
    };
    for (const auto& [name, t, expected] : cases) EXPECT_NEAR(ApplyEase(*ParseEase(name), t), expected, 1e-3) << name;
}

TEST_F(CoreTest, DatesRoundTripAndRejectWhatIsNoDate) {
    constexpr std::string_view kPattern = "%m/%d/%Y %H:%M:%S";
    // Moves the clock off its starting second, so the text shows that time has passed.
    StepSeconds(2);
    EXPECT_EQ(FormatDate(Time::Now(), kPattern), "01/31/2027 10:00:02");
    EXPECT_EQ(ParseDate("01/31/2027 10:00:02", kPattern), Time::Now());
    // The rows include a day that February lacks, a date without its time, and a valid date with a
    // letter left over at the end.
    for (const char* text : {"", "02/30/2027 10:00:00", "01/31/2027", "01/31/2027 10:00:02x"}) {
        EXPECT_FALSE(ParseDate(text, kPattern)) << text;
    }
}

TEST_F(CoreTest, MarkupRepeatsIncludesAndCalculates) {
    assets.Write("Box.xml", R"(<Fragment><Default name="w" value="5"/><Box v="${w}"><Slot/></Box></Fragment>)");
    // For i = 1 the width is -(1 + 1) * 10 = -20, and the item inside the include takes the place
    // of the slot. The second loop splits its pairs into a and b, and the condition keeps only y.
    // The last include passes no width, so the default 5 holds and the box stays without children.
    const MarkupElement root = ParseMarkup(R"(<Root>
        <Repeat var="i" from="1" to="2"><Include src="Box" w="${=-(i + 1) * 10}"><Item v="${i}"/></Include></Repeat>
        <Repeat var="a,b" in="x,1 | y,2"><If test="${b}" is="2"><Row v="${a}"/></If></Repeat>
        <Include src="Box"/></Root>)",
                                           "text");
    std::vector<std::string> seen;
    seen.reserve(root.children.size());
    for (const MarkupElement& child : root.children) {
        seen.push_back(child.Require("v") + (child.children.empty() ? "" : '/' + child.children[0].Require("v")));
    }
    EXPECT_THAT(seen, ElementsAre("-20/1", "-30/2", "y", "5"));
}

TEST_F(CoreTest, MarkupFaultsNameFileAndLine) {
    // The file includes itself, so reading it without a check would never end.
    assets.Write("Loop.xml", R"(<Include src="Loop"/>)");
    for (const char* body : {R"(<A v="${nobody}"/>)", R"(<A v="${=1 +}"/>)", R"(<Include src="Nowhere"/>)",
                             R"(<Include src="Loop"/>)", "<A v=1/>"}) {
        EXPECT_THAT([&] { ParseMarkup(Format("<Root>\n{0}</Root>", body), "Bad.xml"); },
                    testing::ThrowsMessage<AssetError>(HasSubstr("Bad.xml:2")))
            << body;
    }
}

}  // namespace
}  // namespace engine
