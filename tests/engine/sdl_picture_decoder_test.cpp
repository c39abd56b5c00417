/*
 * Decodes small PNG and JPEG files made by a test kit, first with a direct call and then through
 * tasks that run on other threads. A result holds either RGBA pixels or a reason for the failure,
 * and the tests check which of the two came back. Pictures whose header states a side above 2048
 * are refused before their data is decoded, so several inputs pair a false header with tiny or
 * absent data. The task tests start decodings, wait for IsDone and then take the result.
 */
#include "engine/sdl/sdl_picture_decoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/picture_header.h"
#include "tests/platform/test_pictures.h"

namespace engine {
namespace {

using platform::testkit::EncodedPicture;
using platform::testkit::PictureFile;

TEST(SdlPictureDecoderTest, APngDecodesToItsExactPixelsInRgbaOrder) {
    const PictureDecodeResult result = DecodePicture(EncodedPicture(3, 2));
    ASSERT_TRUE(result.pixels) << result.error;
    EXPECT_EQ(result.pixels->width, 3);
    EXPECT_EQ(result.pixels->height, 2);
    ASSERT_EQ(result.pixels->rgba.size(), 3u * 2 * 4);
    // Pixel (2, 1): red 2, green 1, blue 7, opaque.
    EXPECT_EQ(result.pixels->rgba[(1 * 3 + 2) * 4 + 0], 2);
    EXPECT_EQ(result.pixels->rgba[(1 * 3 + 2) * 4 + 1], 1);
    EXPECT_EQ(result.pixels->rgba[(1 * 3 + 2) * 4 + 2], 7);
    EXPECT_EQ(result.pixels->rgba[(1 * 3 + 2) * 4 + 3], 255);
}

// JPEG loses detail, so sizes are compared and not exact colours. The header reader and the
// decoder must agree on the size.
TEST(SdlPictureDecoderTest, AJpegDecodes) {
    const std::string jpeg = EncodedPicture(40, 24, PictureFile::Jpeg);
    const std::optional<ImageHeader> header = ReadImageHeader(jpeg);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, ImageFormat::Jpeg);
    EXPECT_EQ(header->width, 40);
    EXPECT_EQ(header->height, 24);
    const PictureDecodeResult result = DecodePicture(jpeg);
    ASSERT_TRUE(result.pixels) << result.error;
    EXPECT_EQ(result.pixels->width, 40);
    EXPECT_EQ(result.pixels->height, 24);
    EXPECT_EQ(result.pixels->rgba.size(), 40u * 24 * 4);
}

TEST(SdlPictureDecoderTest, TheLargestAllowedPictureDecodes) {
    const PictureDecodeResult result = DecodePicture(EncodedPicture(kMaxImageSide, kMaxImageSide));
    ASSERT_TRUE(result.pixels) << result.error;
    // The limit itself is allowed: 2048 × 2048 pixels of four bytes are 16,777,216 bytes.
    EXPECT_EQ(result.pixels->rgba.size(), 2048u * 2048 * 4);
}

TEST(SdlPictureDecoderTest, ASizeAboveTheLimitIsRefusedFromTheHeaderAlone) {
    const std::string small = EncodedPicture(4, 4);
    struct Case {
        std::uint32_t width, height;
    };
    // Either side alone is enough to be refused, just one pixel above the limit. 0xffffffff would
    // turn into -1 in a signed 32-bit number and slip under a plain upper bound, and a side of 0
    // gets the same message.
    for (const Case c :
         {Case{2049, 1}, Case{1, 2049}, Case{100'000, 100'000}, Case{0xffffffff, 4}, Case{0, 4}}) {
        // The picture's data is 4 × 4: a decoder that believed the header would fail differently.
        const PictureDecodeResult result =
            DecodePicture(platform::testkit::WithPngSize(small, c.width, c.height));
        EXPECT_FALSE(result.pixels);
        EXPECT_NE(result.error.find("at most 2048 × 2048"), std::string::npos) << result.error;
    }
}

TEST(SdlPictureDecoderTest, AJpegFrameHeaderAboveTheLimitIsRefused) {
    // Start of image, then a baseline frame header of 3000 × 10 with one component, then nothing.
    const std::string jpeg("\xff\xd8\xff\xc0\x00\x0b\x08\x00\x0a\x0b\xb8\x01\x01\x11\x00", 15);
    const std::optional<ImageHeader> header = ReadImageHeader(jpeg);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 3000);
    EXPECT_EQ(header->height, 10);
    EXPECT_NE(DecodePicture(jpeg).error.find("at most"), std::string::npos);
}

