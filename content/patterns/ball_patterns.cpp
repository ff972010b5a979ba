/*
 * Turns a text grid into a list of placed cells centred on the origin. It first collects the rows
 * to learn the grid's size, then converts characters to kinds and positions, farthest row first
 * and left to right. Empty lines are dropped, so a gap between shapes must be a row of dots.
 */
#include "content/patterns/ball_patterns.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace ruzar {

ParsedPattern parsePattern(const PatternSource& source) {
    std::vector<std::string> rows;
    std::istringstream in(source.grid);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) rows.push_back(line);

    size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    // Converting to float before subtracting keeps an empty grid from wrapping around; it simply
    // yields no cells. Shorter rows stay aligned to the left of the widest one.
    const float halfWidth = (static_cast<float>(width) - 1) * 0.5f;
    const float halfDepth = (static_cast<float>(rows.size()) - 1) * 0.5f;

    ParsedPattern out;
    out.name = source.name;
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t col = 0; col < rows[row].size(); ++col) {
            CellKind kind;
            switch (rows[row][col]) {
                case '.':
                    continue;
                case 'o':
                    kind = CellKind::Ball;
                    break;
                case '1':
                    kind = CellKind::Enemy1;
                    break;
                case '2':
                    kind = CellKind::Enemy2;
                    break;
                case '3':
                    kind = CellKind::Enemy3;
                    break;
                case 'B':
                    kind = CellKind::Barrel;
                    break;
                default: {
                    std::ostringstream msg;
                    msg << "ball pattern '" << source.name << "': unknown cell '" << rows[row][col]
                        << "' at row " << row + 1 << ", column " << col + 1;
                    // One bad character rejects the whole pattern. The row number counts only
                    // non-empty lines.
                    throw std::invalid_argument(msg.str());
                }
            }
            // The first row is the farthest: it gets the largest z.
            const float x = (static_cast<float>(col) - halfWidth) * kSpacingX;
            // With six rows the half depth is 2.5, so z runs from 5.5 down to -5.5.
            const float z = (halfDepth - static_cast<float>(row)) * kSpacingZ;
            out.cells.push_back({kind, x, z});
            if (kind == CellKind::Ball) ++out.ballCount;
        }
    }
    return out;
}

}  // namespace ruzar
