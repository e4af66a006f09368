#pragma once
// The number and string encodings of the battle files, over in-memory buffers. Files are read
// whole and parsed from a bounded reader, and written into a buffer that is then saved at once.
//
// FileInt16: two bytes, high first; a high byte of 255 marks a negative value (-256 .. -1), so only
// -256 .. 65279 can be stored. Any other value would come back as another one; the writers refuse it.
// ZString: the characters and one NUL. ZString25: up to 25 bytes; a text of exactly 25 characters
// has no NUL. BigEndianLong / BigEndianWord: unsigned, first byte most significant.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int32_t kFileInt16Min = -256;
inline constexpr int32_t kFileInt16Max = 65279;

inline constexpr bool FitsFileInt16(int32_t value) {
    return value >= kFileInt16Min && value <= kFileInt16Max;
}

// The two bytes of `value`; nullopt for a value that FileInt16 cannot store.
std::optional<std::array<uint8_t, 2>> EncodeFileInt16(int32_t value);
int32_t DecodeFileInt16(uint8_t high, uint8_t low);

// Reads fields from a buffer without ever reading past its end. A failed read leaves the reader
// failed: every later read fails too, so a parser may check once at the end of a block.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    bool ReadByte(uint8_t& out);
    bool ReadFileInt16(int32_t& out);
    bool ReadBigEndianWord(uint32_t& out);
    bool ReadBigEndianLong(uint32_t& out);
    // A ZString into a destination of `room` bytes (characters + NUL): fails when no NUL comes within
    // `room` bytes. The destination is always terminated.
    bool ReadZString(char* dest, size_t room);
    bool ReadZString(std::string& out, size_t room);
    // A ZString25 into a destination of at least 26 bytes.
    bool ReadZString25(char* dest);
    // Reads `count` bytes.
    bool ReadBytes(uint8_t* dest, size_t count);
    bool Skip(size_t count);

    bool Failed() const { return failed_; }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }

private:
    bool Fail() {
        failed_ = true;
        return false;
    }

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// Appends fields to a growing buffer.
class ByteWriter {
public:
    void WriteByte(uint8_t value) { bytes_.push_back(value); }
    // A value FileInt16 cannot store marks the writer Overflowed(): its low 16 bits are written, which
    // read back as another value, so the bytes of such a writer must not be saved.
    void WriteFileInt16(int32_t value);
    void WriteBigEndianWord(uint32_t value);
    void WriteBigEndianLong(uint32_t value);
    // The characters up to the first NUL (or the end), then a NUL.
    void WriteZString(std::string_view text);
    // At most 25 bytes: 25 characters or more are written as the first 25 without a NUL.
    void WriteZString25(std::string_view text);
    void WriteBytes(std::span<const uint8_t> bytes);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    bool Overflowed() const { return overflowed_; }

private:
    std::vector<uint8_t> bytes_;
    bool overflowed_ = false;
};
