/*
 * Opens, preloads and closes screens through the UI manager and the back key, and checks which of
 * them are active and which are on the view controller's stack. The constructor first writes the
 * configuration, which maps module names to templates, and creates the tagged canvas the screens
 * are loaded for. Open and StackAfterBack then let enough time pass for the fades to end before a
 * test looks at the result.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIView.h"
#include "framework/GameHooks.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct TestScreen : UIModuleBase {
    void OpenModuleView(int value) override { info = value; }
    // A screen that refuses does nothing here, so it stays open and on the stack.
    void CloseThisView() override {
        if (!refuses) CloseModuleViewAnime();
    }
    int info = 0;
    bool refuses = false;
};
REGISTER_COMPONENT(TestScreen);

class UIManagerTest : public test::EngineTest {
protected:
    UIManagerTest() {
        // Several names share the template Plain. Gone is not written anywhere, so names that lead
        // to it have no template of their own, and Widgets is written by the one test that opens
        // it.
        assets.Write("Configurations/AssetPathConfiguration.json", R"({"AssetPathConfiguration": [
            {"AssetName": "Dialog", "AssetPath": "Animated"}, {"AssetName": "QuitGameModule", "AssetPath": "Plain"},
            {"AssetName": "BidModule", "AssetPath": "Plain"}, {"AssetName": "BidModule_NewTheme", "AssetPath": "Gone"},
            {"AssetName": "Dialog_NewTheme", "AssetPath": "Plain"}, {"AssetName": "Lost", "AssetPath": "Gone"},
            {"AssetName": "Widgets", "AssetPath": "Widgets"}]})");
        assets.Write("Plain.xml", R"(<Node name="Plain"><TestScreen/></Node>)");
        // Later# is active in the template but named as hidden, whereas Never# lies under a node
        // that the template itself makes inactive. The lookup of widgets treats the two
        // differently.
        assets.Write("Animated.xml", R"(<Node name="Animated"><TestScreen myUIView="." hidden="Later#"/>
            <UIView><Show><Fade time="0.1"/></Show><Hide><Fade time="0.1"/></Hide></UIView>
            <Node name="Seat1#"><Node name="Star*"/></Node><Node name="Later#"/>
            <Node name="Off" active="false"><Node name="Never#"/></Node></Node>)");
        Node::Create("canvas")->SetTag("UICanvas");
        UIViewController::Instance();
    }

    Handle<TestScreen> Open(const std::string& name, int info = UIManager::kNoInfo) {
        ui.LoadModule(name, CanvasType::UICanvas, info);
        // The fades last 0.1 seconds, so 0.3 is enough for a screen to be fully shown.
        StepSeconds(0.3f);
        return ui.FindModule<TestScreen>(name);
    }
    static std::vector<std::string> Stack() { return UIViewController::Instance()->StackedNames(); }
    static std::vector<std::string> StackAfterBack() {
        Input::PostKey(Key::Back);
        StepSeconds(0.3f);
        return Stack();
    }

    UIManager& ui = UIManager::GetInstance();
};

TEST_F(UIManagerTest, TheBackKeyClosesTheTopScreenAndThenOffersToQuit) {
    const auto main = Open("BidModule", 7);
    const auto dialog = Open("Dialog");
    Open("QuitGameModule");
    EXPECT_EQ(main->info, 7);
    EXPECT_TRUE(dialog->myUIView->IsVisible());
    // BidModule was opened first but is not on the stack, so the back key does not close it. Once
    // the stack is empty, the key opens QuitGameModule instead.
    EXPECT_THAT(Stack(), ElementsAre("Dialog", "QuitGameModule"));

    EXPECT_THAT(StackAfterBack(), ElementsAre("Dialog"));
    EXPECT_THAT(StackAfterBack(), IsEmpty());
    EXPECT_FALSE(dialog->GetNode().IsActive());
    EXPECT_TRUE(main->GetNode().IsActive());
    EXPECT_THAT(StackAfterBack(), ElementsAre("QuitGameModule"));

    // Reopening gives the same screen again rather than a second copy, and moves it behind its two
    // siblings in order, to index 2, so that it is drawn over them.
    EXPECT_EQ(Open("Dialog"), dialog);
    EXPECT_EQ(dialog->GetNode().SiblingIndex(), 2);
}

TEST_F(UIManagerTest, TheBackKeyCanBeRefusedOrLocked) {
    // With nothing on the stack the back key would offer to quit, but not while a tutorial runs.
    GameHooks::Get().isTutorialRunning = [] { return true; };
    EXPECT_THAT(StackAfterBack(), IsEmpty());

    const auto dialog = Open("Dialog");
    const auto controller = UIViewController::Instance();
    // Each flag is cleared again before the next is set, so each one is shown to hold the dialog
    // open by itself.
    for (bool* lock : {&dialog->refuses, &controller->roundEndAnimePlaying}) {
        *lock = true;
        EXPECT_THAT(StackAfterBack(), ElementsAre("Dialog"));
        *lock = false;
    }
    controller->SetDisableEscape(true);
    EXPECT_THAT(StackAfterBack(), ElementsAre("Dialog"));
    controller->SetDisableEscape(false);
    // Once the locks are lifted the same key closes the dialog, which shows that the locks had
    // kept it open.
    EXPECT_THAT(StackAfterBack(), IsEmpty());
}

TEST_F(UIManagerTest, AScreenClosedAsSoonAsItOpenedStaysClosed) {
    ui.LoadModule("Dialog", CanvasType::UICanvas);
    // No frame runs between the two calls, so the closing meets a show animation that has not
    // finished. The animation must not bring the screen back afterwards.
    ui.CloseModule("Dialog");
    StepSeconds(0.3f);
    EXPECT_FALSE(ui.FindModule("Dialog")->GetNode().IsActive());
}

TEST_F(UIManagerTest, APreloadedScreenKnowsTheWidgetsThatAreActiveInItsTemplate) {
    ui.PreLoadModule("Dialog", CanvasType::UICanvas);
    const auto dialog = ui.FindModule("Dialog");
    EXPECT_FALSE(dialog->GetNode().IsActive());
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(dialog->FindWidget("Star*")->Parent()->Name(), "Seat1#");
    EXPECT_FALSE(dialog->FindWidget("Later#")->IsActive());
    EXPECT_THAT([&] { dialog->FindWidget("Never#"); }, ThrowsMessage<std::exception>(HasSubstr("inactive")));
    // The argument is put into the name, so this finds Seat1#, and it is the request for its text
    // that throws.
    EXPECT_THAT([&] { dialog->FindWidget("Seat{0}#", 1)->Text(); },
                ThrowsMessage<std::exception>(HasSubstr("Seat1#' has no engine::Text")));
}

TEST_F(UIManagerTest, AWholeImageIsARawOneAndAScrollIndicatorAScrollbar) {
    assets.Write("Widgets.xml", R"(<Node name="Widgets"><TestScreen/>
        <Node name="Photo#"><Image/></Node><Node name="Frame#"><Image type="sliced"/></Node>
        <Node name="Outer"><ScrollRect content="Pane"/><Node name="Pane">
          <Node name="List#"><ScrollRect content="Rows" indicator="Bar#"/><Node name="Rows"/>
            <Node name="Rail"><Node name="Bar#"/></Node></Node></Node></Node></Node>)");
    const auto screen = Open("Widgets");
    EXPECT_EQ(screen->FindWidget("Photo#")->RawImage(), screen->FindWidget("Photo#")->GetNode().Get<Image>());
    EXPECT_FALSE(screen->FindWidget("Frame#")->RawImage());
    EXPECT_FALSE(screen->FindWidget("List#")->RawImage());
    // The indicator leads back to the scroll rect that names it, past the Rail between them, and
    // not to the outer one, which also encloses it.
    EXPECT_EQ(screen->FindWidget("Bar#")->Scrollbar(), screen->FindWidget("List#")->GetNode().Get<ScrollRect>());
    EXPECT_FALSE(screen->FindWidget("List#")->Scrollbar());
}

TEST_F(UIManagerTest, AnUnknownOrMissingTemplateOpensNothing) {
    // Unknown has no entry in the configuration and throws, while Lost has an entry without a
    // template, which is logged and gives an empty handle.
    EXPECT_THROW(Open("Unknown"), std::out_of_range);
    EXPECT_FALSE(Open("Lost"));
    EXPECT_EQ(TakeLog("Lost不存在"), 1);
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(UIManagerTest, TheAlternativeSetBorrowsPlainTemplatesUnderItsOwnNames) {
    GameHooks::Get().decorateModuleName = [](const std::string& name) { return name + "_NewTheme"; };
    GameHooks::Get().isAlternativeScreenSet = [] { return true; };
    // The entry for BidModule_NewTheme leads to a missing template, so the one of BidModule is
    // used, but the node keeps the decorated name. QuitGameModule_NewTheme has no entry at all and
    // is handled likewise.
    EXPECT_EQ(Open("BidModule")->GetNode().Name(), "BidModule_NewTheme");
    // Dialog_NewTheme has a template of its own, Plain, which sets no view. A view here would mean
    // that Animated had been loaded.
    EXPECT_FALSE(Open("Dialog")->myUIView);
    Open("QuitGameModule");
    EXPECT_THAT(Stack(), ElementsAre("Dialog_NewTheme", "QuitGameModule_NewTheme"));
    ui.CloseModule("QuitGameModule_NewTheme");
    EXPECT_THAT(Stack(), ElementsAre("Dialog_NewTheme"));
}

}  // namespace
}  // namespace spades
