#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ruzar::nrbf {

// Reads little-endian values from a stream and never past its end: running out throws an
// NrbfError that names what was being read.
class ByteCursor {
  public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t offset() const { return offset_; }
    size_t remaining() const { return bytes_.size() - offset_; }

    uint8_t readByte();
    int32_t readInt32();
    void skip(size_t count);
    // A string with its byte length in front as a 7-bit variable-length integer.
    std::string readString();

    // Names the part being read for as long as it lives, e.g. "a class record"; running out
    // of bytes outside any part means the message end is missing.
    class Scope {
      public:
        Scope(ByteCursor& cursor, const char* part) : cursor_(cursor), outer_(cursor.part_) {
            cursor_.part_ = part;
        }
        ~Scope() { cursor_.part_ = outer_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        ByteCursor& cursor_;
        const char* outer_;
    };

  private:
    void require(size_t count) const;
    std::string where() const;  ///< "stream ends inside <part>", for running out

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
    const char* part_ = nullptr;  ///< Between top-level records.
};

}  // namespace ruzar::nrbf
