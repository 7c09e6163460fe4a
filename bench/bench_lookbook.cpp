// The lookbook with a thousand kept looks: reading its file (what the home room
// pays when it starts, to dress the model in the last win), opening the lookbook
// scene to its first frame drawn, and scrolling the grid from top to bottom.
// Budgets: reading under 50 ms; open to first frame under 150 ms; scrolling
// frames (update and draw) at the 95th percentile under 16.7 ms.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "PlayHarness.h"
#include "lookbook/Lookbook.h"
#include "platform/PngCodec.h"
#include "platform/ui/ScrollView.h"

namespace fs = std::filesystem;

namespace {
constexpr int kLooks = 1000;
constexpr int kRuns = 9;

// A thousand looks of fifteen items each, every one with its own picture.
void WriteLooks(const std::string& dataDir) {
    Bitmap picture{200, 400, std::vector<uint8_t>(200 * 400 * 4)};
    for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : i / 97);
    PngEncodeResult png = PngCodec::Encode(picture);
    fs::create_directories(fs::path(dataDir) / Lookbook::kPicturesFolder);
    nlohmann::json looks = nlohmann::json::array();
    for (int id = 1; id <= kLooks; ++id) {
        std::string name = "look_" + std::to_string(id) + ".png";
        std::ofstream(fs::path(dataDir) / Lookbook::kPicturesFolder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.bytes.data()), static_cast<std::streamsize>(png.bytes.size()));
        nlohmann::json items = nlohmann::json::array();
        for (int c = 0; c < 15; ++c)
            items.push_back({{"category", "Category" + std::to_string(c)},
                             {"item", "art/wardrobe/longdress/wedding_0" + std::to_string(c % 9 + 1) + ".svg"}});
        looks.push_back({{"id", id},
                         {"mode", "IndianWeddingModeOne"},
                         {"date", "2025-01-01 12:00:00"},
                         {"items", items},
                         {"playerScore", 26},
                         {"opponentScore", 21},
                         {"winner", id % 3 ? "player" : "opponent"},
                         {"picture", name}});
    }
    std::ofstream(fs::path(dataDir) / Lookbook::kFileName)
        << nlohmann::json{{"nextId", kLooks + 1}, {"looks", looks}}.dump();
}
}  // namespace

int main() {
    bench::PlaySession session(true, 1);
    WriteLooks(session.dataDir());
    std::printf("lookbook file: %.0f kB for %d looks\n",
                fs::file_size(fs::path(session.dataDir()) / Lookbook::kFileName) / 1024.0, kLooks);

    std::vector<double> reads;
    for (int i = 0; i < kRuns; ++i) {
        Lookbook::Forget();
        auto start = bench::Clock::now();
        size_t n = Lookbook::Instance().looks().size();
        reads.push_back(bench::MsSince(start));
        if (n != kLooks) return std::printf("read %zu looks, not %d\n", n, kLooks), 1;
    }
    double readMs = bench::Percentile(reads, 50);
    std::printf("reading %d looks                median %6.1f ms  max %6.1f ms  (budget: under 50 ms: %s)\n", kLooks,
                readMs, bench::Percentile(reads, 100), bench::Verdict(readMs < 50));

    long rssBefore = bench::StatusKb("VmRSS");
    std::vector<double> opens;
    for (int i = 0; i < kRuns; ++i) {
        Lookbook::Forget();
        session.Load("MyMainMenu");
        auto start = bench::Clock::now();
        if (!session.Load("Lookbook")) return std::printf("no lookbook scene\n"), 1;
        Engine::Instance().Frame(1.0 / 60);
        while (!Engine::Instance().Render()) {}
        opens.push_back(bench::MsSince(start));
    }
    double openMs = bench::Percentile(opens, 50);
    std::printf("open to the first frame          median %6.1f ms  max %6.1f ms  (budget: under 150 ms: %s)\n", openMs,
                bench::Percentile(opens, 100), bench::Verdict(openMs < 150));

    GameObject* grid = Engine::Instance().FindPath("grid");
    ScrollView* scroll = grid ? grid->GetComponent<ScrollView>() : nullptr;
    if (!scroll) return std::printf("no grid\n"), 1;
    session.SetTiming(true);
    // Top to bottom at a brisk finger's pace: 334 rows of 560 units, 60 units a frame.
    int frames = static_cast<int>(334 * 560 / 60);
    for (int f = 0; f < frames; ++f) {
        scroll->ScrollBy(0, 60);
        Engine::Instance().Frame(1.0 / 60);
    }
    session.SetTiming(false);
    auto ms = session.UpdateDrawMs();
    double p95 = bench::Percentile(ms, 95);
    std::printf(
        "scrolling %d frames              p50 %6.2f ms  p95 %6.2f ms  max %6.2f ms  (budget: p95 under 16.7 ms: %s)\n",
        frames, bench::Percentile(ms, 50), p95, bench::Percentile(ms, 100), bench::Verdict(p95 < 16.7));
    std::printf("memory: RSS %.1f MB before opening, %.1f MB after scrolling all %d looks (peak %.1f MB)\n",
                rssBefore / 1024.0, bench::StatusKb("VmRSS") / 1024.0, kLooks, bench::StatusKb("VmHWM") / 1024.0);
    Lookbook::Forget();
    return 0;
}
