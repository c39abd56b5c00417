/*
 * Checks that PNG and JPEG bytes become RGBA pixels and that other input is refused with a reason.
 * The header is read first, and its format and size are judged before pixels are decoded, so an
 * oversized claim costs no large allocation. The task tests run the same decoding beside the
 * calling thread: a task is built from the bytes, polled with IsDone, and then gives up its result
 * through TakeResult.
 */
#include "platform/http/image_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/http/image_decode_task.h"
#include "tests/platform/test_pictures.h"

namespace platform {
namespace {

using testkit::EncodedPicture;
using testkit::PictureFile;

TEST(ImageDecoderTest, APngDecodesToItsExactPixelsInRgbaOrder) {
    const ImageDecodeResult result = DecodeImage(EncodedPicture(3, 2));
    ASSERT_TRUE(result.image) << result.error;
    EXPECT_EQ(result.image->width, 3);
    EXPECT_EQ(result.image->height, 2);
    // Checked before the indexing below. Rows follow each other without padding, so pixel (2, 1)
    // starts at byte (1 * 3 + 2) * 4 = 20 of 24.
    ASSERT_EQ(result.image->rgba.size(), 3u * 2 * 4);
    // Pixel (2, 1): red 2, green 1, blue 7, opaque.
    EXPECT_EQ(result.image->rgba[(1 * 3 + 2) * 4 + 0], 2);
    EXPECT_EQ(result.image->rgba[(1 * 3 + 2) * 4 + 1], 1);
    EXPECT_EQ(result.image->rgba[(1 * 3 + 2) * 4 + 2], 7);
    EXPECT_EQ(result.image->rgba[(1 * 3 + 2) * 4 + 3], 255);
}

TEST(ImageDecoderTest, AJpegDecodes) {
    const std::string jpeg = EncodedPicture(40, 24, PictureFile::Jpeg);
    const std::optional<ImageHeader> header = ReadImageHeader(jpeg);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, ImageFormat::Jpeg);
    EXPECT_EQ(header->width, 40);
    EXPECT_EQ(header->height, 24);
    // JPEG is lossy, so the size is compared and the pixel values are not.
    const ImageDecodeResult result = DecodeImage(jpeg);
    ASSERT_TRUE(result.image) << result.error;
    EXPECT_EQ(result.image->width, 40);
    EXPECT_EQ(result.image->height, 24);
    EXPECT_EQ(result.image->rgba.size(), 40u * 24 * 4);
}

TEST(ImageDecoderTest, TheLargestAllowedPictureDecodes) {
    // The limit itself is allowed: 2048 × 2048 × 4 is 16,777,216 bytes. One pixel more on either
    // side is refused in the next test.
    const ImageDecodeResult result = DecodeImage(EncodedPicture(kMaxImageSide, kMaxImageSide));
    ASSERT_TRUE(result.image) << result.error;
    EXPECT_EQ(result.image->rgba.size(), 2048u * 2048 * 4);
}

TEST(ImageDecoderTest, ASizeAboveTheLimitIsRefusedFromTheHeaderAlone) {
    const std::string small = EncodedPicture(4, 4);
    struct Case {
        std::uint32_t width, height;
    };
    // Covers each side alone, a byte count that does not fit 32 bits (100,000 × 100,000 × 4), a
    // width that would turn negative in a signed 32-bit integer, and zero, which gets the same
    // message.
    for (const Case c :
         {Case{2049, 1}, Case{1, 2049}, Case{100'000, 100'000}, Case{0xffffffff, 4}, Case{0, 4}}) {
        // The picture's data is 4 × 4: a decoder that believed the header would fail differently.
        const ImageDecodeResult result = DecodeImage(testkit::WithPngSize(small, c.width, c.height));
        EXPECT_FALSE(result.image);
        EXPECT_NE(result.error.find("at most 2048 × 2048"), std::string::npos) << result.error;
    }
}

TEST(ImageDecoderTest, AJpegFrameHeaderAboveTheLimitIsRefused) {
    // Start of image, then a baseline frame header of 3000 × 10 with one component, then nothing.
    const std::string jpeg("\xff\xd8\xff\xc0\x00\x0b\x08\x00\x0a\x0b\xb8\x01\x01\x11\x00", 15);
    // Reading the header succeeds even for a size that is not allowed; the limit is applied by
    // DecodeImage.
    const std::optional<ImageHeader> header = ReadImageHeader(jpeg);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 3000);
    EXPECT_EQ(header->height, 10);
    EXPECT_NE(DecodeImage(jpeg).error.find("at most"), std::string::npos);
}

