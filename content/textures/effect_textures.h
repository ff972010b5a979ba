#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace ruzar {

// Black with a soft round alpha, opaque in the middle: laid flat under the machine and the
// balls (clamped, so a quad shows exactly one blob).
std::shared_ptr<eng::Texture> makeBlobShadowTexture();
// A white dot with a soft round alpha for particles (clamped).
std::shared_ptr<eng::Texture> makeSoftDotTexture();
// Icy facets for the bonus stage's crystals: a cool gradient crossed by bright streaks.
std::shared_ptr<eng::Texture> makeCrystalTexture();

}  // namespace ruzar
