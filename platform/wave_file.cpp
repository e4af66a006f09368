/*
 * Decides from a wave file's headers whether it can be played, without reading its samples. After
 * the 12-byte RIFF header it walks the chunks, tracking the position itself and checking each
 * claimed size against the file size. The first "data" chunk settles the answer, so an accepted
 * format must have come before it.
 */
#include "platform/wave_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "files/paths.h"

namespace {

uint32_t Little32(const unsigned char* p) {
    // Widened before shifting: a byte promoted to int could shift into the sign bit at 24.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Little16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

bool PlainPcm(const unsigned char* fmt, uint32_t size) {
    if (size < 16) return false;
    const uint16_t format = Little16(fmt);
    const uint16_t channels = Little16(fmt + 2);
    const uint16_t bits = Little16(fmt + 14);
    return format == 1 && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
           Little32(fmt + 4) > 0;
}

}  // namespace

bool IsPlayableWaveFile(const std::filesystem::path& path) {
    if (!FileExists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    const uintmax_t fileSize = std::filesystem::file_size(path, ec);
    unsigned char header[12];
    if (ec || !in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return false;
    uintmax_t at = sizeof header;
    bool formatSeen = false;
    while (at + 8 <= fileSize) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return false;
        const uint32_t size = Little32(chunk + 4);
        at += 8;
        // The loop condition keeps `at` within the file here, so the unsigned subtraction cannot
        // wrap.
        if (size > fileSize - at) return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return false;
            if (!PlainPcm(fmt, size)) return false;
            formatSeen = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return formatSeen && size > 0;
        }
        at += size + (size & 1);  // chunks are padded to an even length
        // An absolute seek also skips what was not read of a longer "fmt " chunk: one of 18 bytes
        // starting its data at 20 leads to 38, though only 16 were read.
        in.seekg(static_cast<std::streamoff>(at));
    }
    return false;
}
