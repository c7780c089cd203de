#pragma once

namespace spades {

// Shows the table's dark mask and tells the table that a menu covers it, or undoes both.
void SetMenuCover(bool covered);

}  // namespace spades
