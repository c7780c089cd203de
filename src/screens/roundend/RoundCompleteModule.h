#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/ui/UIModuleBase.h"

namespace engine {
class ParticleSystem;
}

namespace spades {

class FireworkItem;
struct ExpBar;

// The overlay after a round's last trick. It awards the round's experience and shows its grade; when it has closed, by
// itself or on a tap, the score board follows.
// Fields: myCg, ps1, ps2, fireworkItemList; by grade: completeSprite, completeWords (language pictures); by table
// theme: bgLights, ringLights, starMaterials1, starMaterials2.
class RoundCompleteModule : public UIModuleBase {
public:
    // For testing: gives the next overlay the effects of a game's end.
    static bool& ShowConfetti();
    // Opens the overlay unless it is open.
    static void Open();

    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;
    // An ending with rockets in place of the timeline's plain wait.
    Routine FireworkAnime();

protected:
    void Load(const Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr int kLightCount = 10;
    static constexpr int kGradeCount = 5;
    using ByTheme = std::array<Sprite, 3>;

    void OnOrientationChange();
    void ResetPictures();
    void ResetLight(int index);
    void AwardExperience();
    ExpBar Bar() const;

    Routine Timeline();
    void FlyLights();
    void PulseBarGlow();
    void FinishClosing();

    Handle<CanvasGroup> myCg_;
    Handle<ParticleSystem> ps1_;
    Handle<ParticleSystem> ps2_;
    std::vector<Handle<FireworkItem>> fireworkItemList_;
    std::array<Sprite, kGradeCount> completeSprite_;
    std::array<std::string, kGradeCount> completeWords_;
    ByTheme bgLights_;
    ByTheme ringLights_;
    ByTheme starMaterials1_;
    ByTheme starMaterials2_;

    RoutineHandle animeCor_;
    Vec2 initPos_{0, 220};
    bool isClosing_ = false;
};

}  // namespace spades
