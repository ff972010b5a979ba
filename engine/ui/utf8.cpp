/*
 * Decodes one UTF-8 sequence: the lead byte sets the number of continuation bytes and the smallest
 * value that length may encode, and each continuation byte adds six bits.
 */
#include "engine/ui/utf8.h"

namespace eng {

char32_t nextCodepoint(std::string_view text, size_t& index) {
    constexpr char32_t kReplacement = U'\uFFFD';
    // The index must be below text.size() on entry.
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) return lead;
    int continuation = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1, cp = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2, cp = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3, cp = lead & 0x07, smallest = 0x10000;
    } else {
        return kReplacement;
    }
    // Checked before the loop, which therefore never reads past the end.
    if (index + continuation > text.size()) return kReplacement;
    for (int i = 0; i < continuation; ++i) {
        const auto next = static_cast<unsigned char>(text[index + i]);
        if ((next & 0xC0) != 0x80) return kReplacement;
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    index += continuation;
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return cp < smallest || cp > 0x10FFFF || surrogate ? kReplacement : cp;
}

}  // namespace eng
