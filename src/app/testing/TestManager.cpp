/*
 * Binds a panel of test buttons to the managers of tasks, achievements, rank, bidding and the
 * round-end screen. The handlers act on the live singletons, so a press changes the running game
 * itself and not a copy. The component's own state is just the list of nodes and the flag that
 * ShowOrHide flips.
 */
#include "core/cards/PlayerController.h"
#include "core/cards/PlayerInfo.h"
#include "engine/scene/Fields.h"
#include "framework/ui/UIManager.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/goals/GoalDialog.h"
#include "progression/profile/RankManager.h"
#include "screens/roundend/RoundCompleteModule.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

// The testers' buttons, which bring about what takes long to reach by playing.
// Fields: BtnObj (the nodes that ShowOrHide switches).
class TestManager : public Component {
    void Load(const Fields& fields) override {
        fields.Require("BtnObj", btnObj_);
        Expose("ShowOrHide", &TestManager::ShowOrHide);
        Expose("PlayErrorCal", &TestManager::PlayErrorCal);
        Expose("TestDailyClick", &TestManager::TestDailyClick);
        Expose("TestAchievementClick", &TestManager::TestAchievementClick);
        Expose("TestAddExp", &TestManager::TestAddExp);
        Expose("TestNil", &TestManager::TestNil);
        Expose("TestAINil", &TestManager::TestAINil);
        Expose("TestPartnerNil", &TestManager::TestPartnerNil);
        Expose("TestConfetti", &TestManager::TestConfetti);
    }

    void ShowOrHide() {
        // show_ is what the next press will apply, not what is on screen now: the first press
        // activates the nodes and the second deactivates them.
        for (const Handle<Node>& button : btnObj_) button->SetActive(show_);
        show_ = !show_;
    }

    void PlayErrorCal() {}

    void TestDailyClick() {
        DailyTaskManager::Instance()->ReCreateNewTaskInfo();
        // The dialog is only looked up, never opened from here; without one, renewing the tasks is
        // all that happens.
        if (const auto dialog = UIManager::GetInstance().FindModule<GoalDialog>("GoalDialog")) dialog->ClearDailyDic();
    }

    void TestAchievementClick() { AchievementManager::Instance()->SetAllComplete(); }
    void TestAddExp() { RankManager::GetInstance().AddExp(1000); }
    void TestNil() { BannerStrategy::FindGameModule()->PlayNilAnime(0, 0); }
    void TestAINil() { BidNil(1); }
    void TestPartnerNil() { BidNil(2); }

    // A bid of zero is a nil. It is written straight into the seat before the board is called, so
    // whatever reads the bid from then on finds the nil.
    static void BidNil(int seat) {
        PlayerController::Seat(seat).bidNumber = 0;
        BannerStrategy::FindGameModule()->SetShowBidBoard(false, false, false);
    }

    void TestConfetti() {
        RoundCompleteModule::Open();
        // ShowConfetti returns a reference to the flag, which is set here whatever the round's
        // result was.
        RoundCompleteModule::ShowConfetti() = true;
    }

    std::vector<Handle<Node>> btnObj_;
    bool show_ = true;
};

REGISTER_COMPONENT(TestManager);

}  // namespace spades
