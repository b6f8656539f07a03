#pragma once
#include <sys/wait.h>
#include <cstdio>
#include <string>

namespace sr::test {

struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built sparkrun binary with the arguments, after the shell's variable settings
// `environment` ("NAME=value ..."), and collects what it prints.
inline GameRun runGame(const std::string& args, const std::string& environment = "") {
    const std::string cmd = environment + std::string(SPARKRUN_BINARY) + " " + args + " 2>&1";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace sr::test
