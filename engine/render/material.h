#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/misuse.h"
#include "engine/render/texture.h"

namespace eng {

// Shared by every renderer that uses it: a change of colour or texture shows everywhere.
class Material final : public Asset {
  public:
    enum class Shading { Lit, Unlit, Transparent };

    explicit Material(std::string name = {}, Color color = {1, 1, 1, 1})
        : Asset(std::move(name)), color(color) {}

    // The main texture slot is "_MainTex"; another name is refused (a misuse).
    void setTexture(std::string_view slot, std::shared_ptr<Texture> texture) {
        if (slot != "_MainTex") {
            misuse("Material::setTexture",
                   "material '" + name() + "' has no slot \"" + std::string(slot) + "\"");
            return;
        }
        mainTexture = std::move(texture);
    }
    std::shared_ptr<Texture> getTexture(std::string_view slot) const {
        return slot == "_MainTex" ? mainTexture : nullptr;
    }

    Color color;
    // The colour's alpha says how strongly the colour tints the texture (0: the texture as
    // painted), and the material stays opaque. For content whose colour may be left unset.
    bool tintByAlpha = false;
    std::shared_ptr<Texture> mainTexture;
    Vec2 textureScale{1, 1};  // tiling of the main texture
    Shading shading = Shading::Lit;
    float gloss = 0.2f;  // 0 matte .. 1 shiny (specular highlight)
    Color emission{0, 0, 0, 0};
    // Its silhouettes are smoothed where the scenes are not multisampled
    // (Renderer::setSceneEdgeFilter). The filter costs per pixel of the screen areas such copies
    // cover, so it is for the few meshes whose stair-stepped edges catch the eye.
    bool smoothEdges = false;
};

}  // namespace eng
