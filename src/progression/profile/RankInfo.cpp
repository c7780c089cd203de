#include "framework/ui/UIModuleBase.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankAnime.h"

namespace spades {

// Sits on the profile's rank-information view, and shows the player's badge under "RankPos#" whenever that opens.
class RankInfo : public Component {
    void OnEnable() override {
        PlayerRank::ClearAllRankObj();
        RankAnime::Create(GetNode().GetInParents<UIModuleBase>()->FindWidget("RankPos#"))->InitRankStateWithoutAnime();
    }
};

REGISTER_COMPONENT(RankInfo);

}  // namespace spades
