#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/SubmittedLook.h"

// One kept look. Its picture is a PNG in the lookbook's pictures folder.
struct LookEntry {
    int id = 0;
    std::string mode;
    std::string date;
    std::vector<std::pair<std::string, std::string>> items;  // category, item picture; back to front
    int playerScore = 0;
    int opponentScore = 0;
    bool playerWon = false;
    std::string picture;  // file name in the pictures folder; empty: none was kept
};

// Every look the player submitted, kept in "Lookbook.json" beside the save file
// (by the save file's rules: atomic replace, a backup, an unreadable file moved
// aside, never deleted) and the pictures in a folder of their own. Loaded on
// first use; main thread only.
class Lookbook {
public:
    static constexpr const char* kFileName = "Lookbook.json";
    static constexpr const char* kPicturesFolder = "LookbookPictures";
    static constexpr size_t kMaxFileBytes = 32u << 20;

    static Lookbook& Instance();
    // Tests and benchmarks: the next Instance() reads the data folder again.
    static void Forget();
    // Benchmarks only: skip the flush to disk (the write stays atomic).
    static void SetSyncToDisk(bool sync);

    // Oldest first.
    const std::vector<LookEntry>& looks() const { return looks_; }
    const LookEntry* Find(int id) const;
    // The newest look the player won, if any.
    const LookEntry* LastWin() const;
    std::string PicturePath(const LookEntry& look) const;

    // Keeps the look and its picture. False (logged) when the file could not be
    // written: the look stays in memory and goes out with the next write.
    bool Add(SubmittedLook&& look);
    // Removes a look and then its picture. False when there is no such look or the
    // file could not be written (the look is then still kept, on disk and here).
    bool Remove(int id);

private:
    explicit Lookbook(std::string folder);
    void Load();
    bool Write();
    std::string FilePath() const;

    std::string folder_;
    std::vector<LookEntry> looks_;
    int nextId_ = 1;
};
