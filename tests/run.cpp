// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

#include "run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>

Options memory_limit(rlim_t bytes) {
    Options options;
    options.address_space = bytes;
    return options;
}

Options stdin_from(const std::string& file) {
    Options options;
    options.stdin_file = file;
    return options;
}

Options stdin_closed() {
    Options options;
    options.stdin_closed = true;
    return options;
}

Options stdin_terminal_fails() {
    Options options;
    options.stdin_terminal_fails = true;
    return options;
}

Options stdout_to(const std::string& file) {
    Options options;
    options.stdout_file = file;
    return options;
}

Options stdout_reader_gone(bool sigpipe_ignored) {
    Options options;
    options.stdout_reader_gone = true;
    options.sigpipe_ignored = sigpipe_ignored;
    return options;
}

Options stdin_unconnected() {
    Options options;
    options.stdin_unconnected = true;
    return options;
}

Options stdout_unconnected() {
    Options options;
    options.stdout_unconnected = true;
    return options;
}

std::string program(const std::string& name) { return std::string(BIN_DIR) + "/" + name; }

// PROGRAMS holds the build's list, the names separated by blanks.
std::vector<std::string> programs_built(const std::string& prefix) {
    std::istringstream list(PROGRAMS);
    std::vector<std::string> names;
    for (std::string name; list >> name;)
        if (name.compare(0, prefix.size(), prefix) == 0)
            names.push_back(name);
    return names;
}

namespace {

void check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void write_all(int fd, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        check(n > 0, "write");
        written += static_cast<std::size_t>(n);
    }
}

// The child's streams are files in memory: the input is written before it
// starts and the outputs are read once it has ended.
int memory_file(const char* name) {
    const int fd = memfd_create(name, MFD_CLOEXEC);
    check(fd >= 0, "memfd_create");
    return fd;
}

std::string contents(int fd) {
    std::string text;
    char buffer[65536];
    ssize_t n;
    while ((n = pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    check(n == 0, "pread");
    close(fd);
    return text;
}

// The master side of a terminal whose other side has written the text and
// closed: reading it gives the text, then fails with EIO, as a terminal
// does once it has hung up.
int failing_terminal(const std::string& text) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    check(master >= 0, "posix_openpt");
    check(grantpt(master) == 0 && unlockpt(master) == 0, "unlockpt");
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    check(slave >= 0, "open the terminal");
    termios raw{};
    check(tcgetattr(slave, &raw) == 0, "tcgetattr");
    cfmakeraw(&raw);  // the text as it stands, with no line discipline
    check(tcsetattr(slave, TCSANOW, &raw) == 0, "tcsetattr");
    write_all(slave, text);
    close(slave);
    return master;
}

}  // namespace

