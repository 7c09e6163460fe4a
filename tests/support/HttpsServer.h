/*
 * Runs a Python HTTPS server as a child process for tests and finds a port for refused
 * connections. Start makes the folder, spawns the script with pipes on its stdin and stdout, and
 * waits for the port number; Url, CaFile and Write depend on that having succeeded. There is no
 * destructor, so the caller ends the process with Stop.
 */
#pragma once
// The local HTTPS test server (tests/platform/services/https_server.py): a
// throwaway CA made by openssl at start, 127.0.0.1 only, files served from Files().
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;

struct HttpsServer {
    pid_t pid = -1;
    int stdinFd = -1;
    int port = 0;
    fs::path dir;
    std::optional<TempFolder> folder;

    fs::path Files() const { return dir / "files"; }
    std::string CaFile() const { return (dir / "ca.pem").string(); }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port) + path; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Files() / name, std::ios::binary) << bytes;
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(Files() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    bool Start() {
        folder.emplace("dressup-https");
        if (!*folder) return false;
        dir = folder->path();
        fs::create_directories(Files());

        int in[2], out[2];
        // Close-on-exec keeps the original descriptors out of the child; only the copies made on 0
        // and 1 survive. Otherwise the child would hold the write end of its own stdin and never
        // see it close.
        if (pipe2(in, O_CLOEXEC) != 0) return false;
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
        std::string script = std::string(DRESSUP_TESTS_DIR) + "/platform/services/https_server.py";
        // argv needs writable char pointers, so the arguments live in named strings that outlast
        // the spawn call.
        std::string dirArg = "--dir", dirValue = dir.string(), rootArg = "--root", rootValue = Files().string();
        char* argv[] = {python.data(),  script.data(),    dirArg.data(), dirValue.data(),
                        rootArg.data(), rootValue.data(), nullptr};
        const int rc = posix_spawnp(&pid, python.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        // With the parent's write end closed, read returns 0 if the child exits early, instead of
        // waiting for the timeout.
        close(out[1]);
        stdinFd = in[1];
        if (rc != 0) {
            pid = -1;
            close(out[0]);
            return false;
        }
        // The first line is the port, printed once the certificates exist and the socket listens.
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        // The 20 seconds apply to each wait, not to the whole loop; a line that arrives in pieces
        // is joined.
        while (line.find('\n') == std::string::npos && poll(&p, 1, 20'000) > 0) {
            char buf[64];
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<std::size_t>(n));
        }
        close(out[0]);
        // An empty or non-numeric line becomes 0 and counts as failure. The pid and stdinFd stay
        // set then, so Stop can still end the child.
        port = std::atoi(line.c_str());
        return port > 0;
    }

    void Stop() {
        if (stdinFd >= 0) close(stdinFd);  // the server exits when its input closes
        stdinFd = -1;
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            // Reaps the child before its folder is removed, so the server is no longer using the
            // files.
            waitpid(pid, &status, 0);
        }
        pid = -1;
        folder.reset();
        dir.clear();
    }
};

// A port on 127.0.0.1 where nobody listens.
inline int FreePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the address is still 0, which lets the kernel pick a free one; getsockname then
    // reads the choice.
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}
