#include "engine/render/asset_version.h"

namespace eng {

uint64_t nextAssetVersion() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace eng
