// A look kept while the disk is full keeps its entry without a picture, and the
// picture waits in memory until there is room for it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "lookbook/Lookbook.h"
#include "platform/io/AtomicFile.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {
// A look with a picture no compressor can shrink, so each one's size is known.
SubmittedLook LookWithPicture(uint8_t seed) {
    SubmittedLook look;
    look.mode = "IndianWeddingModeOne";
    look.date = "2025-01-01 12:00:00";
    look.playerWon = true;
    look.picture = {200, 400, std::vector<uint8_t>(200 * 400 * 4)};
    uint32_t x = seed + 1u;
    for (uint8_t& byte : look.picture.rgba) byte = static_cast<uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    return look;
}

class LookbookUnwrittenPictures : public EngineFixture {
protected:
    void TearDown() override {
        AtomicFile::SetWriteFaultHook(nullptr);  // the disk's, below any engine
        EngineFixture::TearDown();
    }
    static void DiskFull(bool full) {
        AtomicFile::SetWriteFaultHook(full ? std::function<bool(size_t)>([](size_t) { return false; }) : nullptr);
    }
    bool PictureOnDisk(const LookEntry& look) const {
        return !look.picture.empty() && fs::file_size(Lookbook::Instance().PicturePath(look)) > 1000;
    }
};
}  // namespace

TEST_F(LookbookUnwrittenPictures, IsWrittenOnceThereIsRoomByTheNextLookOrTheLookbookShown) {
    struct Case {
        const char* name;
        std::function<void()> once_there_is_room;
    };
    const std::vector<Case> cases = {
        {"the next look kept", [] { Lookbook::Instance().Add(LookWithPicture(9)); }},
        {"the lookbook shown", [] { Lookbook::Instance().RetryUnwrittenPictures(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (auto& entry : fs::directory_iterator(DataDir())) fs::remove_all(entry.path());
        DiskFull(true);
        Lookbook::Instance().Add(LookWithPicture(1));
        DiskFull(false);
        ASSERT_EQ(Lookbook::Instance().looks().size(), 1u);
        EXPECT_EQ(Lookbook::Instance().looks()[0].picture, "");  // the entry knows it has none yet

        c.once_there_is_room();
        ASSERT_TRUE(PictureOnDisk(Lookbook::Instance().looks()[0]));
        // And the file on disk says so: the next start finds it.
        Lookbook::Forget();
        ASSERT_FALSE(Lookbook::Instance().looks().empty());
        EXPECT_TRUE(PictureOnDisk(Lookbook::Instance().looks()[0]));
    }
}

// However long the disk stays full, what waits in memory stays within its bound,
// newest kept; a deleted look's picture is never written.
TEST_F(LookbookUnwrittenPictures, WhatWaitsStaysWithinItsBoundAndADeletedLooksPictureIsDropped) {
    DiskFull(true);
    for (uint8_t i = 0; i < 30; ++i) Lookbook::Instance().Add(LookWithPicture(i));
    size_t waiting = Lookbook::Instance().unwrittenPictures();
    EXPECT_GT(waiting, 0u);
    EXPECT_LE(waiting * 300'000, Lookbook::kMaxUnwrittenBytes);  // each picture is over 300 kB
    DiskFull(false);
    const auto& looks = Lookbook::Instance().looks();
    LookId deleted = looks.back().id;
    ASSERT_TRUE(Lookbook::Instance().Remove(deleted));
    EXPECT_EQ(Lookbook::Instance().unwrittenPictures(), 0u);
    EXPECT_FALSE(fs::exists(fs::path(DataDir()) / "LookbookPictures" / LookbookPictures::NameFor(deleted)));
    size_t withPictures = 0;
    for (const LookEntry& look : Lookbook::Instance().looks()) withPictures += PictureOnDisk(look);
    EXPECT_EQ(withPictures, waiting - 1);
    EXPECT_TRUE(PictureOnDisk(Lookbook::Instance().looks()[28]));  // the newest still there
}
