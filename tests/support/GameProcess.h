#pragma once
#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

// Runs the game's own binary headless with a script, as the automation driver
// is used, in a fresh data folder.
class GameProcess {
public:
    struct Result {
        int exitCode = -1;
        std::string output;  // stdout and stderr
        std::vector<nlohmann::json> replies;
    };

    GameProcess() {
        std::filesystem::create_directories(dir_ / "data");
        std::filesystem::create_directories(dir_ / "pictures");
    }

    std::string Dir() const { return dir_.str(); }
    std::string DataDir() const { return (dir_ / "data").string(); }
    std::string PicturesDir() const { return (dir_ / "pictures").string(); }
    // Later runs may write no file past this many bytes (a multiple of 512), as on a
    // nearly full disk: writes beyond it fail with "file too large".
    void LimitFileSize(size_t bytes) { fileSizeLimit_ = bytes; }

    Result Run(const std::vector<std::string>& args, const std::string& script, bool headless = true) {
        std::string scriptPath = (dir_ / "script.txt").string();
        std::ofstream(scriptPath) << script;
        std::string cmd;
        // The shell counts in 512-byte blocks; the signal is ignored so the write itself fails.
        if (fileSizeLimit_) cmd = "trap '' XFSZ; ulimit -f " + std::to_string(fileSizeLimit_ / 512) + "; ";
        cmd += std::string("'") + DRESSUP_BINARY + "'";
        if (headless)
            cmd += " --headless --seed 7 --ads scripted --data-dir '" + DataDir() + "' --pictures-dir '" +
                   PicturesDir() + "' --script '" + scriptPath + "'";
        for (auto& a : args) cmd += " '" + a + "'";
        cmd += " 2>&1";
        Result r;
        FILE* pipe = ::popen(cmd.c_str(), "r");
        if (!pipe) return r;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
        int status = ::pclose(pipe);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lines(r.output);
        std::string line;
        while (std::getline(lines, line))
            if (!line.empty() && line[0] == '{') r.replies.push_back(nlohmann::json::parse(line, nullptr, false));
        return r;
    }

    std::string ReadFile(const std::string& relative) const { return ReadPath(dir_ / relative); }
    static std::string ReadPath(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    TempFolder dir_{"dressup-e2e"};
    size_t fileSizeLimit_ = 0;
};
