#pragma once

#include <string>

#include "engine/core/component.h"

namespace ruzar {

// A skin template's display name, shown on its shop page.
class str_name final : public eng::Behaviour<str_name> {
  public:
    std::string skinName;

    void fields(eng::FieldVisitor& v) override { v.visit("skinName", skinName); }
};

}  // namespace ruzar
