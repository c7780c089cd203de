#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "framework/Prelude.h"

namespace spades {

struct GradientColor {
    Color BeginColor;
    Color Endolor;

    // The colour of a letter, counted from 1, in a word of `count` letters.
    Color GetPlayColor(int letterIndex, int count) const;
    Color GetSuccessColor() const { return BeginColor; }
};

// A palette of two-colour gradients.
struct ColorManager {
    static ColorManager& Get() { return PerRun<ColorManager>(); }

    static void InitColorList();
    // The gradient's first colour; that of a random one when the index is out of range.
    static Color GetAColor(int colorIndex);

    std::vector<GradientColor> gradientColorList;
};

}  // namespace spades
