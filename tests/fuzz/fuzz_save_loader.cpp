// Any bytes as the save file: loading never crashes or throws, a readable file
// round-trips, and an unreadable one is moved aside and replaced by a good file.
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzFolder.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"
#include "state/SaveDataJson.h"
#include "platform/core/Engine.h"

using fuzzfolder::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzzfolder::Folder("dressup-fuzz-save");
    std::string text(reinterpret_cast<const char*>(data), size);

    // In memory: whatever is accepted writes out and reads back to the same record.
    if (auto parsed = SaveDataJson::Parse(text)) {
        SaveData first;
        SaveDataJson::Apply(*parsed, first);
        std::string written = SaveDataJson::ToText(first);
        auto reread = SaveDataJson::Parse(written);
        Check(reread.has_value(), "written text does not parse");
        SaveData second;
        Check(SaveDataJson::Apply(*reread, second) == 0, "written text has refused members");
        Check(second == first, "record changed on the way through the file");
    }

    // Through the file: the game always ends with a loadable save in place.
    const std::string& path = GameSlicing_SaveLoad::FilePath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    Engine::Reset();  // a new start: no record in memory
    GameSlicing_SaveLoad::SetSyncToDisk(false);
    GameSlicing_SaveLoad::LoadProgress();
    std::string why;
    auto after = SaveDataJson::Parse([&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    Check(after.has_value(), "no loadable save file after loading");

    fuzzfolder::Clear(folder);
    return 0;
}
