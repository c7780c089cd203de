/*
 * Shows the dialog that introduces the collection and turns its closing into the start of the
 * first set. The table is flagged as looking elsewhere from opening to closing, and the start
 * button is held back briefly at first.
 */
#include "engine/ui/Button.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIModuleBase.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

// Introduces the card-face collection, once. Closing it in any way starts the first set.
class CollectCardFaceGuideModule : public UIModuleBase {
public:
    void OpenModuleView() override {
        UIModuleBase::OpenModuleView();
        StartButton().SetInteractable(false);
        SetLookingOther(true);
        // Recorded on opening rather than closing, so the dialog does not return if the game ends
        // while it is open.
        CollectCardFaceManager::Instance()->MarkGuideShown();
        DelayManager::DelayCallBackWith({.playAnyway = true}, kButtonDelay,
                                        [this] { StartButton().SetInteractable(true); });
    }

    void CloseThisView() override {
        CloseModuleViewAnime();
        SoundManager::PlaySound(SoundType::OpenView);
        SetLookingOther(false);
        CollectCardFaceManager::Instance()->StartCollectCardFace(kHalloweenSet);
        // Follows the start of the set, because the chooser works its markers out from the
        // collection's current state.
        CollectCardFaceManager::ShowRedPoints(false);
    }

private:
    // The dialog comes unasked, so a tap meant for the table must not dismiss it.
    static constexpr float kButtonDelay = 0.5f;

    void OnStart() override {
        StartButton().onClick.Subscribe(this, [this] { OnYesBtnClick(); });
    }

    void OnYesBtnClick() {
        // Keeps a second tap during the closing animation from running the close again.
        StartButton().SetInteractable(false);
        CloseThisView();
    }

    Button& StartButton() const { return FindWidget("StartNowBtn#")->Button(); }

    static void SetLookingOther(bool looking) {
        if (const auto table = BannerStrategy::FindGameModule()) table->isLookingOther = looking;
    }
};

REGISTER_COMPONENT(CollectCardFaceGuideModule);

}  // namespace spades
