#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/DesktopPaths.h"

namespace {
// Sets an environment variable (or removes it, for null) and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        if (old) old_ = old, had_ = true;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_) ::setenv(name_, old_.c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// The log's folder follows the base directory rules, a relative path counting as unset.
TEST(DesktopPathsTest, TheStateFolderFollowsXdgStateHomeThenHome) {
    struct Case {
        const char* stateHome;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/x/state", "/home/p", "/x/state/dressup"},
        {nullptr, "/home/p", "/home/p/.local/state/dressup"},
        {"", "/home/p", "/home/p/.local/state/dressup"},
        {"relative/state", "/home/p", "/home/p/.local/state/dressup"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stateHome ? c.stateHome : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        ScopedEnv state("XDG_STATE_HOME", c.stateHome), home("HOME", c.home);
        EXPECT_EQ(DesktopPaths::StateFolder(), c.expected);
    }
}

// The installed assets sit beside the binary's folder, under share/.
TEST(DesktopPathsTest, TheInstalledAssetsAreUnderShareBesideTheBinarysFolder) {
    std::string assets = DesktopPaths::InstalledAssets();
    ASSERT_FALSE(assets.empty());
    EXPECT_TRUE(assets.ends_with("/share/dressup/assets")) << assets;
    EXPECT_EQ(assets.find(".."), std::string::npos) << assets;
}
}  // namespace
