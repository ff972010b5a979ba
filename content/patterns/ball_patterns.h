#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruzar {

// A ball pattern as a designer writes it: a name and a text grid (legend in
// pattern_sources.cpp).
struct PatternSource {
    const char* name;
    const char* grid;
};

// A pattern template is named this, then its stage (1..5) and its name: "Pattern 2 ring".
inline constexpr std::string_view kPatternNamePrefix = "Pattern ";

// Patterns for stage index 0..4 (the fifth array serves any later index).
std::span<const PatternSource> patternSources(int stageIndex);
inline constexpr int kPatternStages = 5;

// Grid spacing in world units: balls are 1.25 across, so neighbours just do not touch.
inline constexpr float kSpacingX = 1.9f;
inline constexpr float kSpacingZ = 2.2f;

enum class CellKind { Ball, Enemy1, Enemy2, Enemy3, Barrel };

struct PatternCell {
    CellKind kind;
    float x;  // local to the pattern's root, which stands at the stage's centre
    float z;  // +z is farther down the track
};

struct ParsedPattern {
    std::string name;
    std::vector<PatternCell> cells;
    int ballCount = 0;
};

// Reads a grid; a character outside the legend is an authoring error and throws
// std::invalid_argument naming the pattern, row and column.
ParsedPattern parsePattern(const PatternSource& source);

}  // namespace ruzar
