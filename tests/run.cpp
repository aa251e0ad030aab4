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
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>
#include <stdexcept>

Child memory_limit(rlim_t bytes, Child child) {
    child.address_space = bytes;
    return child;
}

std::string program(const std::string& name) {
    const char* const folder = std::getenv("NUMTOOLS_PROGRAMS");
    return std::string(folder != nullptr && *folder != '\0' ? folder : BIN_DIR) + "/" + name;
}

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
// does once it has hung up. -1, with the reason in why, where this machine
// gives no pseudo-terminal (a chroot or a container without devpts).
int failing_terminal(const std::string& text, std::string& why) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    int slave = -1;
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 ||
        (slave = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC)) < 0) {
        why = std::string("this machine gives no pseudo-terminal: ") + std::strerror(errno);
        if (master >= 0)
            close(master);
        return -1;
    }
    termios raw{};
    check(tcgetattr(slave, &raw) == 0, "tcgetattr");
    cfmakeraw(&raw);  // the text as it stands, with no line discipline
    check(tcsetattr(slave, TCSANOW, &raw) == 0, "tcsetattr");
    write_all(slave, text);
    close(slave);
    return master;
}

int open_file(const std::string& path, int flags) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(path + ": " + std::strerror(errno));
    return fd;
}

// Reading or writing a socket of this kind that is connected to nothing
// fails with ENOTCONN, and writing raises no SIGPIPE.
int unconnected_socket() {
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    check(fd >= 0, "socket");
    return fd;
}

}  // namespace

