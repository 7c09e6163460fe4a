// The Credits panel, reached from both settings panels: it lists the third-party
// components with their licences, and back closes it before anything else.
#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

namespace {
// One way into the credits: a scene and the names of the objects to tap there. The names differ
// between the two scenes, so the test body stays the same and just these strings change.
struct Place {
    const char* scene;
    const char* openSettings;
    const char* openCredits;
    const char* settings;  // stays open under the credits
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Place.
// Without it a failing case would be printed as raw bytes instead of the scene's name.
void PrintTo(const Place& p, std::ostream* os) { *os << p.scene; }

class CreditsTest : public ::testing::TestWithParam<Place> {};

TEST_P(CreditsTest, ListsTheComponentsAndBackClosesItFirst) {
    const Place& p = GetParam();
    GameProcess game;
    // Ten lines give replies 0 to 9, and the checks below use those positions, so a line added in
    // between shifts them. The frames after each tap let the panel open before the next command.
    auto r = game.Run({"--scene", p.scene}, std::string("frames 10\n") + "tap " + p.openSettings +
                                                "\nframes 20\n"
                                                "tap " +
                                                p.openCredits +
                                                "\nframes 20\n"
                                                "get CreditsPanel\n"  // 5
                                                "tree CreditsList\n"  // 6
                                                "key back\n"
                                                "get CreditsPanel\n"  // 8
                                                "get " +
                                                p.settings + "\n");  // 9
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(r.replies.size(), 10u) << r.output;
    EXPECT_EQ(r.replies[5]["activeInHierarchy"], true);
    // Dumping the whole subtree to one string finds a name at whatever depth it sits.
    std::string tree = r.replies[6]["tree"].dump();
    for (const char* named : {"SDL2 (window, input and sound)", "FreeType (letters)", "Noto Sans fonts", "zlib/libpng",
                              "Every notice in full"})
        EXPECT_NE(tree.find(named), std::string::npos) << named << " is not in the list: " << tree;
    EXPECT_EQ(tree.find("Emscripten"), std::string::npos) << "the browser's own parts are not in the desktop game";
    EXPECT_EQ(r.replies[8]["activeInHierarchy"], false) << "back closes the credits";
    EXPECT_EQ(r.replies[9]["activeInHierarchy"], true) << "and leaves the settings under them open";
}

INSTANTIATE_TEST_SUITE_P(BothSettings, CreditsTest,
                         ::testing::Values(Place{"IndianStyle", "SettingsButton", "CreditsButton", "settingsPanel"},
                                           Place{"MyMainMenu", "SettingsBtn", "CreditsBtn", "SettingsPanel"}));
}  // namespace
