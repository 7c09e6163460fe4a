/*
 * Checks both share sheets from the caller's side. The desktop one passes its text to a clipboard
 * hook and raises a notice through another; the scripted one is installed as the shared instance
 * and records what it was given.
 */
#include "platform/services/ShareSheet.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Texts.h"

TEST(DesktopShareSheet, PutsTheTextOnTheClipboardAndRaisesANotice) {
    Log::SetQuiet(true);
    std::string clipboard, notice;
    DesktopShareSheet::SetClipboardSetter([&](const std::string& t) { clipboard = t; });
    DesktopShareSheet::SetNoticeHook([&](const std::string& n) { notice = n; });
    DesktopShareSheet().Share("Game Link", "This is My Game");
    EXPECT_EQ(clipboard, "This is My Game");
    EXPECT_EQ(notice, "Copied to the clipboard");
    // Drops both hooks. They hold references to this test's locals, so they must be gone before it
    // returns.
    Engine::Reset();
    clipboard.clear();
    DesktopShareSheet().Share("Game Link", "This is My Game");  // a fresh engine logs instead: no crash
    EXPECT_EQ(clipboard, "") << "the hooks went with the engine";
    Log::SetQuiet(false);
}

TEST(ScriptedShareSheet, RecordsTheLastShareThroughTheRegistry) {
    auto fake = std::make_unique<ScriptedShareSheet>();
    // Kept because the move empties `fake`; it is read only before the reset.
    ScriptedShareSheet* sheet = fake.get();
    ShareSheet::SetInstance(std::move(fake));
    ShareSheet::Instance().Share("Game Link", "This is My Game");
    EXPECT_EQ(sheet->shareCount(), 1);
    EXPECT_EQ(sheet->lastSubject(), "Game Link");
    EXPECT_EQ(sheet->lastText(), "This is My Game");
    Engine::Reset();
}
