#pragma once

#include "engine/ui/Image.h"

namespace spades {

// With type="sliced", the sprite's middle keeps its size and the borders take up the rest.
// Fields: those of Image.
class ReverseSlicedImage : public engine::Image {
protected:
    void BuildMesh(engine::Mesh& mesh) override;

private:
    void GenerateSlicedSprite_(engine::Mesh& toFill) const;
};

// With type="sliced", a bar that is cut off at its fill and keeps its rounded ends.
// Fields: those of Image.
class SlicedFilledImage : public engine::Image {
protected:
    void BuildMesh(engine::Mesh& mesh) override;

private:
    void GenerateSlicedSprite_(engine::Mesh& toFill) const;
};

}  // namespace spades
