#include "engine/render/asset_version.h"

#include <atomic>

namespace eng {

// Assets may be made on several threads at once (start-up makes them in parallel).
uint64_t nextAssetVersion() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace eng
