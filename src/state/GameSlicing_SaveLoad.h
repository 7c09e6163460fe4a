#pragma once
#include <cstddef>
#include <string>

// Writes SaveData::Instance() to "SavedGame.json" in the data folder, reads it
// back, stamps the digest and deletes the file. Main thread only.
//
// Failures never reach the player: a save that cannot be written keeps the old
// file and the record in memory; a file that cannot be read is moved aside
// (never deleted) and the backup, or else the defaults, is loaded instead; a
// missing file with a good backup loads the backup. A file with refused members
// loads the rest and is kept aside as it was.
class GameSlicing_SaveLoad {
public:
    static constexpr const char* kFileName = "SavedGame.json";
    static constexpr size_t kMaxFileBytes = 4u << 20;

    // Stamps the digest into the record and rewrites the file. False (and logged)
    // when the file could not be written; the record is kept either way.
    static bool SaveProgress();
    // Overwrites the record from the file; with no file, writes one from the record.
    static void LoadProgress();
    // Lower-case hexadecimal SHA-256 of the text's bytes.
    static std::string HashGenerator(const std::string& text);
    // Removes the file if there is one; the record is not touched, and the next
    // load writes the file from it as on a first run.
    static void DeleteProgress();
    // The reset buttons' reset: the record back to its defaults in place, then saved.
    // Preference keys are not touched.
    static bool ResetSaveData();

    // The save path, computed from the data folder on first use by this engine.
    static const std::string& FilePath();

    // Benchmarks only: skip the flush to disk (the write stays atomic).
    static void SetSyncToDisk(bool sync);
    // A first run's file (the defaults, written so that the file exists) is written in the next
    // frame instead of the one that loads: the browser, where that write and its copy to storage
    // were a long task of the start-up. Lost before then, the next start is a first run again.
    static void SetFirstFileNextFrame(bool later);
};
