/*
 * Finds the size and orientation of a PNG or JPEG without decoding its pixels. A PNG has its size
 * at a fixed place; a JPEG is walked segment by segment up to its frame header, picking up the
 * Exif orientation on the way. Numbers beyond the end read as 0, so cut-off input can yield a size
 * of 0.
 */
#include "engine/render/PictureHeader.h"

namespace engine {

namespace {

using namespace std::string_view_literals;

// 0 when it lies beyond the end.
std::uint32_t Number(std::string_view bytes, std::size_t at, std::size_t length, bool bigEndian = true) {
    if (at + length > bytes.size()) return 0;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < length; ++i) {
        number = number << 8 | static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : length - 1 - i)]);
    }
    return number;
}

int ExifOrientation(std::string_view tiff) {
    constexpr std::uint32_t kOrientationTag = 0x0112;
    constexpr std::size_t kEntrySize = 12;
    const bool bigEndian = tiff.starts_with("MM");
    const std::size_t directory = Number(tiff, 4, 4, bigEndian);
    // An entry has its tag at byte 0 and its value at byte 8. A directory beyond the end has a
    // count of 0, which leaves the orientation at 1.
    for (std::size_t i = 0; i < Number(tiff, directory, 2, bigEndian); ++i) {
        const std::size_t entry = directory + 2 + i * kEntrySize;
        if (Number(tiff, entry, 2, bigEndian) != kOrientationTag) continue;
        const std::uint32_t orientation = Number(tiff, entry + 8, 2, bigEndian);
        if (orientation >= 1 && orientation <= 8) return static_cast<int>(orientation);
    }
    return 1;
}

std::optional<PictureHeader> ReadJpeg(std::string_view bytes) {
    constexpr std::string_view kExif = "Exif\0\0"sv;
    int orientation = 1;
    for (std::size_t at = 2; at + 4 <= bytes.size() && Number(bytes, at, 1) == 0xff;) {
        const std::uint32_t marker = Number(bytes, at + 1, 1);
        if (marker == 0xff) {  // filling
            ++at;
            continue;
        }
        // These stand alone, so a length read here would lead past the frame that the decoder finds.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xd9)) break;
        const std::size_t length = Number(bytes, at + 2, 2);
        // The length counts its own two bytes, so a smaller one would wrap in the subtraction
        // below. A length of 16 means 14 bytes of content and the next marker 18 bytes on.
        if (length < 2) break;
        const std::string_view segment = bytes.substr(at + 4, length - 2);
        if (marker == 0xe1 && segment.starts_with(kExif)) orientation = ExifOrientation(segment.substr(kExif.size()));
        // Of c0 to cf, these three do not start a frame. A frame's content is one byte of
        // precision, then height, then width.
        const bool startsFrame = marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return PictureHeader{Number(segment, 3, 2), Number(segment, 1, 2), orientation};
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::Read(std::string_view bytes) {
    // The sv suffix keeps the zero bytes, which makes 16 in all: width is at 16, height at 20.
    constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    if (bytes.starts_with(kPngStart)) {
        return PictureHeader{Number(bytes, kPngStart.size(), 4), Number(bytes, kPngStart.size() + 4, 4)};
    }
    return bytes.starts_with("\xff\xd8") ? ReadJpeg(bytes) : std::nullopt;
}

}  // namespace engine
