/*
 * Keeps GL copies of CPU images, keyed by the image's address, and hands out their ids. Each
 * lookup compares versions and, on a mismatch, either rewrites rows inside the existing storage or
 * specifies the whole texture again. Lookups also stamp the entry with the frame number, which
 * eviction later measures idleness against. An upload leaves its texture bound to the active unit.
 */
#include "engine/render/gl/gpu_texture_cache.h"

namespace eng {

GpuTextureCache::GpuTextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mip levels; with only level 0 the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuTextureCache::~GpuTextureCache() {
    for (auto& [texture, entry] : textures_) glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

GLuint GpuTextureCache::get(const Texture* texture, long frame) {
    // Too few pixels would make GL read past the end of the vector: a 4 x 4 image needs 64 bytes.
    if (!texture || texture->width <= 0 || texture->height <= 0 ||
        texture->pixels().size() < static_cast<size_t>(texture->width) * texture->height * 4)
        return white_;
    Entry& entry = textures_[texture];
    // A new entry holds version 0, so an image needs a nonzero version to be uploaded on first
    // use.
    if (entry.version != texture->version) upload(*texture, entry);
    entry.lastUsedFrame = frame;
    return entry.id;
}

void GpuTextureCache::evictUnused(long frame, long maxIdleFrames) {
    std::erase_if(textures_, [&](auto& item) {
        // With a limit of 300, an entry last used in frame 100 stays through frame 400 and goes in
        // 401.
        if (frame - item.second.lastUsedFrame <= maxIdleFrames) return false;
        glDeleteTextures(1, &item.second.id);
        return true;
    });
}

void GpuTextureCache::upload(const Texture& texture, Entry& entry) {
    // Rows can only be rewritten in storage of the same size, and a change of smoothing adds or
    // drops the mip levels.
    const bool sameImage = entry.id && entry.width == texture.width &&
                           entry.height == texture.height && entry.smooth == texture.smooth;
    const std::optional<RowSpan> rows =
        sameImage ? texture.rowsChangedSince(entry.version) : std::nullopt;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (rows) {
        glBindTexture(GL_TEXTURE_2D, entry.id);
        uploadRows(texture, entry, *rows);
    } else {
        uploadWhole(texture, entry);
    }
    entry.version = texture.version;
}

void GpuTextureCache::uploadWhole(const Texture& texture, Entry& entry) {
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.pixels().data());
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    entry.mips = {};
    if (texture.smooth) {
        entry.mips.build(texture);
        // GL level 0 is the image itself, so the chain's first level goes to GL level 1.
        GLint index = 0;
        for (const MipLevel& level : entry.mips.levels())
            glTexImage2D(GL_TEXTURE_2D, ++index, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.pixels.data());
        // Bilinear within the nearest mip level: half the fetches of trilinear, which a software
        // rasteriser feels on every ground pixel, and no visible banding on tiled sand.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    entry.width = texture.width;
    entry.height = texture.height;
    entry.smooth = texture.smooth;
}

void GpuTextureCache::uploadRows(const Texture& texture, Entry& entry, RowSpan rows) {
    // Takes the start of the whole level and skips to the span: begin 2 at width 8 skips 64 bytes.
    const auto subImage = [](GLint level, int width, RowSpan span, const uint8_t* pixels) {
        if (span.begin >= span.end) return;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, span.begin, width, span.end - span.begin, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels + static_cast<size_t>(span.begin) * width * 4);
    };
    subImage(0, texture.width, rows, texture.pixels().data());
    if (!texture.smooth) return;
    // Entry i holds the rows redone in chain level i, which is GL level i + 1.
    const std::vector<RowSpan> redone = entry.mips.update(texture, rows);
    for (size_t i = 0; i < redone.size(); ++i) {
        const MipLevel& level = entry.mips.levels()[i];
        subImage(static_cast<GLint>(i + 1), level.width, redone[i], level.pixels.data());
    }
}

}  // namespace eng