Result run_process(const std::string& path, const std::string& input, const Child& child) {
    Result result;
    if (sanitized && child.address_space != 0) {
        result.not_run = "AddressSanitizer's shadow memory needs more address space than the limit";
        return result;
    }
    // Standard input: -1 leaves it closed.
    int in = -1;
    if (std::holds_alternative<InputText>(child.in)) {
        in = memory_file("stdin");
        write_all(in, input);
        check(lseek(in, 0, SEEK_SET) == 0, "lseek");
    } else if (const auto* file = std::get_if<InputFile>(&child.in)) {
        in = open_file(file->path, O_RDONLY);
    } else if (std::holds_alternative<InputFailingTerminal>(child.in)) {
        in = failing_terminal(input, result.not_run);
        if (in < 0)
            return result;
    } else if (std::holds_alternative<InputUnconnected>(child.in)) {
        in = unconnected_socket();
    }

    int out = -1;
    int captured = -1;  // the file in memory that holds standard output, if captured
    if (std::holds_alternative<OutputCaptured>(child.out)) {
        out = captured = memory_file("stdout");
    } else if (const auto* file = std::get_if<OutputFile>(&child.out)) {
        out = open_file(file->path, O_WRONLY);
    } else if (std::holds_alternative<OutputReaderGone>(child.out)) {
        // The reading end closes before the child starts, so its first
        // write meets a pipe without a reader.
        int gone[2];
        check(pipe2(gone, O_CLOEXEC) == 0, "pipe");
        close(gone[0]);
        out = gone[1];
    } else {
        out = unconnected_socket();
    }
    const auto* reader_gone = std::get_if<OutputReaderGone>(&child.out);
    const bool sigpipe_ignored = reader_gone != nullptr && reader_gone->sigpipe_ignored;

    const int err = memory_file("stderr");
    // Standard error as a socket of the kind that keeps each write a message
    // of its own, where a pipe or a file would merge them. The child must
    // not write more than the socket holds, as nothing reads it until the
    // child has ended.
    int messages[2] = {-1, -1};
    if (child.err_each_write)
        check(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, messages) == 0, "socketpair");

    // A library preloaded into every process (faketime's, for one) may open
    // a file before main and be given the closed descriptor 0, so the child
    // of a closed standard input starts without it.
    std::vector<char*> environment;
    for (char** e = environ; *e != nullptr; ++e)
        if (in >= 0 || std::strncmp(*e, "LD_PRELOAD=", 11) != 0)
            environment.push_back(*e);
    environment.push_back(nullptr);

    // The child says here when the machine ignores its memory limit.
    int unenforced[2] = {-1, -1};
    if (child.address_space != 0)
        check(pipe2(unenforced, O_CLOEXEC) == 0, "pipe");

    const pid_t pid = fork();
    check(pid >= 0, "fork");
    if (pid == 0) {
        if (in < 0)
            close(0);
        else
            dup2(in, 0);
        dup2(out, 1);
        dup2(child.err_each_write ? messages[1] : err, 2);
        std::signal(SIGPIPE, sigpipe_ignored ? SIG_IGN : SIG_DFL);
        // A program that spins forever fails its test instead of hanging it,
        // even where the test runs without CTest's time limit (by hand, say).
        // The longest run, zero_triples on 92683 zeros, took 13 s of CPU
        // under the sanitizers on amd64: this leaves room for a machine ten
        // times slower.
        const rlimit cpu{600, 600};
        setrlimit(RLIMIT_CPU, &cpu);
        if (child.address_space != 0) {
            const rlimit as{child.address_space, child.address_space};
            setrlimit(RLIMIT_AS, &as);
            // A mapping as large as the limit must fail on top of what the
            // child holds. qemu-user accepts the limit and enforces nothing:
            // there the program would run unbounded, so it does not run.
            void* beyond = mmap(nullptr, child.address_space, PROT_NONE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (beyond != MAP_FAILED) {
                if (write(unenforced[1], "!", 1) != 1)
                    std::perror("write");
                _exit(127);
            }
        }
        // A lower CPU limit where asked for, the hard one a second later: the
        // soft limit sends SIGXCPU, where the hard one would send SIGKILL.
        if (child.cpu_seconds != 0) {
            const rlimit lower{child.cpu_seconds, child.cpu_seconds + 1};
            setrlimit(RLIMIT_CPU, &lower);
        }
        execle(path.c_str(), path.c_str(), static_cast<char*>(nullptr), environment.data());
        std::perror(path.c_str());
        _exit(127);
    }
    if (in >= 0)
        close(in);
    if (out != captured)
        close(out);
    if (child.err_each_write)
        close(messages[1]);
    if (child.address_space != 0)
        close(unenforced[1]);

    int wstatus = 0;
    rusage usage{};
    check(wait4(pid, &wstatus, 0, &usage) == pid, "wait4");
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    result.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (captured >= 0)
        result.out = contents(captured);
    result.err = contents(err);
    if (child.err_each_write) {
        char buffer[65536];
        ssize_t n;
        while ((n = recv(messages[0], buffer, sizeof buffer, 0)) > 0) {
            result.err_messages.emplace_back(buffer, static_cast<std::size_t>(n));
            result.err += result.err_messages.back();
        }
        check(n == 0, "recv");
        close(messages[0]);
    }
    if (child.address_space != 0) {
        char said;
        if (read(unenforced[0], &said, 1) == 1)
            result.not_run =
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
    const Result r = run_process(program(name), input);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
    return r.out;
}

Lines readelf(const std::string& options, const std::string& path) {
    // The path reaches the shell as a variable's value, never as its text.
    setenv("READELF_FILE", path.c_str(), 1);
    const std::string command = "LC_ALL=C readelf -W " + options + " \"$READELF_FILE\" 2>&1";
    FILE* const pipe = popen(command.c_str(), "r");
    check(pipe != nullptr, "popen");
    std::string text;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command << ", READELF_FILE=" << path << ", failed:\n" << text;
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        lines.emplace_back(std::istream_iterator<std::string>(words),
                           std::istream_iterator<std::string>());
    }
    return lines;
}

std::string field(const Lines& lines, const std::string& name) {
    for (const auto& words : lines)
        if (words.size() >= 2 && words[0] == name)
            return words[1];
    return "";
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
