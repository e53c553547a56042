// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Runs one program and reports its wall time, the moment it was started on the system's monotonic clock,
// and its peak resident memory, taken from wait4's resource usage. A wrapper this small keeps the figure free
// of the caller's own memory, which a child forked from a large process would otherwise inherit as its
// starting peak.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RESULT_FILE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return 2;
    }
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    const long long wallNs = (end.tv_sec - start.tv_sec) * 1000000000LL + (end.tv_nsec - start.tv_nsec);

    FILE *result = std::fopen(argv[1], "w");
    if (!result) {
        std::perror(argv[1]);
        return 2;
    }
    const long long startNs = start.tv_sec * 1000000000LL + start.tv_nsec;
    std::fprintf(result, "wall_ns=%lld start_ns=%lld maxrss_kb=%ld\n", wallNs, startNs, usage.ru_maxrss);
    std::fclose(result);
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}
