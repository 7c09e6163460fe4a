#include "platform/services/ShareSheet.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Texts.h"

TEST(DesktopShareSheet, PutsTheTextOnTheClipboardAndRaisesANotice) {
    Log::SetQuiet(true);
    std::string clipboard, notice;
    DesktopShareSheet::SetClipboardSetter([&](const std::string& t) { clipboard = t; });
    DesktopShareSheet::SetNoticeHook([&](const std::string& n) { notice = n; });
    DesktopShareSheet().Share("Game Link", "This is My Game");
    DesktopShareSheet::SetClipboardSetter(nullptr);
    DesktopShareSheet::SetNoticeHook(nullptr);
    EXPECT_EQ(clipboard, "This is My Game");
    EXPECT_EQ(notice, "Copied to the clipboard");
    DesktopShareSheet().Share("Game Link", "This is My Game");  // back to logging: no crash
    Log::SetQuiet(false);
}

TEST(ScriptedShareSheet, RecordsTheLastShareThroughTheRegistry) {
    auto fake = std::make_unique<ScriptedShareSheet>();
    ScriptedShareSheet* sheet = fake.get();
    ShareSheet::SetInstance(std::move(fake));
    ShareSheet::Instance().Share("Game Link", "This is My Game");
    EXPECT_EQ(sheet->shareCount(), 1);
    EXPECT_EQ(sheet->lastSubject(), "Game Link");
    EXPECT_EQ(sheet->lastText(), "This is My Game");
    ShareSheet::SetInstance(nullptr);
}
