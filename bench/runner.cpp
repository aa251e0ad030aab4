// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The runner: starts the programs and waits for them, times them in
// mirrored rounds and measures their peak memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "bench.h"
#include "paths.h"

void die(const std::string& what) {
    std::fprintf(stderr, "bench: %s\n", what.c_str());
    std::exit(1);
}

Program built(const std::string& name) {
    for (const BuiltProgram& program : built_programs)
        if (name == program.name)
            return {name, program.path};
    die("the build gives no program " + name);
}

// --- Spawning and waiting

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Starts path with standard input from a file and standard output to a
// descriptor; posix_spawn copies none of this process's page tables.
pid_t spawn(const std::string& path, const std::vector<std::string>& args, const std::string& input,
            int out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        die(path + ": " + std::strerror(error));
    return pid;
}

void wait_ok(pid_t pid, const std::string& path, const std::string& input) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die(path + " failed on " + input);
}

// Where the timed runs write: /dev/null, opened once.
int dev_null() {
    static const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0)
        die(std::string("/dev/null: ") + std::strerror(errno));
    return null;
}

// The wall time of one run, in milliseconds.
double timed_run(const Program& program, const std::string& input) {
    const int null = dev_null();
    const auto start = Clock::now();
    wait_ok(spawn(program.path, {}, input, null), program.path, input);
    return seconds_since(start) * 1000;
}

}  // namespace

std::string output(const std::string& path, const std::vector<std::string>& args,
                   const std::string& input) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        die(std::string("pipe: ") + std::strerror(errno));
    const pid_t pid = spawn(path, args, input, fds[1]);
    close(fds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    wait_ok(pid, path, input);
    return text.substr(0, text.find('\n'));
}

void progress(const std::string& line) {
    static const bool on = isatty(2) != 0;
    if (on)
        std::fprintf(stderr, "\r\033[K%s", line.c_str());
}

// --- Measuring

Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&v](double q) {
        const double rank = q * static_cast<double>(v.size() - 1);
        const std::size_t low = static_cast<std::size_t>(rank);
        const std::size_t high = std::min(low + 1, v.size() - 1);
        return v[low] + (rank - static_cast<double>(low)) * (v[high] - v[low]);
    };
    return {at(0.5), at(0.25), at(0.75)};
}

void check_same_answer(const Point& p) {
    if (p.family->answer != Answer::same_as_first_reference)
        return;
    const Program& reference = p.family->references[0];
    if (output(p.program.path, {}, p.input) != output(reference.path, {}, p.input))
        die(reference.name + " and " + p.program.name + " disagree on " + p.input);
}

namespace {

// A median is known closely when 1.58 IQR / sqrt(pairs), the half-width of
// a box plot's notch and about that of its 95% confidence interval, is at
// most 0.01: two runs then rarely differ by more than 0.02.
bool known_closely(const std::vector<double>& ratios) {
    const Spread s = spread(ratios);
    return 1.58 * (s.q3 - s.q1) <= 0.01 * std::sqrt(static_cast<double>(ratios.size()));
}

}  // namespace

// The program runs first and last in each round, its references between
// (P R1 R2 R2 R1 P), and each reference run is paired with the program run
// beside it, so that the ratio of a pair sees one state of the machine.
Measurement measure(const Point& p, const Budget& budget, const std::string& what) {
    const std::vector<Program>& references = p.references;
    const std::size_t refs = references.size();
    Measurement m;
    m.ref_ms.resize(refs);
    m.ratios.resize(refs);
    const auto start = Clock::now();
    const auto done = [&] {
        if (m.ms.size() < budget.least)
            return false;
        return m.ms.size() >= budget.most || seconds_since(start) >= budget.seconds ||
               std::all_of(m.ratios.begin(), m.ratios.end(), known_closely);
    };
    while (!done()) {
        const double first = timed_run(p.program, p.input);
        std::vector<double> firsts(refs);
        for (std::size_t r = 0; r < refs; ++r)
            firsts[r] = timed_run(references[r], p.input);
        std::vector<double> lasts(refs);
        for (std::size_t r = refs; r-- > 0;)
            lasts[r] = timed_run(references[r], p.input);
        const double last = timed_run(p.program, p.input);
        m.ms.insert(m.ms.end(), {first, last});
        for (std::size_t r = 0; r < refs; ++r) {
            m.ref_ms[r].insert(m.ref_ms[r].end(), {firsts[r], lasts[r]});
            m.ratios[r].insert(m.ratios[r].end(), {first / firsts[r], last / lasts[r]});
        }
        progress(what + ": " + std::to_string(m.ms.size()) + " pairs, " +
                 std::to_string(static_cast<int>(seconds_since(start))) + " s");
    }
    return m;
}

// Peak memory varies by a few pages from run to run with what the page
// cache holds, which decides how much of a binary the kernel maps at a
// fault; so it is the median of three runs, taken after the timed runs.
long peak_kib(const Program& program, const std::string& input) {
    static const Program launcher = built("peak");
    static std::map<std::pair<std::string, std::string>, long> kib;
    auto [it, fresh] = kib.try_emplace({program.path, input}, 0);
    if (fresh) {
        std::vector<long> runs;
        for (int run = 0; run < 3; ++run)
            runs.push_back(std::stol(output(launcher.path, {program.path}, input)));
        std::sort(runs.begin(), runs.end());
        it->second = runs[1];
    }
    return it->second;
}
