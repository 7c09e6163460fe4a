// The lookbook with 100, 1,000 and 10,000 kept looks, each with a real look's
// picture of its own (the wedding model dressed by the contest's own buttons and
// captured as a judged look is, about 20 kB each): reading its file (what the
// home room pays when it starts, to dress the model in the last win), opening
// the lookbook scene to its first frame drawn, scrolling the grid, and the
// memory that opening and scrolling add.
// Budgets at every size: reading under 30 ms; open to first frame under 100 ms;
// scrolling frames (update and draw) at the 95th percentile under 8 ms; memory
// growth under 40 MB. Exits 1 when one is missed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "PlayHarness.h"
#include "contest/ContestModeController.h"
#include "lookbook/Lookbook.h"
#include "lookbook/LookbookView.h"
#include "platform/io/PngCodec.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/ScrollView.h"

namespace fs = std::filesystem;

namespace {
constexpr int kSizes[] = {100, 1000, 10000};
constexpr int kOutfits = 24;
constexpr int kRuns = 9;
// Scrolling every row of ten thousand looks takes half a minute of frames; this
// many cover a thousand looks whole and the start of the largest.
constexpr int kMaxScrollFrames = 3200;

constexpr double kReadBudgetMs = 30, kOpenBudgetMs = 100, kScrollBudgetMs = 8, kGrowthBudgetMb = 40;

// The wedding model in kOutfits outfits, captured as the contest captures a judged look.
std::vector<Bitmap> RealOutfits(bench::PlaySession& session) {
    std::vector<Bitmap> outfits;
    if (!session.Load("IndianWeddingModeOne") || !session.Script("tap-op Indian_Game_StartPlaying\nwait 3.2\n"))
        return outfits;
    for (int k = 0; k < kOutfits; ++k) {
        if (!bench::StyleEverything(session, k * 7 + 3)) return {};
        session.Do("frames 3");
        GameObject* player = Engine::Instance().FindPath("PlayerCharacter");
        if (!player) return {};
        outfits.push_back(ScreenCapture::CaptureObject(*player, ContestModeController::kLookPictureWidth,
                                                       ContestModeController::kLookPictureHeight,
                                                       ContestModeController::kLookPictureBackground));
    }
    return outfits;
}

// Each look's own picture: one of the outfits with the look's number in a row of
// background pixels, so no two files are alike.
std::string PictureOf(const std::vector<Bitmap>& outfits, int id) {
    Bitmap picture = outfits[static_cast<size_t>(id) % outfits.size()];
    for (int bit = 0; bit < 16; ++bit) {
        size_t at = (static_cast<size_t>(picture.width) * 2 + 4 + static_cast<size_t>(bit) * 3) * 4;
        if (at + 3 < picture.rgba.size() && (id >> bit & 1)) picture.rgba[at] ^= 0x20;
    }
    PngEncodeResult png = PngCodec::Encode(picture);
    return std::string(png.bytes.begin(), png.bytes.end());
}

// Writes the pictures of looks 1..count into folder, on a few threads; their mean size in bytes.
double WritePictures(const std::vector<Bitmap>& outfits, const fs::path& folder, int count) {
    fs::create_directories(folder);
    unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    std::vector<size_t> bytes(threads);
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int id = 1 + static_cast<int>(t); id <= count; id += static_cast<int>(threads)) {
                std::string png = PictureOf(outfits, id);
                bytes[t] += png.size();
                std::ofstream(folder / ("look_" + std::to_string(id) + ".png"), std::ios::binary) << png;
            }
        });
    for (auto& w : workers) w.join();
    size_t total = 0;
    for (size_t b : bytes) total += b;
    return static_cast<double>(total) / count;
}

