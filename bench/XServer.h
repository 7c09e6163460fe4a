// An X server of this benchmark's own, drawing in memory, for the programs that open a
// real window: on display DRESSUP_BENCH_DISPLAY if set, else the first free one from :90.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace bench {
// An X server of our own, drawing in memory; 0 when there is none to start.
inline pid_t StartXServer() {
    if (access("/usr/bin/Xvfb", X_OK) != 0) return 0;
    int display = 90;
    if (const char* d = std::getenv("DRESSUP_BENCH_DISPLAY"))
        display = std::atoi(d[0] == ':' ? d + 1 : d);  // 93 or :93
    else
        while (access(("/tmp/.X" + std::to_string(display) + "-lock").c_str(), F_OK) == 0) ++display;
    std::string name = ":";
    name += std::to_string(display);
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl("/usr/bin/Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1200x2000x24", "-nolisten", "tcp", "-noreset",
              nullptr);
        _exit(127);
    }
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) usleep(50'000);
    setenv("DISPLAY", name.c_str(), 1);
    return pid;
}
}  // namespace bench
