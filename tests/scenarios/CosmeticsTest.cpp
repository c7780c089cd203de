#include <gmock/gmock.h>

#include "core/cards/CardInstance.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/assets/SpriteManger.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "support/TableTest.h"

namespace spades {
namespace {

using testing::ElementsAre;

class CosmeticsTest : public test::TableTest {
protected:
    static CollectCardFaceManager& Collection() { return *CollectCardFaceManager::Instance(); }

    void StoreGames(int games) const {
        EditPrefs([&] {
            PlayerAchievement::GetInstance().Of(GameMode::Solo).totalGamesCounts = games;
            PlayerAchievement::GetInstance().Save(GameMode::Solo);
        });
    }

    // The first set is being collected, unless it is complete.
    void StoreCollection(int missingHalloween, int missingSeason = kFacesPerSet) const {
        CollectCardFaceInfo info{.curCollectIndex = kHalloweenSet, .hasShownGuideDialog = true};
        for (const int set : kCollectSets) {
            std::vector<std::string> faces = AllFaceNames();
            faces.resize(kFacesPerSet - (set == kHalloweenSet ? missingHalloween : missingSeason));
            info.collectCardFaceList.push_back({set, faces});
        }
        data.Write("CollectCardFaceInfo.json", WriteJson(info));
        StoreGames(3);
    }

    void OpenChooser() {
        Tap("SettingBtn#");
        Tap("SettingModule/Theme#");
        StepSeconds(1.5f);
    }

    void ScrollChooser(float position) {
        Find("ChangeThemModule/List")->Get<ScrollRect>()->SetNormalizedPosition(position);
        Step(2);
    }

    static bool Shows(NodeRef node, const Sprite& picture) {
        return std::ranges::count(node->GetAllInChildren<Image>(), picture,
                                  [](auto image) { return image->GetSprite(); });
    }
};

TEST_F(CosmeticsTest, ChoicesShowAtOnceAndOutlastARestartWithTheirUnlocks) {
    StartGame();
    Bid();
    AwaitTurn();
    OpenChooser();
    EXPECT_THAT(OverflowingTexts(), ElementsAre());
    Shot("chooser");
    EXPECT_FALSE(IsShown("CardBG3#"));
    EXPECT_FALSE(IsTappable("Theme2#"));
    // Without a picture of the user's own, its place is not another classic back.
    EXPECT_TRUE(IsShown("NoOwnBack#"));
    EXPECT_FALSE(IsShown("OwnBackMark#"));

    Tap("UnlockBg2#");
    WatchVideo();
    EXPECT_EQ(GameData::GetString(GameData::unlockThemeKey), "1;0;1");
    EXPECT_EQ(GameConst::Get().gameThemeIndex, 0);
    Tap("Theme2#");
    Tap("CardBG1#");
    ScrollChooser(1);
    StepSeconds(10);
    Tap("UnlockBg6#");
    WatchVideo();
    Tap("CardBack6#");
    StepSeconds(0.5f);
    Shot("chooser-backs");

    const auto expectChoices = [] {
        const CardHandle card = Seat(kUserSeat).HeldCards().front();
        EXPECT_TRUE(Shows(card, SpriteManger::GetCardFaceSprite(card->GetNode().Name(), 1)));
        EXPECT_TRUE(Shows(Seat(2).HeldCards().front(), SpriteManger::GetThemeSprite("Back_6")));
        EXPECT_TRUE(Shows(Find("TableBG#"), SpriteManger::GetThemeSprite("BGImage2")));
    };
    expectChoices();
    Back();
    EXPECT_TRUE(Shows(Find("SettingModule/CardBackImage#"), SpriteManger::GetThemeSprite("Back_6")));

    RestartAfterKill();
    AwaitTurn();
    expectChoices();
    Shot("table-themed");
    OpenChooser();
    EXPECT_FALSE(IsShown("UnlockBg2#") || IsShown("UnlockBg6#"));
    EXPECT_TRUE(IsShown("UnlockBg1#") && IsShown("UnlockBg7#"));
}

TEST_F(CosmeticsTest, TheGuideComesOnceAfterTheThirdGameAndStartsTheFirstSet) {
    StoreGames(2);
    StartGame();
    EXPECT_THAT(BackStack(), ElementsAre());
    Quit();

    StoreGames(3);
    StartGame();
    StepSeconds(6);
    EXPECT_THAT(BackStack(), ElementsAre("CollectCardFaceGuideModule"));
    Shot("collection-guide");
    Tap("StartNowBtn#");
    EXPECT_EQ(Collection().curCollectIndex(), kHalloweenSet);
    Bid();
    RestartAfterKill();
    AwaitDeal();
    EXPECT_THAT(BackStack(), ElementsAre());
}

TEST_F(CosmeticsTest, ThePreviewStartsAndStopsASetAndACompleteOneCanBeChosen) {
    StoreCollection(0, 45);
    StartGame();
    AwaitBidBoard();
    EXPECT_TRUE(IsShown("SettingBtn#/RedPoint_Face#"));
    OpenChooser();
    ScrollChooser(0.7f);
    Tap("CardBG3#");
    EXPECT_EQ(GameConst::Get().cardFaceIndex, kHalloweenSet);
    EXPECT_FALSE(IsTappable("CardBG4#"));

    Tap("CardBG4#/Preview");
    Tap("StartCollectBtn#");
    EXPECT_FALSE(IsShown("Mask_s7#"));
    EXPECT_TRUE(IsShown("Mask_s8#") && IsShown("CollectFlag4#"));
    EXPECT_FALSE(IsShown("RedPoint_Face#"));
    StepSeconds(1);
    Shot("collection-preview");
    Back();
    StepSeconds(1);
    Shot("chooser-collection");

    Tap("CardBG4#/Preview");
    Tap("StopCollectBtn#");
    EXPECT_FALSE(Collection().hasSelected());
    EXPECT_TRUE(IsShown("SettingModule/RedPoint_Face#") && IsShown("RedPoint_Face4#"));
    EXPECT_THAT(BackStack(), ElementsAre("SettingModule", "ChangeThemModule"));
}

class CardAwardTest : public CosmeticsTest {
protected:
    // Plays a round after which that many tasks are claimed, the first of them completed in that round.
    void PlayUpToTheAward(int tasks) {
        DailyTaskInfo info;
        for (const DailyTaskType type :
             {DailyTaskType::Take10Tricks, DailyTaskType::Win1Game, DailyTaskType::Finish1RoundWithBidNil,
              DailyTaskType::Finish1GameSixRoundMore}) {
            DailyTaskBean& task = info.dailyBeanList.emplace_back(DailyTaskManager::CreateDailyTaskBean(type));
            if (std::ssize(info.dailyBeanList) <= tasks) task.curProgress = task.target;
        }
        --info.dailyBeanList.front().curProgress;
        data.Write("DailyTaskSaveInfo.json", WriteJson(info));
        StartGame();
        RigHands({"s14", "", "", ""});
        PlayRound();
        AwaitTappable("UnlockCardFaceModule/CollectBtn#");
    }

