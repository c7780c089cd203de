#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

struct DailyTaskBean;

// Awards one card face for each daily task that the goals dialog has just claimed, and may double them for a video.
// Handlers: OnEmptyBtnClick.
class UnlockCardFaceModule : public UIModuleBase {
public:
    using UIModuleBase::OpenModuleView;
    // The info is the number of faces owed.
    void OpenModuleView(int collectCount) override;
    // Closes the goals dialog too. Refused while input is blocked.
    void CloseThisView() override;

    // The claimed tasks, which are told what set their face came from. Call it in the frame of the opening.
    void SetDailyTaskList(std::vector<DailyTaskBean*> tasks) { dailyTaskList_ = std::move(tasks); }

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetUIInteractionState(bool blocking);
    void TryShowDoubleBtn();
    void InitCardFaceState();
    void HideFaces(std::string_view slots) const;
    // Collects as many of the faces owed as the set has room for, into those slots. Gives their number.
    int DrawFaces(std::string_view slots) const;
    void UpdateCollectProgress();

    void OnEmptyBtnClick();
    void OnCollectBtnClick();
    void OnDoubleBtnClick();
    void OnVideoADDismiss();
    void RewardCardFaceCount();
    Tween FlyToSettings(std::initializer_list<Handle<Node>> groups, float seconds);
    void AfterFlight();

    void ShowCollectAllPanel();
    void HideCollectAllPanel();
    void Close();

    void StartTimer();
    void StopTimer() { timeLeft_.reset(); }
    void ShowSecondsLeft(float seconds);

    Handle<Node> collectGroup1_;
    Handle<Node> collectGroup2_;
    Handle<UIWidget> fadeGroupWidget_;
    Handle<UIWidget> doubleBtnWidget_;
    Handle<UIWidget> collectAllPanel_;

    std::vector<DailyTaskBean*> dailyTaskList_;
    int collectCount_ = 0;
    // What the set missed before the award that is being shown.
    int notCollectCount_ = 0;
    // The set was completed by a doubled award.
    bool isDoubleTips_ = false;
    // The doubling video is playing and has not paid yet.
    bool awaitingReward_ = false;
    bool isOpen_ = false;
    bool blocking_ = false;
    // Real seconds until the dialog goes on by itself.
    std::optional<float> timeLeft_;
};

}  // namespace spades
