#pragma once

// Shows a newly chosen design on the cards that are on the table.
namespace spades {

// Those that lie face up, in the hands and in the trick.
void RedrawCardFaces();
// Those that lie face down in the hands.
void RedrawCardBacks();

}  // namespace spades
