/*
 * Puts damaged or unusual values into the preferences and the collection file, loads them through
 * the classes that own them, and checks what is kept, repaired or set aside. What was understood
 * is mostly seen by saving and reading the stored text again. The collection tests call
 * InitCollectCardFaceInfo before they use the collection, and once more after Restart, which
 * begins a new run on the same stored data.
 */
#include <gmock/gmock.h>

#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Prefs.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/cosmetics/UnlockList.h"
#include "progression/profile/HeadInfoManger.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using testing::ElementsAre;
using StoredCosmeticsTest = test::EngineTest;

constexpr const char* kFile = "CollectCardFaceInfo.json";

CollectCardFaceManager& Collection() {
    // The instance is fetched on each call and not kept, since a test may restart in between.
    return *CollectCardFaceManager::Instance();
}

TEST_F(StoredCosmeticsTest, AnUnlockListIsReadAsFarAsItIsSound) {
    // The first item is unlocked whatever is stored, and missing ones are locked. Reading stops at
    // x, so the 1 after it is lost, while a 2 just counts as locked and reading goes on. A list
    // with too many items is dropped whole.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1;0;0"},      {"1;0;1", "1;0;1"}, {"0;1", "1;1;0"},
        {"1;x;1", "1;0;0"}, {"1;2;1", "1;0;1"}, {"1;1;1;1", "1;0;0"},
    };
    for (const auto& [stored, read] : cases) {
        Prefs::SetString(GameData::unlockThemeKey, stored);
        UnlockList::Themes().Save();
        EXPECT_EQ(Prefs::GetString(GameData::unlockThemeKey), read) << stored;
    }
}

TEST_F(StoredCosmeticsTest, FreeAvatarsStayUnlockedAndUnknownChoicesBecomeTheFirst) {
    Prefs::SetString(HeadInfoManger::HeadIconInfoKey, "0,0,0,1,0,0,0,0,-1,1");
    Prefs::SetInt(HeadInfoManger::CurHeadItemIndexKey, 24);
    HeadInfoManger::LoadHeadInfo();
    HeadInfoManger::SaveWatchCount();
    // Positions 0 to 2, 4, 5 and 7 were stored as 0 but come back as 1, as these avatars are free.
    // The 1 at position 9 is not kept, since it follows the invalid -1.
    EXPECT_EQ(Prefs::GetString(HeadInfoManger::HeadIconInfoKey), "1,1,1,1,1,1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);

    GameConst::Get().gameThemeIndex = 4;
    GameConst::Get().cardFaceIndex = 5;
    GameConst::Get().cardBackIndex = -1;
    GameConst::LoadDefaultSetting();
    GameConst::LoadSetting();
    EXPECT_EQ(GameConst::Get().gameThemeIndex, 0);
    EXPECT_EQ(GameConst::Get().cardFaceIndex, 0);
    EXPECT_EQ(GameConst::Get().cardBackIndex, 0);
}

TEST_F(StoredCosmeticsTest, ASetIsDrawnFaceByFaceAndThenStops) {
    Collection().InitCollectCardFaceInfo();
    // No set has been chosen yet, so there is nothing to draw from.
    EXPECT_FALSE(Collection().GetARandomUnlockCard(true));
    Collection().StartCollectCardFace(kSeasonSet);
    // This draws one face fewer than the set has, 51 of 52, so that the last one is drawn after
    // the restart.
    for (int i = 1; i < kFacesPerSet; ++i) Collection().GetARandomUnlockCard(true);

    Restart();
    Collection().InitCollectCardFaceInfo();
    EXPECT_EQ(Collection().GetCollectInfoString(kSeasonSet), " 51/52");
    EXPECT_TRUE(Collection().GetARandomUnlockCard(false));
    EXPECT_FALSE(Collection().hasSelected());
    // The order of drawing is random, but 52 draws must give each face exactly once.
    EXPECT_THAT(Collection().GetCollectCardFaceBean(1)->collectCardStrList,
                testing::UnorderedElementsAreArray(AllFaceNames()));
    EXPECT_EQ(Collection().GetFirstNotCollectCardIndex(), kHalloweenSet);
    EXPECT_EQ(Collection().GetCollectInfoString(2), " 0/52");
}

TEST_F(StoredCosmeticsTest, ImpossibleCollectionEntriesAreRepairedAndTheRestKept) {
    data.Write(kFile, R"({"curCollectIndex": 9, "hasShownGuideDialog": true, "collectCardFaceList": [
        {"collectIndex": 7, "collectCardStrList": ["h7", "x1", "h7", "s14"], "notCollectCardStrList": ["h7", "s99"]}]})");
    Collection().InitCollectCardFaceInfo();

    // Reading the file again shows that the repaired state was also saved, not just held in
    // memory.
    const auto saved = ReadJson<CollectCardFaceInfo>(data.Read(kFile));
    EXPECT_EQ(saved.curCollectIndex, kNoSet);
    EXPECT_TRUE(saved.hasShownGuideDialog);
    EXPECT_EQ(saved.collectCardFaceList.at(0).collectIndex, kHalloweenSet);
    // The unknown x1 and the second h7 are dropped. That leaves two collected faces and 52 - 2 =
    // 50 to collect, although the stored list of those named h7 as well.
    EXPECT_THAT(saved.collectCardFaceList.at(0).collectCardStrList, ElementsAre("h7", "s14"));
    EXPECT_EQ(Collection().GetNotCollectCount(kHalloweenSet), 50);
    // The file held one set, so the second is added with all of its faces still to collect.
    EXPECT_EQ(saved.collectCardFaceList.at(1).notCollectCardStrList, AllFaceNames());
}

TEST_F(StoredCosmeticsTest, ACollectionWithoutSetsIsSetAside) {
    data.Write(kFile, R"({"curCollectIndex": 3, "collectCardFaceList": []})");
    Collection().InitCollectCardFaceInfo();
    EXPECT_EQ(TakeLog("Some Error On Load"), 1);
    TakeLog(".bad");
    // Unlike a list with bad entries, an empty one is not repaired in place. The old file is kept
    // under another name with its content.
    EXPECT_THAT(data.Read(std::string(kFile) + ".bad"), testing::HasSubstr("[]"));
    EXPECT_FALSE(Collection().hasSelected());
    // With no sets at all, a check that each set is complete would pass without looking at
    // anything.
    EXPECT_FALSE(Collection().hasCollectedAll());
}

}  // namespace
}  // namespace spades
