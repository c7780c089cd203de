#include "framework/effects/ColorManager.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace spades {
namespace {

// Red, green and blue of the begin colour, then of the end colour.
constexpr int kColorGroup[][6]{
    {0, 150, 255, 0, 57, 164}, {137, 79, 226, 53, 21, 178}, {246, 19, 125, 141, 0, 21},   {85, 208, 0, 63, 131, 0},
    {251, 67, 1, 148, 71, 0},  {0, 185, 172, 0, 92, 70},    {198, 70, 216, 109, 17, 174}, {44, 111, 255, 9, 28, 198},
    {215, 0, 0, 126, 0, 0},    {0, 162, 234, 0, 115, 110},  {30, 159, 26, 25, 97, 0},     {101, 68, 255, 72, 29, 185},
    {227, 82, 0, 133, 13, 0},  {0, 159, 84, 2, 82, 6},      {208, 87, 0, 131, 45, 0},     {67, 144, 173, 21, 31, 72},
    {0, 139, 75, 0, 58, 32},
};

}  // namespace

Color GradientColor::GetPlayColor(int letterIndex, int count) const {
    if (letterIndex <= 1) return BeginColor;
    if (letterIndex >= count) return Endolor;
    return Lerp(BeginColor, Endolor, static_cast<float>(letterIndex - 1) / (count - 1));
}

void ColorManager::InitColorList() {
    for (const auto& c : kColorGroup) {
        Get().gradientColorList.push_back({Color::FromBytes(c[0], c[1], c[2]), Color::FromBytes(c[3], c[4], c[5])});
    }
}

Color ColorManager::GetAColor(int colorIndex) {
    const std::vector<GradientColor>& gradients = Get().gradientColorList;
    const int count = static_cast<int>(gradients.size());
    return gradients.at(colorIndex >= 0 && colorIndex < count ? colorIndex : Random().Below(count)).BeginColor;
}

}  // namespace spades
