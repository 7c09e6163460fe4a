#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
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
        Result r;
        FILE* pipe = ::popen(Command(args, headless ? scriptPath : "").c_str(), "r");
        if (!pipe) return r;
        ReadAll(pipe, r.output);
        Finish(::pclose(pipe), r);
        return r;
    }

    // A copy that keeps running on a script it reads from a pipe, so that several
    // copies can be made to run at the same time.
    class Running {
    public:
        ~Running() { Finish(); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

        // Sends commands and reads up to their replies (one a command).
        std::vector<nlohmann::json> Send(const std::string& commands) {
            std::vector<nlohmann::json> replies;
            if (!in_ || !out_) return replies;
            std::fputs(commands.c_str(), in_);
            std::fflush(in_);
            size_t expected = static_cast<size_t>(std::count(commands.begin(), commands.end(), '\n'));
            char line[65536];
            while (replies.size() < expected && std::fgets(line, sizeof line, out_)) {
                result_.output += line;
                if (line[0] == '{') replies.push_back(nlohmann::json::parse(line, nullptr, false));
            }
            return replies;
        }
        // Ends the script and waits for the copy to end.
        const Result& Finish() {
            if (in_) std::fclose(in_);
            in_ = nullptr;
            if (out_) {
                ReadAll(out_, result_.output);
                std::fclose(out_);
                out_ = nullptr;
            }
            if (pid_ > 0) {
                int status = 0;
                ::waitpid(pid_, &status, 0);
                GameProcess::Finish(status, result_);
                pid_ = -1;
            }
            return result_;
        }

    private:
        friend class GameProcess;
        explicit Running(const std::string& command) {
            int toGame[2], fromGame[2];
            if (::pipe2(toGame, O_CLOEXEC) != 0) return;
            if (::pipe2(fromGame, O_CLOEXEC) != 0) {
                ::close(toGame[0]);
                ::close(toGame[1]);
                return;
            }
            pid_ = ::fork();
            if (pid_ == 0) {
                ::signal(SIGPIPE, SIG_DFL);
                ::dup2(toGame[0], 0);
                ::dup2(fromGame[1], 1);
                ::dup2(fromGame[1], 2);
                ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            ::close(toGame[0]);
            ::close(fromGame[1]);
            in_ = ::fdopen(toGame[1], "w");
            out_ = ::fdopen(fromGame[0], "r");
        }
        pid_t pid_ = -1;
        FILE* in_ = nullptr;
        FILE* out_ = nullptr;
        Result result_;
    };
    std::unique_ptr<Running> Start(const std::vector<std::string>& args = {}) {
        // A copy whose reader has gone must fail its write, not die unseen.
        ::signal(SIGPIPE, SIG_IGN);
        return std::unique_ptr<Running>(new Running(Command(args, "-")));
    }

    std::string ReadFile(const std::string& relative) const { return ReadPath(dir_ / relative); }
    static std::string ReadPath(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    // The game headless on the script (none: args alone), its stderr with its stdout.
    std::string Command(const std::vector<std::string>& args, const std::string& scriptPath) const {
        std::string cmd;
        // The shell counts in 512-byte blocks. The signal keeps its default, as a
        // player's shell leaves it: the game itself must turn it into a failed write.
        if (fileSizeLimit_) cmd = "ulimit -f " + std::to_string(fileSizeLimit_ / 512) + "; ";
        cmd += std::string("exec '") + DRESSUP_BINARY + "'";
        if (!scriptPath.empty())
            cmd += " --headless --seed 7 --ads scripted --data-dir '" + DataDir() + "' --pictures-dir '" +
                   PicturesDir() + "' --script '" + scriptPath + "'";
        for (auto& a : args) cmd += " '" + a + "'";
        return cmd + " 2>&1";
    }
    static void ReadAll(FILE* pipe, std::string& output) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    }
    static void Finish(int status, Result& r) {
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.replies.clear();
        std::istringstream lines(r.output);
        std::string line;
        while (std::getline(lines, line))
            if (!line.empty() && line[0] == '{') r.replies.push_back(nlohmann::json::parse(line, nullptr, false));
    }

    TempFolder dir_{"dressup-e2e"};
    size_t fileSizeLimit_ = 0;
};
