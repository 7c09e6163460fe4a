#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "platform/core/Log.h"

namespace {
// Runs one `log` command and returns its answer.
nlohmann::json LogCommand(Driver& driver, std::ostringstream& out) {
    out.str({});
    EXPECT_TRUE(driver.Execute("log"));
    return nlohmann::json::parse(out.str());
}

void LogLines(int from, int to) {
    for (int i = from; i < to; ++i) Log::Info("entry " + std::to_string(i));
}
}  // namespace

// `log` answers every line since the last `log`, none twice, none skipped, even
// when the memory copy has been trimmed in between; lines that fell out of memory
// before they were asked for are counted, never silently skipped.
TEST(DriverLogTest, AnswersEveryLineOnceAndCountsAnyThatFellOutOfMemory) {
    Log::SetQuiet(true);
    Log::ClearRecent();
    std::ostringstream out;
    Driver driver(out, {});
    LogCommand(driver, out);  // whatever came before

    LogLines(0, 1500);
    auto first = LogCommand(driver, out);
    ASSERT_EQ(first["lines"].size(), 1500u);
    EXPECT_EQ(first["lines"][0], "entry 0");
    EXPECT_FALSE(first.contains("dropped"));

    LogLines(1500, 2100);  // the memory copy is trimmed on the way
    auto second = LogCommand(driver, out);
    ASSERT_EQ(second["lines"].size(), 600u) << second.dump().substr(0, 300);
    EXPECT_EQ(second["lines"][0], "entry 1500");
    EXPECT_EQ(second["lines"][599], "entry 2099");
    EXPECT_FALSE(second.contains("dropped"));

    LogLines(2100, 7100);  // more than memory keeps
    auto third = LogCommand(driver, out);
    const size_t kept = third["lines"].size();
    ASSERT_GT(kept, 0u);
    EXPECT_EQ(third.value("dropped", 0u) + kept, 5000u);
    EXPECT_EQ(third["lines"][0], "entry " + std::to_string(7100 - kept));
    EXPECT_EQ(third["lines"][kept - 1], "entry 7099");

    EXPECT_EQ(LogCommand(driver, out)["lines"].size(), 0u);
    Log::SetQuiet(false);
}
