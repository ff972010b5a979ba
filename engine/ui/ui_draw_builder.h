#pragma once

#include <vector>

#include "engine/render/ui_draw_list.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/text_renderer.h"

namespace eng {

class UiLayout;
struct UiElement;

// Turns a frame's layout into the renderer's draw list: per element its image, then its text
// (outline glyphs under fill glyphs), in the layout's drawing order. Consecutive triangles with
// the same texture, space, backdrop camera and softness share a batch; batches and their storage
// are reused from frame to frame.
class UiDrawBuilder {
  public:
    void build(const UiLayout& layout, TextRenderer& text, UiDrawList& out);

  private:
    void addImage(const UiElement& element, bool worldSpace);
    void addText(const UiElement& element, bool worldSpace, float pixelsPerUnit,
                 TextRenderer& text);
    void append(const Texture* texture, bool worldSpace, bool soft, bool pixelUv,
                const std::vector<UiLocalVertex>& vertices, const Mat4& toOutput, Color color);

    UiDrawList* out_ = nullptr;
    size_t used_ = 0;
    const Camera* backdropOf_ = nullptr;  // of the canvas being drawn
    std::vector<bool> pixelUv_;  // per batch: glyph batches carry atlas pixels until the end
    std::vector<UiLocalVertex> imageVertices_;
    GlyphQuads outlineGlyphs_, fillGlyphs_;
};

}  // namespace eng
