/*
 * Saves a noisy picture with SavePngFile and checks both outcomes: an empty string for success, or
 * a message naming the file. The failures are real ones from the operating system: a full device,
 * a missing folder and a file size limit.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/png_file.h"
#include "engine/sdl/sdl_session.h"
#include "tests/engine/scratch_folder.h"

namespace engine {
namespace {

class PngFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        session_ = SdlSession::Start(SdlSession::Video::Headless, &error);
        ASSERT_TRUE(session_) << error;
        picture_ = SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, SDL_PIXELFORMAT_RGB888);
        ASSERT_NE(picture_, nullptr);
        // Noise does not compress, so the file is large enough to hit small limits.
        auto* pixels = static_cast<Uint32*>(picture_->pixels);
        // A fixed seed gives the same noise on each run. The shift leaves 24 bits, which fill the
        // three colour bytes of a pixel.
        Uint32 seed = 12345;
        for (int i = 0; i < picture_->w * picture_->h; ++i) {
            seed = seed * 1664525u + 1013904223u;
            pixels[i] = seed >> 8;
        }
    }
    // Runs before the members are destroyed, so the surface is freed while the SDL session still
    // exists. It also runs when SetUp fails, and freeing a null surface does nothing.
    void TearDown() override { SDL_FreeSurface(picture_); }

    std::unique_ptr<SdlSession> session_;
    SDL_Surface* picture_ = nullptr;
    testkit::ScratchFolder folder_;
};

TEST_F(PngFileTest, WritesAPictureThatReadsBackAtItsSize) {
    const std::string file = (folder_ / "shot.png").string();
    EXPECT_EQ(SavePngFile(*picture_, file), "");
    SDL_Surface* read = IMG_Load(file.c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    EXPECT_EQ(read->w, 320);
    EXPECT_EQ(read->h, 200);
    SDL_FreeSurface(read);
}

TEST_F(PngFileTest, AFullDiskIsReportedWithTheFileAndTheReason) {
    const std::string error = SavePngFile(*picture_, "/dev/full");
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
}

TEST_F(PngFileTest, AMissingFolderIsReported) {
    const std::string file = (folder_ / "no such folder" / "shot.png").string();
    EXPECT_NE(SavePngFile(*picture_, file).find(file), std::string::npos);
}

TEST_F(PngFileTest, AFileThatCannotGrowIsReportedAndNoCutOffPictureStays) {
    const std::string file = (folder_ / "shot.png").string();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that can be reported.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so it can be raised again afterwards. The noise holds 320 × 200 ×
    // 3 = 192000 bytes, far beyond 4096.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = SavePngFile(*picture_, file);
    // The limit covers the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace engine
