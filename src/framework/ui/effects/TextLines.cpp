/*
 * Splits a text's mesh into lines by walking its glyph quads in order and watching where x jumps
 * back. The lines hold views into the mesh's own vertices, so writing through them changes the
 * mesh, and resizing the vertices invalidates them.
 */
#include "framework/ui/effects/TextLines.h"

#include <algorithm>

namespace QMZ {

std::vector<TextLine> FindLines(engine::Mesh& mesh) {
    const std::span vertices = mesh.vertices;
    std::vector<TextLine> lines;
    std::size_t start = 0;
    for (std::size_t quad = 0; quad + kGlyphVertices <= vertices.size(); quad += kGlyphVertices) {
        const engine::Vec3 topLeft = vertices[quad].position;
        // Left edges at 0, 10, 20, 0, 10 give a line of 12 vertices and one of 8.
        if (quad == 0 || topLeft.x < vertices[quad - kGlyphVertices].position.x) {
            start = quad;
            lines.push_back({{}, topLeft.y, topLeft.y});
        }
        TextLine& line = lines.back();
        line.vertices = vertices.subspan(start, quad + kGlyphVertices - start);
        line.top = std::max(line.top, topLeft.y);
        // Vertex 2 is the glyph's bottom right corner; only it and the top left one set the line's
        // height.
        line.bottom = std::min(line.bottom, vertices[quad + 2].position.y);
    }
    return lines;
}

}  // namespace QMZ
