#include "support/HostilePictures.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/display/Bitmap.h"

namespace gorvane {
namespace {

void appendBigEndian(std::string& to, std::uint32_t number, int bytes = 4) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) to += static_cast<char>(number >> shift & 0xFF);
}

std::uint32_t crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFF;
}

std::string chunk(std::string_view name, std::string_view data) {
    std::string chunk;
    appendBigEndian(chunk, data.size());
    const std::string named = std::string(name).append(data);
    chunk += named;
    appendBigEndian(chunk, crc32(named));
    return chunk;
}

/// Writes a deflate stream from the least significant bit of each byte up.
class Bits {
public:
    void add(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i, ++used_) {
            if (used_ % 8 == 0) bytes_ += '\0';
            bytes_.back() = static_cast<char>(bytes_.back() | (value >> i & 1) << (used_ % 8));
        }
    }
    /// A code of the fixed tables, which go most significant bit first.
    void addCode(std::uint32_t code, int count) {
        for (int i = count - 1; i >= 0; --i) add(code >> i & 1, 1);
    }
    std::string& bytes() { return bytes_; }

private:
    std::string bytes_;
    long used_ = 0;
};

/// That many zero bytes as a zlib stream: a zero, and then copies of the byte before, 258 at a time.
std::string zeros(std::uint64_t count) {
    constexpr std::uint32_t LITERAL_ZERO = 0x30, LONGEST_COPY = 0xC5, END = 0;
    constexpr std::uint64_t LONGEST = 258;
    Bits bits;
    bits.add(1, 1);  // the last block
    bits.add(1, 2);  // with the fixed tables
    bits.addCode(LITERAL_ZERO, 8);
    std::uint64_t left = count - 1;
    for (; left >= LONGEST; left -= LONGEST) {
        bits.addCode(LONGEST_COPY, 8);
        bits.addCode(0, 5);  // from one byte back
    }
    for (; left > 0; --left) bits.addCode(LITERAL_ZERO, 8);
    bits.addCode(END, 7);
    std::string stream = "\x78\x01";
    stream += bits.bytes();
    appendBigEndian(stream, static_cast<std::uint32_t>(count % 65521 << 16 | 1));
    return stream;
}

/// Of one bit of grey a pixel, or of four bytes of colour and alpha; not interlaced.
std::string header(long width, long height, bool grey) {
    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header += grey ? std::string("\x01\x00\x00\x00\x00", 5) : std::string("\x08\x06\x00\x00\x00", 5);
    return header;
}

}  // namespace

std::string blackPng(long width, long height) {
    const std::uint64_t row = 1 + (width + 7) / 8;
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header(width, height, true)) +
           chunk("IDAT", zeros(row * static_cast<std::uint64_t>(height))) + chunk("IEND", "");
}

std::string pngClaiming(long width, long height) {
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header(width, height, false)) + chunk("IDAT", zeros(5)) +
           chunk("IEND", "");
}

std::string progressiveJpeg(long side, int empty_scans) {
    // A grey picture of one quantisation table and two Huffman tables: for the DC, one code "0" for no change; for the
    // AC, "0" for a run of 16,384 to 32,767 empty blocks and "10" for a run of two or three.
    std::string jpeg = "\xFF\xD8";
    jpeg += "\xFF\xDB" + std::string("\x00\x43\x00", 3) + std::string(64, '\x01');
    std::string frame("\xFF\xC2\x00\x0B\x08", 5);
    appendBigEndian(frame, side, 2);
    appendBigEndian(frame, side, 2);
    jpeg += frame + std::string("\x01\x01\x11\x00", 4);
    jpeg += std::string("\xFF\xC4\x00\x14\x00\x01", 6) + std::string(15, '\0') + std::string(1, '\0');
    jpeg += std::string("\xFF\xC4\x00\x15\x10\x01\x01", 7) + std::string(14, '\0') + "\xE0\x10";
    const auto blocks = static_cast<std::uint64_t>((side + 7) / 8) * static_cast<std::uint64_t>((side + 7) / 8);
    // The first scan gives every block its DC, one bit each; the rest code every block's AC as empty, in a few runs.
    jpeg += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00", 10) + std::string((blocks + 7) / 8, '\0');
    // Most significant bit first, as JPEG writes them, ended with ones to a whole byte.
    std::string bits;
    std::uint64_t left = blocks;
    for (constexpr std::uint64_t LONGEST = 32767; left >= LONGEST; left -= LONGEST)
        bits +=
            "0"
            "11111111111111";
    if (left >= 2) bits += left == 2 ? "100" : "101";
    bits.append((8 - bits.size() % 8) % 8, '1');
    std::string scan("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00", 10);
    for (std::size_t at = 0; at < bits.size(); at += 8) {
        scan += static_cast<char>(std::stoi(bits.substr(at, 8), nullptr, 2));
        // A byte of all ones in the coded data is followed by a zero, which tells it from a marker.
        if (scan.back() == '\xFF') scan += '\0';
    }
    for (int i = 0; i < empty_scans; ++i) jpeg += scan;
    return jpeg + "\xFF\xD9";
}

std::string jpegClaiming(long width, long height) {
    std::string jpeg = BitmapData(8, 8).encode(ImageFormat::jpeg);
    const std::size_t frame = jpeg.find("\xFF\xC0");
    std::string size;
    appendBigEndian(size, height, 2);
    appendBigEndian(size, width, 2);
    return jpeg.replace(frame + 5, 4, size);
}

}  // namespace gorvane
