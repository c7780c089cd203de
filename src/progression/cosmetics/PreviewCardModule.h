#pragma once

#include "framework/timing/DelayManager.h"
#include "framework/ui/UIModuleBase.h"
#include "progression/cosmetics/CollectCardFaceInfo.h"

namespace spades {

// The faces of one collection set, with the buttons that start and stop collecting it.
class PreviewCardModule : public UIModuleBase {
public:
    // The info is the set.
    void OpenModuleView(int info) override;
    void CloseThisView() override;

private:
    void OnStart() override;

    void InitPreviewInfo();
    void ShowCollectingUIState(bool isCollecting);
    void OnStartCollectBtnClick();
    void OnStopCollectBtnClick();
    void SetButtonsInteractable(bool interactable);
    void RestButtons(float seconds);

    int selectedCollectIndex_ = kNoSet;
    DelayFun wakeButtons_;
};

}  // namespace spades
