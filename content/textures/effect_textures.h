#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace ruzar {

// Black with a soft round alpha, opaque in the middle: laid flat under the machine and the
// balls (clamped, so a quad shows exactly one blob).
std::shared_ptr<eng::Texture> makeBlobShadowTexture();
// A white dot with a soft round alpha for particles (clamped).
std::shared_ptr<eng::Texture> makeSoftDotTexture();
// The pull zone's field on the ground: white, a faint round fill thickening to a soft rim
// (clamped; the quad spans the zone's reach).
std::shared_ptr<eng::Texture> makePullFieldTexture();
// A thin soft white ring near the quad's edge, for the rings closing in on the zone's centre.
std::shared_ptr<eng::Texture> makePullRingTexture();
// Icy facets for the bonus stage's crystals: a cool gradient crossed by bright streaks.
std::shared_ptr<eng::Texture> makeCrystalTexture();

}  // namespace ruzar
