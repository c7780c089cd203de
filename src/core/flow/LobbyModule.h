#pragma once

#include "framework/ui/UIModuleBase.h"

namespace spades {

// The start-up screen. Behind a short progress bar it does the run's one-time work, then lets the first round begin.
// Fields: progressImage, progressText.
class LobbyModule : public UIModuleBase {
public:
    // Loads everything that is stored. Later steps rely on earlier ones.
    static void GameInit();
    // Marks the user as one whose dates are in the invariant form. This build writes that form for everybody.
    static void SetInvariantCulture(bool isNewUser);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    static void RegisterStart(bool isNewUser);
    static void PreLoadModule();
    static void StartGame();
    void LoadingAnime();

    Handle<Image> progressImage_;
    Handle<Text> progressText_;
};

}  // namespace spades
