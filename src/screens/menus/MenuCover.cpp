/*
 * Drives the table's isLookingOther flag and its mask from one value; the game module must exist
 * by then.
 */
#include "screens/menus/MenuCover.h"

#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

void SetMenuCover(bool covered) {
    GameModule& table = *BannerStrategy::FindGameModule();
    table.isLookingOther = covered;
    table.gameModeMask->SetActive(covered);
}

}  // namespace spades
