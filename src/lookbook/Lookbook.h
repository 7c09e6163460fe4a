#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lookbook/LookbookFile.h"
#include "lookbook/LookbookPictures.h"
#include "state/SubmittedLook.h"

// Every look the player submitted, kept in "Lookbook.json" beside the save file
// (by the save file's rules: atomic replace, a backup, an unreadable file moved
// aside, never deleted) and the pictures in a folder of their own. Loaded on
// first use; main thread only.
class Lookbook {
public:
    static constexpr const char* kFileName = "Lookbook.json";
    static constexpr const char* kPicturesFolder = LookbookPictures::kFolder;
    static constexpr size_t kMaxFileBytes = 32u << 20;
    // Pictures that could not be written wait in memory, encoded, up to this
    // many bytes (a look's picture is about 20 kB, so some two hundred looks).
    static constexpr size_t kMaxUnwrittenBytes = 4u << 20;

    static Lookbook& Instance();
    // The next Instance() reads the data folder again, as a new start would.
    static void Forget();
    // Benchmarks only: skip the flush to disk (the write stays atomic).
    static void SetSyncToDisk(bool sync);

    // Oldest first.
    const std::vector<LookEntry>& looks() const { return looks_; }
    const LookEntry* Find(LookId id) const;
    // The newest look the player won, if any.
    const LookEntry* LastWin() const;
    std::string PicturePath(const LookEntry& look) const;

    // Keeps the look and its picture. False (logged) when the file could not be
    // written: the look stays in memory and goes out with the next write. A
    // picture that could not be written stays in memory too (the look's entry
    // names none until it is) and is tried again with every later Add and
    // Remove and whenever the lookbook is shown.
    bool Add(SubmittedLook&& look);
    // Removes a look and then its picture. False when there is no such look or the
    // file could not be written (the look is then still kept, on disk and here).
    bool Remove(LookId id);
    // Writes the pictures waiting in memory; true when one was written.
    bool RetryUnwrittenPictures();
    size_t unwrittenPictures() const { return unwritten_.size(); }

private:
    struct Unwritten {
        LookId id;
        std::string png;
    };

    explicit Lookbook(std::string folder);
    void Load();
    // Raises highestTaken_ over every id the backup and the moved-aside files name.
    void CountIdsBesideTheFile();
    bool Write();
    std::string FilePath() const;
    LookEntry* FindMutable(LookId id);
    void KeepUnwritten(LookId id, std::string png);
    // What to do with look id's picture when the writer could not put it on disk.
    WriteBehind::Lost WaitInMemory(LookId id);
    bool WriteUnwrittenPictures();

    std::string folder_;
    LookbookPictures pictures_;
    std::vector<LookEntry> looks_;
    // The highest id ever given out that this folder still shows a trace of; a
    // fresh id is above it, so no look takes another's picture.
    LookId highestTaken_ = 0;
    std::deque<Unwritten> unwritten_;  // oldest first
    size_t unwrittenBytes_ = 0;
};
