#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace QMZ {

inline constexpr std::size_t kGlyphVertices = 4;

// The glyphs of one line of a text's mesh.
struct TextLine {
    std::span<engine::Vertex> vertices;
    float bottom = 0;
    float top = 0;

    // 0 at the line's bottom and 1 at its top; 0 in a line without height.
    float HeightShare(const engine::Vertex& vertex) const {
        return top > bottom ? (vertex.position.y - bottom) / (top - bottom) : 0;
    }
};

// A line ends before a glyph that starts further left than the one before it.
std::vector<TextLine> FindLines(engine::Mesh& mesh);

}  // namespace QMZ
