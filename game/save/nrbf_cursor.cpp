/*
 * Reads bytes, integers and strings in order from a byte buffer, moving one offset forward. Each
 * read checks the remaining bytes first and throws NrbfError if they fall short, with where()
 * naming the part being read.
 */
#include "game/save/nrbf_cursor.h"

#include "game/save/nrbf_error.h"

namespace ruzar::nrbf {

std::string ByteCursor::where() const {
    return part_ != nullptr ? "stream ends inside " + std::string(part_)
                            : "stream ends before its message end record";
}

void ByteCursor::require(size_t count) const {
    // Comparing with what remains avoids an offset + count sum that could overflow.
    if (count <= remaining()) return;
    throw NrbfError(bytes_.size(), where() + " (" + std::to_string(count) +
                                       (count == 1 ? " byte" : " bytes") + " needed at byte " +
                                       std::to_string(offset_) + ")");
}

uint8_t ByteCursor::readByte() {
    require(1);
    return bytes_[offset_++];
}

int32_t ByteCursor::readInt32() {
    require(4);
    uint32_t value = 0;
    // Lowest byte first: 2C 01 00 00 gives 44 + 256 = 300.
    for (int i = 0; i < 4; ++i) value |= uint32_t{bytes_[offset_++]} << (8 * i);
    return static_cast<int32_t>(value);
}

void ByteCursor::skip(size_t count) {
    require(count);
    offset_ += count;
}

std::string ByteCursor::readString() {
    const size_t start = offset_;
    // Seven bits per byte, low bits first; a set high bit means another byte follows. Five
    // bytes cover every non-negative 32-bit length.
    constexpr int kMaxPrefixBytes = 5;
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        const uint8_t byte = readByte();
        // For AC 02 the first byte gives 44 and the second 2 << 7 = 256, so the length is 300.
        length |= uint32_t{byte & 0x7fu} << (7 * i);
        if ((byte & 0x80) == 0) {
            // The fifth byte starts at bit 28, so only its low three bits fit in 31 bits.
            if (i == kMaxPrefixBytes - 1 && byte > 0x07) {
                throw NrbfError(start, "string length does not fit in 31 bits");
            }
            break;
        }
        if (i == kMaxPrefixBytes - 1) {
            throw NrbfError(start, "string length prefix is longer than 5 bytes");
        }
    }
    // Checked before the string is built, so an oversized length never causes a read past the
    // buffer.
    if (length > remaining()) {
        throw NrbfError(bytes_.size(), where() + " (a string of " + std::to_string(length) +
                                           " bytes starts at byte " + std::to_string(offset_) +
                                           ")");
    }
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

}  // namespace ruzar::nrbf
