#pragma once
#include <string>

#include "lookbook/LookbookFile.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/WriteBehind.h"

// The lookbook's pictures folder in the data folder, "LookbookPictures". It is
// never followed out of the data folder: a link (or anything but a folder) in
// its place is moved aside, and nothing is written or deleted unless it is a
// folder of its own. Only the copy of the game that holds the data folder
// changes anything in it.
class LookbookPictures {
public:
    static constexpr const char* kFolder = "LookbookPictures";

    explicit LookbookPictures(const std::string& dataFolder);

    // At load: puts a folder of our own in place, removes the temporaries a kill
    // left, and returns the highest look id a picture there is named after.
    LookId Prepare();

    static std::string NameFor(LookId id);
    std::string PathOf(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // Writes a new picture under a fresh name; never replaces one that is there. Where the
    // writer (WriteBehind) fails later, `lost` gets the picture back on the main thread.
    AtomicFile::Result Write(const std::string& name, const std::string& png, bool syncToDisk,
                             WriteBehind::Lost lost) const;
    void Remove(const std::string& name) const;

private:
    // The folder is there, a folder itself and not a link.
    bool IsOwnFolder() const;

    std::string folder_;
};
