#pragma once

#include <string>

namespace eng {

// Shared content that components point at but never own alone: meshes, materials, textures,
// sprites, audio clips. Held by std::shared_ptr; copying a template shares them, never clones.
class Asset {
  public:
    explicit Asset(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }

  private:
    std::string name_;
};

}  // namespace eng