TEST(ImageDecoderTest, OtherFormatsAndBrokenPicturesAreRefusedWithAReason) {
    const std::string png = EncodedPicture(64, 64);
    const std::string jpeg = EncodedPicture(64, 64, PictureFile::Jpeg);
    // Cuts fall at different depths: 20 bytes of a PNG end after the width and before the height,
    // while half the file still has a whole header and fails later, in the pixel data.
    const std::string cases[] = {
        "",
        "not a picture",
        EncodedPicture(8, 8, PictureFile::Bmp),
        png.substr(0, 20),              // the header cut short
        png.substr(0, png.size() / 2),  // the data cut short
        jpeg.substr(0, 4),
        jpeg.substr(0, jpeg.size() / 2),
        std::string("\xff\xd8\xff\xda\x00\x02", 6),  // a scan before any frame
        std::string("\xff\xd8\xff\xe0\x00\x00", 6),  // a segment of length 0
    };
    for (const std::string& bytes : cases) {
        const ImageDecodeResult result = DecodeImage(bytes);
        EXPECT_FALSE(result.image) << bytes.size();
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(ImageDecodeTaskTest, PicturesDecodeBesideTheGameAndATaskDroppedEarlyDoesNotWait) {
    // The vector may relocate its elements as it grows, so a task must survive that while its
    // picture is still being decoded.
    std::vector<ImageDecodeTask> tasks;
    for (int k = 1; k <= 4; ++k) {
        // Widths are 16, 32, 48 and 64, with odd k as JPEG and even k as PNG. The differing widths
        // show below that each task returns its own picture.
        tasks.emplace_back(EncodedPicture(16 * k, 8, k % 2 == 0 ? PictureFile::Png : PictureFile::Jpeg));
    }
    tasks.emplace_back("not a picture");
    { const ImageDecodeTask dropped(EncodedPicture(kMaxImageSide, kMaxImageSide)); }
    for (std::size_t k = 0; k < tasks.size(); ++k) {
        // The result is taken after IsDone says yes; yielding lets the decoding threads run
        // meanwhile.
        while (!tasks[k].IsDone()) {
            std::this_thread::yield();
        }
        const ImageDecodeResult result = tasks[k].TakeResult();
        // k counts from 0 here, so task k has width 16 * (k + 1), and index 4 is the text that is
        // no picture.
        if (k < 4) {
            ASSERT_TRUE(result.image) << result.error;
            EXPECT_EQ(result.image->width, 16 * static_cast<int>(k + 1));
        } else {
            EXPECT_FALSE(result.image);
            EXPECT_EQ(result.error, "not a PNG or JPEG picture");
        }
    }
}

// SDL keeps the reason of a failed decode per thread: a decoding thread must not leave it behind (the
// sanitizer build checks for leaks when the tests end).
TEST(ImageDecodeTaskTest, APictureThatFailsInsideTheDecoderLeavesNothingBehind) {
    const std::string png = EncodedPicture(64, 64);
    const std::string jpeg = EncodedPicture(64, 64, PictureFile::Jpeg);
    std::vector<ImageDecodeTask> tasks;
    // Half of each file keeps its header readable, so the failure arises in the decoder itself, as
    // the message checked below confirms, and not in the header check.
    for (const std::string& broken : {png.substr(0, png.size() / 2), jpeg.substr(0, jpeg.size() / 2)}) {
        tasks.emplace_back(broken);
    }
    for (ImageDecodeTask& task : tasks) {
        while (!task.IsDone()) {
            std::this_thread::yield();
        }
        const ImageDecodeResult result = task.TakeResult();
        EXPECT_FALSE(result.image);
        EXPECT_NE(result.error.find("cannot be decoded"), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace platform
