/*
 * Converts between numbers or text and their bytes in the battle files. The reader's methods share
 * one position and one failure flag: they test the flag and the bytes left before touching the
 * data, and nothing clears the flag once it is set. The writer only appends; a number out of range
 * sets its overflow mark but does not stop the writing, so the mark has to be checked after the
 * last field.
 */
#include "files/byte_io.h"

#include <algorithm>
#include <cstring>

std::optional<std::array<uint8_t, 2>> EncodeFileInt16(int32_t value) {
    if (!FitsFileInt16(value)) return std::nullopt;
    const auto bits = static_cast<uint32_t>(value);
    return std::array<uint8_t, 2>{static_cast<uint8_t>((bits >> 8) & 0xFF),
                                  static_cast<uint8_t>(bits & 0xFF)};
}

int32_t DecodeFileInt16(uint8_t high, uint8_t low) {
    // Within the range this reverses EncodeFileInt16: -2 is stored as 255, 254 and comes back as
    // 254 - 256, while 300 is stored as 1, 44 and comes back as 256 + 44.
    if (high == 255) return static_cast<int32_t>(low) - 256;
    return static_cast<int32_t>(high) * 256 + low;
}

bool ByteReader::ReadByte(uint8_t& out) {
    if (failed_ || pos_ >= data_.size()) return Fail();
    out = data_[pos_++];
    return true;
}

bool ByteReader::ReadFileInt16(int32_t& out) {
    if (failed_ || Remaining() < 2) return Fail();
    out = DecodeFileInt16(data_[pos_], data_[pos_ + 1]);
    pos_ += 2;
    return true;
}

bool ByteReader::ReadBigEndianWord(uint32_t& out) {
    if (failed_ || Remaining() < 2) return Fail();
    out = (static_cast<uint32_t>(data_[pos_]) << 8) | data_[pos_ + 1];
    pos_ += 2;
    return true;
}

bool ByteReader::ReadBigEndianLong(uint32_t& out) {
    if (failed_ || Remaining() < 4) return Fail();
    // The bytes are widened to unsigned before shifting, since a top byte of 128 or more shifted
    // by 24 does not fit a signed int.
    out = (static_cast<uint32_t>(data_[pos_]) << 24) | (static_cast<uint32_t>(data_[pos_ + 1]) << 16) |
          (static_cast<uint32_t>(data_[pos_ + 2]) << 8) | data_[pos_ + 3];
    pos_ += 4;
    return true;
}

bool ByteReader::ReadZString(char* dest, size_t room) {
    if (room == 0) return Fail();
    dest[0] = '\0';
    if (failed_) return false;
    const size_t limit = std::min(room, Remaining());
    for (size_t i = 0; i < limit; ++i) {
        const auto c = static_cast<char>(data_[pos_ + i]);
        dest[i] = c;
        if (c == '\0') {
            pos_ += i + 1;
            return true;
        }
    }
    // Characters may already have been copied, so the text is emptied again; the position has not
    // moved.
    dest[0] = '\0';
    return Fail();
}

bool ByteReader::ReadZString(std::string& out, size_t room) {
    out.clear();
    if (failed_ || room == 0) return Fail();
    const size_t limit = std::min(room, Remaining());
    for (size_t i = 0; i < limit; ++i) {
        if (data_[pos_ + i] == 0) {
            out.assign(reinterpret_cast<const char*>(data_.data() + pos_), i);
            pos_ += i + 1;
            return true;
        }
    }
    return Fail();
}

bool ByteReader::ReadZString25(char* dest) {
    dest[0] = '\0';
    if (failed_) return false;
    for (size_t i = 0; i < 25; ++i) {
        if (pos_ >= data_.size()) {
            dest[0] = '\0';
            return Fail();
        }
        const auto c = static_cast<char>(data_[pos_++]);
        dest[i] = c;
        if (c == '\0') return true;
    }
    // Reached only after 25 characters without a NUL, which is why dest needs a 26th byte; the
    // next field starts right after the 25th.
    dest[25] = '\0';
    return true;
}

bool ByteReader::ReadBytes(uint8_t* dest, size_t count) {
    // Comparing with the bytes left, instead of adding count to the position, keeps a huge count
    // from wrapping past the test.
    if (failed_ || Remaining() < count) return Fail();
    std::memcpy(dest, data_.data() + pos_, count);
    pos_ += count;
    return true;
}

bool ByteReader::Skip(size_t count) {
    if (failed_ || Remaining() < count) return Fail();
    pos_ += count;
    return true;
}

void ByteWriter::WriteFileInt16(int32_t value) {
    // Two bytes are appended even then, so later fields keep their offsets; 65280, for one,
    // becomes 255, 0 and would read back as -256.
    if (!FitsFileInt16(value)) overflowed_ = true;
    const auto bits = static_cast<uint32_t>(value);
    bytes_.push_back(static_cast<uint8_t>((bits >> 8) & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(bits & 0xFF));
}

void ByteWriter::WriteBigEndianWord(uint32_t value) {
    bytes_.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(value & 0xFF));
}

void ByteWriter::WriteBigEndianLong(uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
}

void ByteWriter::WriteZString(std::string_view text) {
    // A NUL inside the text would end the field early for the reader, which would then take the
    // rest as the next field.
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
}

void ByteWriter::WriteZString25(std::string_view text) {
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    if (text.size() >= 25) {
        bytes_.insert(bytes_.end(), text.begin(), text.begin() + 25);
        return;
    }
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
}

void ByteWriter::WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