// The data folder with looks 1..count, their pictures linked from the shared set.
void KeepLooks(const std::string& dataDir, const fs::path& allPictures, int count) {
    fs::remove_all(fs::path(dataDir) / Lookbook::kPicturesFolder);
    fs::remove(fs::path(dataDir) / Lookbook::kFileName);
    fs::create_directories(fs::path(dataDir) / Lookbook::kPicturesFolder);
    nlohmann::json looks = nlohmann::json::array();
    for (int id = 1; id <= count; ++id) {
        std::string name = "look_" + std::to_string(id) + ".png";
        fs::create_hard_link(allPictures / name, fs::path(dataDir) / Lookbook::kPicturesFolder / name);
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
        << nlohmann::json{{"nextId", count + 1}, {"looks", looks}}.dump();
}

// One size's figures; false when a budget was missed.
bool Measure(bench::PlaySession& session, int count) {
    std::printf("-- %d looks, file %.0f kB\n", count,
                fs::file_size(fs::path(session.dataDir()) / Lookbook::kFileName) / 1024.0);
    bool met = true;
    auto report = [&](const char* what, double figure, const char* unit, double budget, const std::string& more) {
        bool ok = figure < budget;
        met = met && ok;
        std::printf("  %-28s %8.2f %s %s (budget: under %.0f %s: %s)\n", what, figure, unit, more.c_str(), budget, unit,
                    bench::Verdict(ok));
    };

    std::vector<double> reads;
    for (int i = 0; i < kRuns; ++i) {
        Lookbook::Forget();
        auto start = bench::Clock::now();
        size_t n = Lookbook::Instance().looks().size();
        reads.push_back(bench::MsSince(start));
        if (n != static_cast<size_t>(count)) return std::printf("  read %zu looks, not %d\n", n, count), false;
    }
    char more[96];
    std::snprintf(more, sizeof more, "median, max %.1f", bench::Percentile(reads, 100));
    report("reading the file", bench::Percentile(reads, 50), "ms", kReadBudgetMs, more);

    Lookbook::Forget();
    session.Load("MyMainMenu");
    long rssBefore = bench::StatusKb("VmRSS");
    std::vector<double> opens;
    for (int i = 0; i < kRuns; ++i) {
        session.Load("MyMainMenu");
        auto start = bench::Clock::now();
        if (!session.Load("Lookbook")) return std::printf("  no lookbook scene\n"), false;
        Engine::Instance().Frame(1.0 / 60);
        while (!Engine::Instance().Render()) {}
        opens.push_back(bench::MsSince(start));
    }
    std::snprintf(more, sizeof more, "median, max %.1f", bench::Percentile(opens, 100));
    report("open to the first frame", bench::Percentile(opens, 50), "ms", kOpenBudgetMs, more);

    GameObject* grid = Engine::Instance().FindPath("grid");
    ScrollView* scroll = grid ? grid->GetComponent<ScrollView>() : nullptr;
    if (!scroll) return std::printf("  no grid\n"), false;
    session.frames().clear();
    session.SetTiming(true);
    // Top to bottom at a brisk finger's pace: rows of 560 units, 60 units a frame.
    int rows = (count + LookbookView::kColumns - 1) / LookbookView::kColumns;
    int frames = std::min(kMaxScrollFrames, static_cast<int>(rows * LookbookView::kRowHeight / 60));
    for (int f = 0; f < frames; ++f) {
        scroll->ScrollBy(0, 60);
        Engine::Instance().Frame(1.0 / 60);
    }
    session.SetTiming(false);
    auto ms = session.UpdateDrawMs();
    std::snprintf(more, sizeof more, "p95 of %d frames, p50 %.2f, max %.2f", frames, bench::Percentile(ms, 50),
                  bench::Percentile(ms, 100));
    report("scrolling", bench::Percentile(ms, 95), "ms", kScrollBudgetMs, more);
    double growthMb = (bench::StatusKb("VmRSS") - rssBefore) / 1024.0;
    std::snprintf(more, sizeof more, "(RSS %.1f MB before opening, peak %.1f MB)", rssBefore / 1024.0,
                  bench::StatusKb("VmHWM") / 1024.0);
    report("memory growth", growthMb, "MB", kGrowthBudgetMb, more);
    session.Load("MyMainMenu");
    Lookbook::Forget();
    return met;
}
}  // namespace

int main() {
    bench::PlaySession session(true, 1);
    std::vector<Bitmap> outfits = RealOutfits(session);
    if (outfits.size() != kOutfits || outfits[0].empty())
        return std::printf("could not dress the model: %s\n", session.lastError().c_str()), 1;
    fs::path allPictures = fs::path(session.dataDir()) / "all-pictures";
    int largest = kSizes[std::size(kSizes) - 1];
    double meanBytes = WritePictures(outfits, allPictures, largest);
    std::printf("%d look pictures from %d real outfits, %.1f kB each on average\n", largest, kOutfits,
                meanBytes / 1024.0);

    bool met = true;
    for (int count : kSizes) {
        KeepLooks(session.dataDir(), allPictures, count);
        met = Measure(session, count) && met;
    }
    std::printf("lookbook budgets: %s\n", met ? "all met" : "MISSED");
    return met ? 0 : 1;
}