    void ExpectTheScoreBoardOnce() {
        AwaitShown("PointModule");
        StepSeconds(4);
        EXPECT_THAT(BackStack(), ElementsAre("PointModule"));
        EXPECT_FALSE(IsShown("UnlockCardFaceModule") || IsShown("GoalDialog"));
        EXPECT_EQ(PlayerAchievement::GetInstance().GetAllRoundCount(), test::TableSetUp().roundsPlayed + 1);
        EXPECT_EQ(RoundInfoList::GetInstance().PCeachRoundInfos.size(), 1u);
    }

    static std::vector<int> TaskSets() {
        std::vector<int> sets;
        for (const auto& task : DailyTaskManager::Instance()->curTaskInfo.dailyBeanList)
            sets.push_back(task.collectIndex);
        return sets;
    }
};

TEST_F(CardAwardTest, AVideoDoublesTheAward) {
    StoreCollection(30);
    PlayUpToTheAward(2);
    EXPECT_EQ(TextOf("CollectProgressText#"), "Collected: 24/52");
    Shot("award");
    Tap("DoubleBtn#");
    WatchVideo();
    StepSeconds(0.2f);
    Shot("award-doubled");
    ExpectTheScoreBoardOnce();
    RestartAfterKill();
    EXPECT_EQ(Collection().GetNotCollectCount(kHalloweenSet), 26);
    EXPECT_THAT(TaskSets(), ElementsAre(3, 3, -1, -1));
}

TEST_F(CardAwardTest, AVideoClosedEarlyLeavesTheFirstAwardAndCollectingEndsTheOffers) {
    StoreCollection(30);
    PlayUpToTheAward(1);
    Shot("award-one");
    Tap("DoubleBtn#");
    Tap("AdvertVideo/AdvertClose");
    StepSeconds(4);
    EXPECT_FALSE(IsTappable("DoubleBtn#"));
    Tap("CollectBtn#");
    Back();
    ExpectTheScoreBoardOnce();
    EXPECT_EQ(Collection().GetNotCollectCount(kHalloweenSet), 29);
    EXPECT_TRUE(GameData::HasGiveUpDouble());
}

TEST_F(CardAwardTest, LeftAloneItCompletesTheSetAndGivesTheRestToTheNext) {
    StoreCollection(2);
    PlayUpToTheAward(3);
    EXPECT_FALSE(IsShown("DoubleBtn#"));
    AwaitShown("CollectAllPanel#");
    StepSeconds(1);
    Shot("award-complete");
    ExpectTheScoreBoardOnce();
    EXPECT_TRUE(Collection().IsCollectThisAll(kHalloweenSet));
    EXPECT_EQ(Collection().GetCollectInfoString(Collection().curCollectIndex()), " 1/52");
    EXPECT_THAT(TaskSets(), ElementsAre(3, 3, 4, -1));
}

TEST_F(CardAwardTest, ADoubledAwardThatCompletesTheSetStartsNoOther) {
    StoreCollection(5);
    PlayUpToTheAward(3);
    Tap("DoubleBtn#");
    WatchVideo();
    AwaitShown("CollectAllPanel#");
    Back();
    ExpectTheScoreBoardOnce();
    EXPECT_TRUE(Collection().IsCollectThisAll(kHalloweenSet));
    EXPECT_TRUE(Collection().ShouldShowRedPoint() && IsShown("SettingBtn#/RedPoint_Face#"));
}

}  // namespace
}  // namespace spades
