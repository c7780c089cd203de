#pragma once

#include "services/ads/sdk/SharedEvent.h"

namespace spades {

// Hears, on whichever thread the gallery reports from, that a picture has been saved.
struct CropListener {
    void onImageSaved() const { OnImageSaved(); }

    SharedEvent<> OnImageSaved;
};

}  // namespace spades
