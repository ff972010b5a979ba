#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/mip_chain.h"
#include "engine/render/texture.h"

namespace eng {

// Uploads textures on first use and again when their version changes (only the changed rows
// when the texture knows them); forgets those not drawn for a while. A missing texture is plain
// white, so untextured materials show their colour.
class GpuTextureCache {
  public:
    GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    ~GpuTextureCache();

    GLuint get(const Texture* texture, long frame);
    void evictUnused(long frame, long maxIdleFrames);

  private:
    struct Entry {
        GLuint id = 0;
        uint64_t version = 0;
        long lastUsedFrame = 0;
        int width = 0, height = 0;
        bool smooth = false;
        // Made here rather than by the driver: a software rasteriser makes them by drawing,
        // which waits for the frame so far, and always for the whole image.
        MipChain mips;
    };
    static void upload(const Texture& texture, Entry& entry);
    static void uploadWhole(const Texture& texture, Entry& entry);
    static void uploadRows(const Texture& texture, Entry& entry, RowSpan rows);

    GLuint white_ = 0;
    std::unordered_map<const Texture*, Entry> textures_;
};

}  // namespace eng
