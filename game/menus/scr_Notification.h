#pragma once

#include <string>

#include "engine/core/component.h"

namespace ruzar {

// The texts of a reminder notification. They are only held: no notification is scheduled.
class scr_Notification final : public eng::Behaviour<scr_Notification> {
  public:
    std::string title = "Ruzar avo Rored!";
    std::string content = "Ruzar avo Rored and get rewarded!";

    void fields(eng::FieldVisitor& v) override {
        v.visit("title", title);
        v.visit("content", content);
    }
};

}  // namespace ruzar
