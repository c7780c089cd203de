/*
 * Checks that a Picture survives encoding, cropping and scaling, that broken or oversized files
 * are refused, and that a JPEG's orientation mark is applied on decoding. Corner supplies a 64 by
 * 32 picture with one white quarter, so a turn shows in both the width and the place of the white.
 */
#include "engine/render/Picture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_literals;

// White in the top left quarter, and black elsewhere.
Picture Corner() {
    Picture picture(64, 32, {0, 0, 0, 255});
    // Filling 32 pixels from the start of a row relies on a row's pixels lying side by side in
    // memory.
    for (int y = 0; y < 16; ++y) std::fill_n(&picture.At(0, y), 32, Color32{});
    return picture;
}

TEST(PictureTest, SurvivesPngCroppingAndScaling) {
    Picture picture = Corner();
    picture.At(63, 31) = {10, 20, 30, 40};
    const std::optional<Picture> decoded = Picture::Decode(picture.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));

    // Only 4 columns and 2 rows lie inside the picture from (60, 30), so 8 pixels remain and the
    // last is the marked one.
    const Picture part = picture.Cropped(60, 30, 10, 10);
    ASSERT_EQ(part.Pixels().size(), 8u);
    EXPECT_EQ(part.At(3, 1), picture.At(63, 31));
    EXPECT_TRUE(picture.Cropped(70, 0, 5, 5).IsEmpty());
    // A quarter of the pixels is white, and 255 / 4 is about 64.
    EXPECT_NEAR(Corner().Scaled(1, 1).At(0, 0).r, 64, 16);
}

TEST(PictureTest, RefusesWhatIsBrokenOrTooLarge) {
    const std::string png = Corner().EncodePng();
    const std::string jpeg = Corner().EncodeJpeg();
    for (const std::string& bytes : {""s, "BM not a picture"s, png.substr(0, 40), jpeg.substr(0, 30)}) {
        EXPECT_FALSE(Picture::Decode(bytes)) << bytes.size();
    }
    for (const std::string& bytes : {png, jpeg}) {
        EXPECT_TRUE(Picture::Decode(bytes, 64 * 32));
        // The limit counts pixels and is inclusive: 2048 passes and 2047 refuses the same file.
        EXPECT_FALSE(Picture::Decode(bytes, 64 * 32 - 1));
    }
}

TEST(PictureTest, TurnsAPhotoUpright) {
    const struct {
        char orientation;
        int width, whiteX, whiteY;
    } cases[]{{1, 64, 4, 4}, {3, 64, 60, 28}, {6, 32, 28, 4}, {8, 32, 4, 60}};
    for (const auto& c : cases) {
        // The s suffix keeps the zero bytes. The literal is split before "Exif" because E is a hex
        // digit and would join the escape in front of it.
        const std::string exif =
            "\xff\xe1\0\x1e"
            "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s +
            c.orientation + "\0\0"s;
        // Offset 2 is just behind the JPEG start marker, where such a segment may stand.
        const std::string marked = Corner().EncodeJpeg().insert(2, exif);
        const std::optional<Picture> photo = Picture::Decode(marked);
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->Width(), c.width);
        EXPECT_GT(photo->At(c.whiteX, c.whiteY).r, 200) << int{c.orientation};
    }
}

}  // namespace
}  // namespace engine