Result run(const std::string& path, const std::string& input, const Options& options) {
    const int in = memory_file("stdin");
    write_all(in, input);
    check(lseek(in, 0, SEEK_SET) == 0, "lseek");
    const int terminal = options.stdin_terminal_fails ? failing_terminal(input) : -1;
    const int out = memory_file("stdout");
    const int err = memory_file("stderr");
    // The reading end closes before the child starts, so its first write
    // meets a pipe without a reader.
    int gone[2] = {-1, -1};
    if (options.stdout_reader_gone) {
        check(pipe2(gone, O_CLOEXEC) == 0, "pipe");
        close(gone[0]);
    }

    // Standard error as a socket of the kind that keeps each write a message
    // of its own, where a pipe or a file would merge them. The child must
    // not write more than the socket holds, as nothing reads it until the
    // child has ended.
    int messages[2] = {-1, -1};
    if (options.stderr_seqpacket)
        check(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, messages) == 0, "socketpair");
    // Reading or writing a socket of this kind that is connected to nothing
    // fails with ENOTCONN, and writing raises no SIGPIPE.
    int unconnected = -1;
    if (options.stdin_unconnected || options.stdout_unconnected) {
        unconnected = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        check(unconnected >= 0, "socket");
    }

    // A library preloaded into every process (faketime's, for one) may open
    // a file before main and be given the closed descriptor 0, so the child
    // of a closed standard input starts without it.
    std::vector<char*> environment;
    for (char** e = environ; *e != nullptr; ++e)
        if (!options.stdin_closed || std::strncmp(*e, "LD_PRELOAD=", 11) != 0)
            environment.push_back(*e);
    environment.push_back(nullptr);

    // The child says here when the machine ignores its memory limit.
    int unenforced[2] = {-1, -1};
    if (options.address_space != 0)
        check(pipe2(unenforced, O_CLOEXEC) == 0, "pipe");

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    check(pid >= 0, "fork");
    if (pid == 0) {
        const auto redirect = [](const std::string& file, int flags, int target) {
            const int fd = open(file.c_str(), flags | O_CLOEXEC);
            if (fd < 0 || dup2(fd, target) < 0) {
                std::perror(file.c_str());
                _exit(127);
            }
        };
        if (options.stdin_closed)
            close(0);
        else if (!options.stdin_file.empty())
            redirect(options.stdin_file, O_RDONLY, 0);
        else if (options.stdin_terminal_fails)
            dup2(terminal, 0);
        else if (options.stdin_unconnected)
            dup2(unconnected, 0);
        else
            dup2(in, 0);
        if (!options.stdout_file.empty())
            redirect(options.stdout_file, O_WRONLY, 1);
        else if (options.stdout_reader_gone)
            dup2(gone[1], 1);
        else if (options.stdout_unconnected)
            dup2(unconnected, 1);
        else
            dup2(out, 1);
        dup2(options.stderr_seqpacket ? messages[1] : err, 2);
        std::signal(SIGPIPE, options.sigpipe_ignored ? SIG_IGN : SIG_DFL);
        // A program that spins forever fails its test instead of hanging it.
        // The longest run, zero_triples on 92683 zeros, took 13 s of CPU
        // under the sanitizers on amd64: this leaves room for a machine ten
        // times slower, and still ends before CTest's 1500 s for the test.
        const rlimit cpu{600, 600};
        setrlimit(RLIMIT_CPU, &cpu);
        if (options.address_space != 0) {
            const rlimit as{options.address_space, options.address_space};
            setrlimit(RLIMIT_AS, &as);
            // A mapping as large as the limit must fail on top of what the
            // child holds. qemu-user accepts the limit and enforces nothing:
            // there the program would run unbounded, so it does not run.
            void* beyond = mmap(nullptr, options.address_space, PROT_NONE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (beyond != MAP_FAILED) {
                if (write(unenforced[1], "!", 1) != 1)
                    std::perror("write");
                _exit(127);
            }
        }
        // A lower CPU limit where asked for, the hard one a second later: the
        // soft limit sends SIGXCPU, where the hard one would send SIGKILL.
        if (options.cpu_seconds != 0) {
            const rlimit lower{options.cpu_seconds, options.cpu_seconds + 1};
            setrlimit(RLIMIT_CPU, &lower);
        }
        execle(path.c_str(), path.c_str(), static_cast<char*>(nullptr), environment.data());
        std::perror(path.c_str());
        _exit(127);
    }
    if (options.stdout_reader_gone)
        close(gone[1]);
    if (options.stderr_seqpacket)
        close(messages[1]);
    if (options.address_space != 0)
        close(unenforced[1]);
    close(in);
    if (terminal >= 0)
        close(terminal);
    if (unconnected >= 0)
        close(unconnected);

    int wstatus = 0;
    check(waitpid(pid, &wstatus, 0) == pid, "waitpid");
    Result result;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.out = contents(out);
    result.err = contents(err);
    if (options.stderr_seqpacket) {
        char buffer[65536];
        ssize_t n;
        while ((n = recv(messages[0], buffer, sizeof buffer, 0)) > 0) {
            result.err_messages.emplace_back(buffer, static_cast<std::size_t>(n));
            result.err += result.err_messages.back();
        }
        check(n == 0, "recv");
        close(messages[0]);
    }
    if (options.address_space != 0) {
        char said;
        if (read(unenforced[0], &said, 1) == 1)
            result.limit_ignored =
                "this machine accepts an address-space limit but does not enforce it "
                "(as qemu-user does)";
        close(unenforced[0]);
    }
    if (WIFEXITED(wstatus))
        result.status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus))
        result.signal = WTERMSIG(wstatus);
    return result;
}

std::string answer(const std::string& name, const std::string& input) {
    const Result r = run(program(name), input);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    return r.out;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

std::string test_name(const std::string& what) {
    std::string name;
    for (const char c : what) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}
