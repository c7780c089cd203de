// A tour of both screen sets in every language. GameTest itself fails on a missing key or sprite.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/l10n/LanguageService.h"
#include "framework/storage/PlayPrefConstant.h"
#include "framework/storage/VersionManager.h"
#include "framework/ui/UIManager.h"
#include "platform/Platform.h"
#include "platform/local/LocalGallery.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/TitleManager.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/TipsManager.h"
#include "services/ads/ADClient.h"
#include "services/experiments/GameThemeStrategy.h"
#include "services/experiments/ShuffleStrategy.h"
#include "support/TableTest.h"

namespace spades {
namespace {

// Of the active nodes, whether or not they are scrolled into view or faded in.
void VisitTexts(const std::function<void(Text&)>& visit) {
    // A node's graphic may be something other than a text, in which case the cast gives null and
    // the node is passed over.
    drive::VisitActive(scene::Root(), [&](Node& node) {
        auto* text = dynamic_cast<Text*>(node.InRole(Role::Graphic));
        if (text && text->IsEnabled()) visit(*text);
    });
}

class LanguageTourTest : public test::TableTest, public testing::WithParamInterface<int> {
protected:
    // Faults are reported when the fixture is destroyed, which still counts for the running test.
    // A tour therefore goes on past the first bad text and lists what it found at the end.
    ~LanguageTourTest() override {
        for (const std::string& fault : faults_) ADD_FAILURE() << fault;
    }

    // Starts each part of the tour from a fresh install.
    void Install() {
        // The game stops before its folder is emptied, and the language is set last so that the
        // emptying cannot take it away. The first call comes before any game has started, so Quit
        // has to cope with that.
        Quit();
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        EditPrefs([] { Prefs::SetInt(PlayPrefConstant::CurrentLanguage, GetParam()); });
    }

    // Path and text together make the entry, so a text seen on many visits to a screen is reported
    // once, while another text at the same node gets its own entry.
    void Check() {
        VisitTexts([this](Text& text) {
            if (text.Overflows()) faults_.insert(Format("overflow {0}: {1}", text.GetNode().Path(), text.Get()));
            if (text.HasMissingGlyphs()) faults_.insert(Format("glyph {0}: {1}", text.GetNode().Path(), text.Get()));
        });
    }

    // Waits for the screen to settle, then checks its texts and takes a picture named by language,
    // screen set and name. A wrong language ends only this call, without check or picture, and the
    // tour goes on.
    void Look(std::string_view name, float after = 0.7f) {
        StepSeconds(after);
        ASSERT_EQ(LanguageService::Instance().CurrentLanguage(), GetParam());
        Check();
        Shot(Format("{0}-{1}{2}", LanguageService::GetLanguageName(GetParam()), IsAlt() ? "alt-" : "", name));
    }

    // For the texts of outcomes that the tour does not bring about.
    void TryOn(std::string_view widget, std::initializer_list<const char*> keys) {
        // Puts each text into the widget in turn and checks it at once, without letting a frame
        // pass in which the game could write its own text back. The 12 fills a placeholder where
        // the translation has one. The last text stays in the widget.
        AwaitShown(widget);
        for (const char* key : keys) {
            Find(widget)->Get<Text>()->Set(Tr(key, 12));
            Check();
        }
    }

    void Visit(std::string_view button, std::string_view name) {
        Tap(button);
        Look(name);
    }

    void Leave() {
        Back();
        StepSeconds(0.7f);
    }

    // Loads the screen directly instead of through its button, for screens that are hard to reach
    // in play. The caller has to close it.
    void Glance(const char* screen, float after = 0.7f) {
        UIManager::GetInstance().LoadModule(screen, CanvasType::UICanvas);
        Look(screen, after);
    }

    // Through an animation, whose texts come and go.
    void WatchUntil(std::string_view tappable) {
        // The condition itself advances 15 frames and checks the texts each time it is asked, so
        // passing texts are sampled until the widget can be tapped.
        RunUntil(
            [&] {
                Step(15);
                Check();
                return IsTappable(tappable);
            },
            10, tappable);
    }

