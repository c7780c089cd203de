#include "screens/tutorial/TargetPlayGuideModule.h"

#include "engine/scene/Fields.h"
#include "framework/device/SafeAreaManager.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/GuideManager.h"
#include "services/ads/ADClient.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(TargetPlayGuideModule);

void TargetPlayGuideModule::Load(const Fields& fields) {
    GuideScreen::Load(fields);
    fields.Require("holeRect_1", holeRect1_);
    fields.Require("holeRect_2", holeRect2_);
    Expose("OnBGClick", &TargetPlayGuideModule::CloseThisView);
}

void TargetPlayGuideModule::OnStart() {
    GuideManager::SetStep(GuideManager::kGameEnd);
    PlaceHoles();
    PlayPointerAnime();
}

// The holes follow the table's own way of giving room to the insets and the banner.
void TargetPlayGuideModule::PlaceHoles() {
    const SafeAreaManager::Insets& insets = SafeAreaManager::Instance()->GetAreaOffset();
    holeRect1_->SetAnchoredPosition({0, -std::max(insets[SafeAreaManager::kTop] + 107, 172.f)});
    // The goal plate gives way to even a small inset, so the frame finds it from there.
    for (const char* name : {"Goal#", "GameTargetText#"}) {
        const Handle<Node> goal = BannerStrategy::FindGameModule()->GetNode().Find(name);
        if (!goal) continue;
        Node& frame = *holeRect1_->Child(0);
        frame.SetWorldPosition({frame.WorldPosition().x, goal->WorldPosition().y, 0});
    }

    const bool banner = BannerStrategy::Get().isNewBannerUser;
    const float bottom = insets[SafeAreaManager::kBottom] + (banner ? ADClient::Instance()->UIBannerAdHeight() : 0);
    const float reserve = banner ? 200 : 0;
    if (bottom > reserve) holeRect2_->SetAnchoredPosition({0, bottom + 620 - reserve});
}

}  // namespace spades
