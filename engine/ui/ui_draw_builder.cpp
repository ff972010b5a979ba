/*
 * Walks the laid-out canvases and turns each element's image and text into coloured triangles in
 * the batches of a draw list. build keeps the output list, the number of batches in use and the
 * current backdrop camera as members; addImage and addText produce element-space vertices and hand
 * them to append, which transforms them and extends the last batch or opens the next. Glyph
 * texture coordinates stay in pixels until all canvases are done, when a final pass divides them
 * by the texture's size.
 */
#include "engine/ui/ui_draw_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"

namespace eng {

void UiDrawBuilder::build(const UiLayout& layout, TextRenderer& text, UiDrawList& out) {
    out_ = &out;
    used_ = 0;
    pixelUv_.clear();
    for (const UiCanvasLayout& canvas : layout.canvases()) {
        const Camera* camera = canvas.canvas->camera.get();
        // Null for world-space canvases and for cameras that are missing or not live. append
        // compares it, so canvases with different backdrops never share a batch.
        backdropOf_ = !canvas.worldSpace && camera && camera->isLive() ? camera : nullptr;
        for (size_t i = 0; i < canvas.elementCount; ++i) {
            const UiElement& e = layout.elements()[canvas.firstElement + i];
            if (e.image) addImage(e, canvas.worldSpace);
            if (e.text) addText(e, canvas.worldSpace, canvas.pixelsPerUnit, text);
        }
    }
    // Batches left from a longer frame stay in the list until here, so that append can reuse their
    // vertex storage.
    out.batches.resize(used_);
    // Atlases may have grown while this frame's texts were laid out: normalise only now.
    for (size_t i = 0; i < used_; ++i) {
        // Image batches can have a null texture and are skipped; addText opens batches only with a
        // non-null one.
        if (!pixelUv_[i]) continue;
        UiBatch& batch = out.batches[i];
        const Vec2 size(batch.texture->width, batch.texture->height);
        for (UiVertex& v : batch.vertices) v.uv /= size;
    }
}

void UiDrawBuilder::addImage(const UiElement& e, bool worldSpace) {
    Color color = e.image->color;
    if (const Button* button = e.object->getComponent<Button>();
        button && button->isLive() && !button->interactable)
        color = Button::greyed(color);
    if (color.a <= 0) return;
    imageVertices_.clear();
    appendImageGeometry(*e.image, e.rectMin, e.rectSize, imageVertices_);
    const Sprite* sprite = e.image->sprite.get();
    // Softness is dropped in world space and on canvases with a backdrop camera.
    const bool soft = e.image->soft && !worldSpace && !backdropOf_;
    append(sprite ? sprite->texture.get() : nullptr, worldSpace, soft, false, imageVertices_,
           e.toOutput, color);
}

void UiDrawBuilder::addText(const UiElement& e, bool worldSpace, float pixelsPerUnit,
                            TextRenderer& text) {
    const Text& t = *e.text;
    // Skips the layout only if neither part would show: a transparent fill with a visible outline
    // still goes on.
    if (t.color.a <= 0 && (t.outlineWidth <= 0 || t.outlineColor.a <= 0)) return;
    text.layout(t, e.rectMin, e.rectSize, pixelsPerUnit, outlineGlyphs_, fillGlyphs_);
    if (outlineGlyphs_.texture && t.outlineColor.a > 0)
        append(outlineGlyphs_.texture, worldSpace, false, true, outlineGlyphs_.vertices, e.toOutput,
               t.outlineColor);
    if (fillGlyphs_.texture && t.color.a > 0)
        append(fillGlyphs_.texture, worldSpace, false, true, fillGlyphs_.vertices, e.toOutput,
               t.color);
}

void UiDrawBuilder::append(const Texture* texture, bool worldSpace, bool soft, bool pixelUv,
                           const std::vector<UiLocalVertex>& vertices, const Mat4& toOutput,
                           Color color) {
    if (vertices.empty()) return;
    std::vector<UiBatch>& batches = out_->batches;
    // Only the last batch may be joined, since adding to an earlier one would change the drawing
    // order: textures A, B, A give three batches.
    const bool joins = used_ > 0 && batches[used_ - 1].texture == texture &&
                       batches[used_ - 1].worldSpace == worldSpace &&
                       batches[used_ - 1].backdropOf == backdropOf_ &&
                       batches[used_ - 1].soft == soft;
    if (!joins) {
        if (used_ == batches.size()) batches.emplace_back();
        UiBatch& fresh = batches[used_++];
        fresh.texture = texture;
        fresh.worldSpace = worldSpace;
        fresh.backdropOf = backdropOf_;
        fresh.soft = soft;
        fresh.vertices.clear();
        pixelUv_.push_back(pixelUv);
    }
    UiBatch& batch = batches[used_ - 1];
    for (const UiLocalVertex& v : vertices) {
        const Vec4 p = toOutput * Vec4(v.position, 0, 1);
        // Screen-space batches are flat: pixels and no depth.
        batch.vertices.push_back({Vec3(p.x, p.y, worldSpace ? p.z : 0.0f), v.uv, color});
    }
}

}  // namespace eng
