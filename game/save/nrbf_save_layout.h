#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "game/save/save_record.h"

namespace ruzar::nrbf {

// How `Data` appears in the stream: the names the writer gives and the reader looks for.

inline constexpr std::string_view kDataClassName = "Data";

// The generic list of Int32 that holds the skins, as the .NET runtime names it.
inline constexpr std::string_view kSkinListTypeName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kListItemsMember = "_items";
inline constexpr std::string_view kListSizeMember = "_size";
inline constexpr std::string_view kListVersionMember = "_version";

struct SaveMember {
    std::string_view name;
    std::variant<int32_t Data::*, bool Data::*, std::optional<std::vector<int32_t>> Data::*> field;
};

// In declaration order, which is also their order in the stream.
inline constexpr std::array<SaveMember, 10> kSaveMembers = {{
    {"i_level", &Data::i_level},
    {"i_best", &Data::i_best},
    {"i_money", &Data::i_money},
    {"index", &Data::index},
    {"max", &Data::max},
    {"i_selectedSkin", &Data::i_selectedSkin},
    {"bl_setVibrate", &Data::bl_setVibrate},
    {"skins", &Data::skins},
    {"pushnotstart", &Data::pushnotstart},
    {"accept", &Data::accept},
}};

// Visits a SaveMember's field with one lambda per field type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;  // clang 14 does not deduce it for aggregates

}  // namespace ruzar::nrbf