TEST(SdlPictureDecoderTest, OtherFormatsAndBrokenPicturesAreRefusedWithAReason) {
    const std::string png = EncodedPicture(64, 64);
    const std::string jpeg = EncodedPicture(64, 64, PictureFile::Jpeg);
    // The last two entries give their length for the same reason: they contain zero bytes that
    // would otherwise end the string early.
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
        const PictureDecodeResult result = DecodePicture(bytes);
        EXPECT_FALSE(result.pixels) << bytes.size();
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(SdlPictureDecodingTest, PicturesDecodeBesideTheGameAndATaskDroppedEarlyDoesNotWait) {
    // Declared before the tasks, so the tasks are destroyed first and the decoder outlives them.
    SdlPictureDecoder decoder;
    std::vector<std::unique_ptr<PictureDecoding>> tasks;
    for (int k = 1; k <= 4; ++k) {
        tasks.push_back(
            decoder.Start(EncodedPicture(16 * k, 8, k % 2 == 0 ? PictureFile::Png : PictureFile::Jpeg)));
    }
    tasks.push_back(decoder.Start("not a picture"));
    {
        // The task is destroyed at the end of this block, quite possibly while its large picture
        // is still being decoded. The tasks started earlier must deliver their results all the
        // same.
        const std::unique_ptr<PictureDecoding> dropped =
            decoder.Start(EncodedPicture(kMaxImageSide, kMaxImageSide));
    }
    for (std::size_t k = 0; k < tasks.size(); ++k) {
        // TakeResult is called once IsDone is true; until then the loop gives its time to other
        // threads.
        while (!tasks[k]->IsDone()) {
            std::this_thread::yield();
        }
        const PictureDecodeResult result = tasks[k]->TakeResult();
        if (k < 4) {
            ASSERT_TRUE(result.pixels) << result.error;
            // The tasks were started with k from 1 and are read with k from 0, so tasks[2] is the
            // JPEG 48 pixels wide. Index 4 is the text that is no picture.
            EXPECT_EQ(result.pixels->width, 16 * static_cast<int>(k + 1));
        } else {
            EXPECT_FALSE(result.pixels);
            EXPECT_EQ(result.error, "not a PNG or JPEG picture");
        }
    }
}

// SDL keeps the reason of a failed decode per thread: a decoding thread must not leave it behind (the
// sanitizer build checks for leaks when the tests end).
TEST(SdlPictureDecodingTest, APictureThatFailsInsideTheDecoderLeavesNothingBehind) {
    const std::string png = EncodedPicture(64, 64);
    const std::string jpeg = EncodedPicture(64, 64, PictureFile::Jpeg);
    SdlPictureDecoder decoder;
    std::vector<std::unique_ptr<PictureDecoding>> tasks;
    // Half of each file still holds a readable header, so the picture passes the check on format
    // and size and fails in the decoder itself. That is why the reason expected below is "cannot
    // be decoded" and not the one for an unknown format.
    for (const std::string& broken : {png.substr(0, png.size() / 2), jpeg.substr(0, jpeg.size() / 2)}) {
        tasks.push_back(decoder.Start(broken));
    }
    for (const std::unique_ptr<PictureDecoding>& task : tasks) {
        while (!task->IsDone()) {
            std::this_thread::yield();
        }
        const PictureDecodeResult result = task->TakeResult();
        EXPECT_FALSE(result.pixels);
        EXPECT_NE(result.error.find("cannot be decoded"), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace engine
