/*
 * Assembles the complete file in memory, chunk by chunk, and then writes it out in one go. The
 * pixels are copied into rows, the rows are wrapped in a zlib stream without compression, and each
 * chunk gets its length and checksum on the way, so no compression library is needed.
 */
#pragma once

// Writes a picture as an uncompressed PNG, so a test can leave what it drew for a person to look at.

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace hr::testing {

// Expects tightly packed pixels, four bytes each, top row first. A path that cannot be opened
// gives false and no exception.
inline bool WritePng(const Picture& picture, const std::string& path) {
    // One CRC-32 remainder for each byte value, so that crc can take a byte per step instead of a
    // bit.
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    auto crc = [&](const std::vector<std::uint8_t>& bytes) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
        return c ^ 0xFFFFFFFFu;
    };
    auto be32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
    };
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length counts the data alone, while the checksum covers the type as well, hence the
    // joined body. IEND has length 0 but still a checksum over its four letters.
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        be32(file, static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        file.insert(file.end(), body.begin(), body.end());
        be32(file, crc(body));
    };
    std::vector<std::uint8_t> header;
    be32(header, picture.width);
    be32(header, picture.height);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", header);

    // Rows with a "none" filter byte, in stored deflate blocks.
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(0);
        auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width * 4;
        raw.insert(raw.end(), row, row + picture.width * 4);
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    // A stored block has a 16-bit length, so the rows are split at 65535 bytes: a 540 x 960
    // picture gives 2074560 bytes in 32 blocks. The test for at == 0 lets an empty picture still
    // write one final block.
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        z.push_back(at + n >= raw.size() ? 1 : 0);
        // The length goes low byte first, unlike the PNG fields, and is followed by its
        // complement.
        z.push_back(n & 0xFF), z.push_back((n >> 8) & 0xFF);
        z.push_back(~n & 0xFF), z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
        if (n == 0) break;
    }
    // Adler-32 runs over the rows before wrapping, not over the block headers. Reducing at each
    // byte keeps both sums within 32 bits.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
    be32(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

} // namespace hr::testing
