// One SaveProgress of a record the size a played-through game reaches, with and
// without the flush to disk. Budget: under 1 ms median without the flush.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Budget.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"

namespace {
constexpr double kBudgetMs = 1.0;

// Each entry of kLists holds a pointer to a member list, so one loop fills every list of any
// record type. assign replaces what was there, so filling twice does not lengthen a list.
template <class Record>
void FillLocks(Record& record, size_t items) {
    for (const auto& field : Record::kLists) (record.*field.list).assign(items, true);
}

void FillPlayedThrough(SaveData& data) {
    data.Players.resize(12);
    FillLocks(data.IndianWeddingModeOneItems, 20);
    FillLocks(data.indianStylishSareeModeTwoItems, 20);
    FillLocks(data.IndianStreetModeThreeItems, 20);
    FillLocks(data.IndianMuslimGirlsModeFourItems, 20);
    FillLocks(data.IndianRunwayModeFiveItems, 20);
}

// The flush setting outlasts the call, so it is set before the loop and put back to true
// afterwards.
void SaveOnce(benchmark::State& state, bool flush) {
    GameSlicing_SaveLoad::SetSyncToDisk(flush);
    SaveData& data = SaveData::Instance();
    for (auto _ : state) {
        // Changes the record before every save, and wraps 999999 to 0 so the number never passes
        // six digits.
        data.Coins = (data.Coins + 1) % 1000000;
        benchmark::DoNotOptimize(GameSlicing_SaveLoad::SaveProgress());
    }
    GameSlicing_SaveLoad::SetSyncToDisk(true);
}

void BM_SaveProgress_NoFlush(benchmark::State& state) { SaveOnce(state, false); }
void BM_SaveProgress_WithFlush(benchmark::State& state) { SaveOnce(state, true); }
// BudgetReporter relies on both settings here: repetitions produce the median it looks for, and
// the microsecond unit is what it divides by 1000.
BENCHMARK(BM_SaveProgress_NoFlush)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveProgress_WithFlush)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the median next to the budget after the usual table.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Skips the other aggregates, such as the mean and deviation. A median of 850
            // microseconds becomes 0.85 ms, which is under the budget.
            if (run.aggregate_name != "median") continue;
            double ms = run.GetAdjustedRealTime() / 1000.0;  // reported in microseconds
            bool budgeted = run.benchmark_name().find("NoFlush") != std::string::npos;
            std::string note = budgeted ? std::string("  (budget: under 1 ms median without the flush: ") +
                                              bench::Verdict(ms < kBudgetMs) + ")"
                                        : "  (with the flush; no budget, depends on the disk)";
            std::printf("%s: median %.3f ms%s\n", run.benchmark_name().c_str(), ms, note.c_str());
        }
    }
};
}  // namespace

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "dressup-bench-save-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in place, so folder holds
    // the usable path from here on.
    if (!mkdtemp(folder.data())) return 1;
    Log::SetQuiet(true);
    // Set before any benchmark runs, so the saves go to the temporary folder.
    Application::SetPersistentDataPath(folder);
    FillPlayedThrough(SaveData::Instance());

    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::error_code ec;
    // With an error code passed in, a failed removal does not throw, and the exit status still
    // comes from the budget.
    std::filesystem::remove_all(folder, ec);
    return bench::BudgetStatus();
}