    void EachMode(std::string_view slider, std::string_view name) {
        // One tap in each third of the 1080 wide screen, at the slider's own height, selects the
        // three modes in turn.
        for (const float x : {240.f, 540.f, 840.f}) {
            Game().Tap({x, AwaitTappable(slider).y});
            Look(name);
        }
    }

    bool IsAlt() const { return options.alternativeScreens; }
    // The name under which the set being toured loads this screen. Use it wherever both sets have
    // their own version.
    static std::string Named(const char* screen) { return GameThemeStrategy::GetModuleStr(screen); }

    void TourTutorial();
    void TourTips();
    void TourReDeal();
    void TourBidding();
    void TourSharedMenus();
    void TourStandardMenus();
    void TourAlternativeMenus();
    void TourGoals(int phase);
    void TourAdverts();
    void TourRoundEnd(GameMode mode, int points);
    void TourCollection(int missingFaces);
    void TourWhatBothSetsHave();

    // Stands apart from the data folder, so Install does not empty it.
    test::TempFolder pictures;

private:
    std::set<std::string> faults_;
};

// Starts without any preset, because only a fresh install asks whether to take the tutorial. The
// two later pages are loaded directly rather than played up to.
void LanguageTourTest::TourTutorial() {
    Install();
    Start();
    AwaitTappable("YesBtn#");
    Look("entrance");
    Tap("YesBtn#");
    AwaitShown(Named("PlayGuideModule_Target"));
    Look("target", 2);
    Glance("PlayGuideModule_GameEnd", 2);
    Glance("PlayGuideModule_TutorialComplete", 2);
}

void LanguageTourTest::TourTips() {
    GuideManager::Get().shouldShowTipGuide = true;
    // Relies on the tip types running without gaps from 0 to PartnerFirstNilBusted. A type added
    // after that one would not be toured.
    for (int tip = 0; tip <= static_cast<int>(GuideTipType::PartnerFirstNilBusted); ++tip) {
        GuideManager::ShowPlayGuide_Tip(static_cast<GuideTipType>(tip), "100");
        AwaitTappable(Named("PlayGuideModule_Tip") + "/BGBtn#");
        Look("lesson");
        Leave();
    }

    // These tips vanish by themselves, so the look comes after 0.4 seconds instead of the usual
    // 0.7. They also share one object name, so each must be gone before the next is shown, or the
    // wait would find the old one.
    const auto read = [this] {
        AwaitShown(TipsManager::GetObjName(), 1);
        Look("tip", 0.4f);
        AwaitGone(TipsManager::GetObjName());
    };
    // A tip left over from the bidding would otherwise be taken for the first one below.
    AwaitGone(TipsManager::GetObjName());
    for (const char* key : {"ButtonUnavailable", "BidTips", "CardPlayingHint", "SandbagHint", "SandbagPenaltyHint1",
                            "SandbagPenaltyHint2", "Noads", "ADTips"}) {
        TipsManager::Instance()->ShowNormalTips(0.5f, key, "8");
        read();
    }
    for (const char* key : {"UnlegalClickTips", "UnlegalSpadeTips"}) {
        TipsManager::Instance()->ShowCardSuitTips(0.5f, key);
        read();
    }
    for (const char* key : {"NilBustContent2", "NilBustContent3", "OpponentBustHint"}) {
        TipsManager::Instance()->ShowNilBurstTips(0.5f, key, "200");
        read();
    }
    // This tip has an object name of its own, so the helper above cannot wait for it.
    TipsManager::Instance()->ShowSpadesBrokenTips(0.5f);
    Look("spades-broken", 0.4f);
    AwaitGone("TipsTextObj_SpadesBroken");
}

void LanguageTourTest::TourReDeal() {
    Install();
    StartGame({.newBanner = false, .firstSeat = 0});
    ShuffleStrategy::Get().isShuffleADUser = true;
    AwaitTappable("ShuffleAdBtn#");
    Look("re-deal");
}

void LanguageTourTest::TourBidding() {
    Install();
    // The rules and the first version are stored before the start. With blind nil allowed the game
    // asks its question before it shows the bid board.
    Preset({.rules = {{kBlindNil, kBagPenalty}}, .firstSeat = 1});
    // Early players have the rules' explanations.
    EditPrefs([] { VersionManager::SetFirstLoginVersion(10599); });
    Start();
    AwaitTappable("IfBlindNil#/No#");
    Look("blind-nil");
    AwaitBidBoard();
    Visit("BidBoard#/0#", "bid");
    Visit("BidTipButton#", "bid-help");
    Game().Tap({1, 1});
    // The pointer that the tutorial keeps for a guided bid.
    GuideManager::SetStep(GuideManager::kTarget);
    Glance("PlayGuideModule");
    Leave();
    Bid();
    AwaitTurn();
    Look("table");
}

void LanguageTourTest::TourSharedMenus() {
    for (const char* screen : {"RuleIntroductionModule", "BasicRulesModule", "TerminologyModule", "QuitGameModule",
                               "NewGameModule", "RuleAttentionModule"}) {
        Glance(screen);
        Leave();
    }
    Glance("RateDialog", 3);
    Visit("Stars/Star2", "feedback");
    Leave();
}

void LanguageTourTest::TourStandardMenus() {
    Visit("SettingBtn#", "settings");
    // Speed# is pressed a second time so that the label it turns to next is checked as well.
    for (const char* setting : {"Speed#", "Sound#", "Speed#"}) Visit(setting, "settings");
    Visit("Language#", "languages");
    Leave();
    Visit("SettingModule/Profile#", "profile");
    Visit("SUnButton#", "profile");
    Visit("RankButton#", "tiers");
    Tap("RankView/Close");
    Visit("HeadButton", "avatars");
    Leave();
    Leave();
    Glance("BagPenaltyModule");
    Leave();

    Visit("GameModeButton#", "game-mode");
    Visit("RulerInfoBtn#", "rule-info");
    // Puts the explanations away again, so the modes are looked at in the plain layout.
    Tap("RulerInfoBtn#");
    EachMode("GameModeModule/Mode#", "game-mode");
}

void LanguageTourTest::TourAlternativeMenus() {
    TitleManager::SetHasUnlockTitleIndex(100);
    Visit("GameModeButton#", "game-mode");
    Leave();
    Visit("SettingBtn#", "settings");
    Visit("Profile#", "profile");
    EachMode("RankModule_NewTheme/Mode#", "profile");
    Visit("TitleButton#", "titles");
    Tap("TitleView/Close");
    Visit("RankButton#", "tiers");
    Tap("RankView/Close");
    Visit("HeadButton", "avatars");
    Leave();
    for (int tab = 0; tab < 3; ++tab) {
        Visit(Format("Theme{0}#", tab), "chooser");
        Leave();
    }
    // The loop closed this tab again, and the button for the player's own background is on it.
    Tap("Theme2#");
    Visit("CustomBgBtn", "gallery-empty");
    // A text file under a picture's name must be refused with a message on the screen. The line it
    // leaves in the log is expected, so it is taken out.
    Game().Drop(assets.Write("text.png", "no picture"));
    Look("gallery-refusal");
    TakeLog("is not a picture");
    // The smallest of real pictures is enough to reach the crop page.
    Game().Drop(assets.Write("good.png", Picture(2, 2).EncodePng()));
    AwaitTappable("CropConfirm");
    Look("crop");
    Tap("CropConfirm");
    // The gallery has to be gone first, or the Back that follows could go to it instead of the
    // chooser.
    AwaitGone("GalleryCanvas");
    Leave();
    Game().Wheel({540, 960}, -3);
    EachMode("GameModeSlider#", "rules");
}

// Phase 1 shows achievements that have reached their target but are not yet completed, and phase 2
// shows them after one completion. Both saves are written between Install and StartGame, so that
// the game finds them when it loads.
void LanguageTourTest::TourGoals(int phase) {
    Install();
    DailyTaskInfo day;
    // Puts one task of each type in the list. The types count from 1 and OpponentBurstBid has to
    // stay the last.
    for (int type = 1; type <= static_cast<int>(DailyTaskType::OpponentBurstBid); ++type) {
        day.dailyBeanList.push_back(DailyTaskManager::CreateDailyTaskBean(static_cast<DailyTaskType>(type)));
    }
    data.Write("DailyTaskSaveInfo.json", WriteJson(day));
    AchievementInfo achievements;
    achievements.InitAllAchievementItem();
    for (AchievementBean& item : achievements.achievementList) {
        if (phase > 1) item.OnComplete();
        // Set after OnComplete, so that the progress meets the target the item has by then.
        item.curProgress = item.GetTarget();
    }
    data.Write("AchievementInfo.json", WriteJson(achievements));
    StartGame();
    AwaitBidBoard();
    Visit("GoalBtn#", "achievements");
    Visit("DailyTaskBtn#", "tasks");
    Leave();
}

// Needs a running game and starts none. The video is left open at the end, which is harmless as
// long as the next part begins with Install.
void LanguageTourTest::TourAdverts() {
    ADClient::Instance()->TryShowInterstitalAD();
    AwaitTappable("AdvertContinue");
    Look("interstitial");
    Tap("AdvertContinue");
    AwaitGone("AdvertInterstitial");
    ADClient::Instance()->TryShowRewardVideo();
    AwaitShown("AdvertVideo");
    Look("video");
    AwaitShown("AdvertVideo/Earned");
    // No delay here: the wait above has already caught the moment at which the reward is earned.
    Look("video-earned", 0);
}

// With one face missing the award completes the set.
void LanguageTourTest::TourCollection(int missingFaces) {
    Install();
    CollectCardFaceInfo collection{.curCollectIndex = kHalloweenSet, .hasShownGuideDialog = true};
    for (const int set : kCollectSets) {
        std::vector<std::string> faces = AllFaceNames();
        // Keeps the first names of the full list, so missingFaces = 1 leaves every set a single
        // face short.
        faces.resize(kFacesPerSet - missingFaces);
        collection.collectCardFaceList.push_back({set, faces});
    }
    data.Write("CollectCardFaceInfo.json", WriteJson(collection));
    DailyTaskBean task = DailyTaskManager::CreateDailyTaskBean(DailyTaskType::Take10Tricks);
    // One trick short of the target. The ace of spades rigged below cannot lose its trick, so the
    // round is sure to complete the task and bring the award.
    task.curProgress = task.target - 1;
    data.Write("DailyTaskSaveInfo.json", WriteJson(DailyTaskInfo{{task}}));
    EditPrefs([] {
        PlayerAchievement::GetInstance().Of(GameMode::Solo).totalGamesCounts = 3;
        PlayerAchievement::GetInstance().Save(GameMode::Solo);
    });
    StartGame();
    RigHands({"s14", "", "", ""});
    AwaitBidBoard();
    Glance("CollectCardFaceGuideModule", 2);
    Tap("StartNowBtn#");
    Tap("SettingBtn#");
    Visit("SettingModule/Theme#", "chooser");
    for (const char* preview : {"CardBG4#/Preview", "CardBG3#/Preview"}) {
        // The list is put back before each preview, because the row must be in view to be tapped
        // and the previous visit may have moved it.
        Find("ChangeThemModule/List")->Get<ScrollRect>()->SetNormalizedPosition(0.7f);
        Visit(preview, "preview");
        Leave();
    }
    Leave();
    Leave();

    PlayRound();
    AwaitTappable("UnlockCardFaceModule/CollectBtn#");
    Look("award");
    TryOn("UnlockCardFaceModule/TitleText#", {"NewSeasonCardFace"});
    // With more faces missing the award does not complete the set, and waiting for that panel
    // would fail.
    if (missingFaces > 1) return;
    AwaitShown("CollectAllPanel#");
    Look("set-complete");
    TryOn("CollectAllTipText#", {"AllCardFaceCollectFinish"});
}

// The user bids nil and holds the ace of spades, and the side's points decide whether the game ends and how.
void LanguageTourTest::TourRoundEnd(GameMode mode, int points) {
    Install();
    // The two sides share 1200 points: with points = 1200 the user's side is far ahead, with 0 it
    // is as far behind.
    StartGame({.mode = mode, .rules = {{kBagPenalty}}, .totals = SideTotals{{{9, points}, {9, 1200 - points}}}});
    RigHands({"s14", "", "", ""});
    // A nil bid with the ace of spades is bound to fail, since no card beats it.
    PlayRound(0);
    const std::string name = Format("board{0}", static_cast<int>(mode));
    if (IsAlt()) {
        AwaitShown("LevelModule_NewTheme");
        Look("experience", 0.5f);
        TryOn("RoundCompleteText#",
              {"RoundComplete", "BidMetStreak", "AwardExactBid", "AwardBlindNil", "AwardAce", "AwardBigBid"});
        // The title line is tried on only in the call where the user's side has points.
        if (points > 0) TryOn("NextTitleText#", {"GetNewTitle"});
        WatchUntil("NextBtn#");
        Look(name);
        TryOn("NextText#", {"NextRound"});
        TryOn(IsTeamMode(mode) ? "NilText0#" : "SoloNilText0#", {"NilSuccess"});
        Visit(IsTeamMode(mode) ? "DetailBtn0#" : "DetailBtn1#", "detail");
        Tap("DetailCloseBtn#");
        // The same button name serves two boards in turn. The tap leaves the first, and the watch
        // lasts until the button of the second can be tapped.
        Tap("NextBtn#");
        WatchUntil("NextBtn#");
        Look(name + "-end");
    } else {
        AwaitShown("RoundCompleteModule");
        Look("overlay", 1.5f);
        AwaitScoreBoard();
        // The board fills in gradually, so its texts are checked once a second while they change
        // and not just at the end.
        for (int second = 0; second < 12; ++second) {
            StepSeconds(1);
            Check();
        }
        Look(name);
    }
}

// The order matters: tips and shared menus start no game of their own and use the one that the
// bidding tour leaves at the user's turn. The menus that follow in each test rely on it too.
void LanguageTourTest::TourWhatBothSetsHave() {
    TourTutorial();
    TourRoundEnd(GameMode::Solo, 0);
    TourRoundEnd(GameMode::Comp, 1200);
    TourReDeal();
    TourBidding();
    TourTips();
    TourSharedMenus();
}

TEST_P(LanguageTourTest, StandardScreensHoldTheirTexts) {
    TourWhatBothSetsHave();
    TourStandardMenus();
    TourGoals(1);
    TourGoals(2);
    TourAdverts();
    // Twenty missing faces show the award alone, and one missing face also shows the completed
    // set.
    TourCollection(20);
    TourCollection(1);
}

TEST_P(LanguageTourTest, AlternativeScreensHoldTheirTexts) {
    // The screen set and the gallery must be chosen before the first start, which happens inside
    // the shared tour.
    options.alternativeScreens = true;
    beforeBoot = [this] {
        platform::Platform::Get().gallery = std::make_unique<platform::LocalGallery>(pictures.Path());
    };
    TourWhatBothSetsHave();
    TourAlternativeMenus();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTourTest, testing::Range(0, kLanguageCount),
                         [](const auto& info) { return LanguageService::GetLanguageName(info.param); });

using LanguageChangeTest = test::TableTest;

// Changes the language with a round under way, then restarts and compares the texts by node path.
// The settings screen is opened both times so that the same nodes are present.
TEST_F(LanguageChangeTest, InMidRoundShowsWhatAStartInThatLanguageWould) {
    const auto texts = [] {
        std::map<std::string, std::string> byPath;
        VisitTexts([&](Text& text) { byPath[text.GetNode().Path()] = text.Get(); });
        return byPath;
    };
    StartGame();
    Bid();
    PlayTurns(2);
    AwaitTurn();
    // The count of bid and tricks belongs to the round and must come through the change untouched.
    const std::string tricks = TextOf("OurBidText#");
    Tap("SettingBtn#");
    Tap("Language#");
    Tap("Language1");
    Tap("SaveBtn#");
    StepSeconds(1);
    EXPECT_EQ(TextOf("OurBidText#"), tricks);
    const auto changed = texts();

    Restart();
    AwaitTurn();
    Tap("SettingBtn#");
    StepSeconds(1);
    for (const auto& [path, text] : texts()) {
        // Only paths present both times are compared, so a node that exists in just one of the two
        // states is no failure.
        if (changed.contains(path)) EXPECT_EQ(changed.at(path), text) << path;
    }
}

}  // namespace
}  // namespace spades
