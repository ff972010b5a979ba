/*
 * Walks the member table that the writer also uses and range-checks each integer of a record, skin
 * entries included, stopping with an exception at the first bad one. The record itself is never
 * changed.
 */
#include "game/save/save_record_check.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/save/nrbf_save_layout.h"

namespace ruzar {

namespace {

// Both ends are allowed: 0 and kMaxCount pass, -1 throws.
void checkCount(std::string_view member, int32_t value) {
    if (value >= 0 && value <= kMaxCount) return;
    throw std::runtime_error(std::string(member) + " is " + std::to_string(value) +
                             ", outside 0.." + std::to_string(kMaxCount));
}

}  // namespace

void checkSaveRecord(const Data& record) {
    for (const nrbf::SaveMember& member : nrbf::kSaveMembers) {
        std::visit(nrbf::Overloaded{
                       [&](int32_t Data::*field) { checkCount(member.name, record.*field); },
                       [](bool Data::*) {},
                       [&](std::optional<std::vector<int32_t>> Data::*field) {
                           // An absent list has nothing to check, and an empty one passes too.
                           if (!(record.*field)) return;
                           for (const int32_t skin : *(record.*field))
                               checkCount(std::string(member.name) + " entry", skin);
                       },
                   },
                   member.field);
    }
}

}  // namespace ruzar
