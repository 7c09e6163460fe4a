// Any bytes as the save file: loading never crashes or throws, a readable file
// round-trips, and an unreadable one is moved aside and replaced by a good file.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Application.h"
#include "platform/Log.h"
#include "state/GameSlicing_SaveLoad.h"
#include "state/SaveData.h"
#include "state/SaveDataJson.h"

namespace fs = std::filesystem;

namespace {
std::string folder;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_save_loader: %s\n", what);
        std::abort();
    }
}

void SetUpOnce() {
    folder = (fs::temp_directory_path() / "dressup-fuzz-save-XXXXXX").string();
    Check(mkdtemp(folder.data()) != nullptr, "cannot make a temporary folder");
    Log::SetQuiet(true);
    Application::SetPersistentDataPath(folder);
    GameSlicing_SaveLoad::ForgetFilePathForTests();
    GameSlicing_SaveLoad::SetSyncToDisk(false);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(folder, ec);
    });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (folder.empty()) SetUpOnce();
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
    SaveData::Instance().ResetToDefaults();
    GameSlicing_SaveLoad::LoadProgress();
    std::string why;
    auto after = SaveDataJson::Parse([&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    Check(after.has_value(), "no loadable save file after loading");

    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
    Log::ClearRecent();
    return 0;
}
