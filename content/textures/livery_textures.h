#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace ruzar {

// The machine's skins, in shop order.
enum class Skin { Classic, Rescue, Police, IceCream, Zebra, Gold };
inline constexpr int kSkinCount = 6;

// Paint for the machine's body. The body's uvs run across each face in u and up the body in v,
// so horizontal bands wrap around it. Every livery lays its bands symmetrically about v = 0.5,
// so it reads the same whichever way up rows are sampled, and its top and bottom rows carry the
// main colour that covers the hood and the underside.
std::shared_ptr<eng::Texture> makeLiveryTexture(Skin skin);

}  // namespace ruzar
