// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// peak PROGRAM: runs PROGRAM on this standard input, with its standard
// output thrown away, and prints its peak resident memory in KiB. The
// figure is wait4's ru_maxrss, which also counts the pages the child held
// between fork and exec; they are this launcher's, few beside any program's,
// so the launcher is kept small and linked statically.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: peak PROGRAM\n");
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("peak: fork");
        return 1;
    }
    if (pid == 0) {
        const int out = open("/dev/null", O_WRONLY);
        if (out < 0 || dup2(out, 1) < 0)
            _exit(126);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("peak: wait4");
        return 1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "peak: %s failed\n", argv[1]);
        return 1;
    }
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}
