// Times each program against its floor on fixed workloads and prints a
// table: median wall time, peak resident memory and the ratios to the floor.
// Program and floor runs alternate, so both see the same machine load.
#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs path with standard input from a file and standard output to
// /dev/null, and returns its wall time in milliseconds. posix_spawn does not
// copy this process's page tables, so the time is the program's own.
double timed_run(const std::string& path, const std::string& input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    int status = 0;
    if (error == 0)
        waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench: %s failed on %s\n", path.c_str(), input.c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The peak resident memory of the program, in KiB. The child's own rusage
// would also count the pages it shared with this process before exec, so
// the peak is read from /proc as the traced child is about to exit.
long peak_kib(const std::string& path, const std::string& input) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0)
            _exit(126);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    long kib = -1;
    int status = 0;
    waitpid(pid, &status, 0);  // stopped at exec
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
        if (status >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
            std::ifstream proc("/proc/" + std::to_string(pid) + "/status");
            std::string key;
            while (proc >> key && key != "VmHWM:")
                proc.ignore(4096, '\n');
            proc >> kib;
        }
        ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    }
    if (kib < 0) {
        std::fprintf(stderr, "bench: cannot read the peak memory of %s\n", path.c_str());
        std::exit(1);
    }
    return kib;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

struct Workload {
    std::string program;
    std::string floor;
    std::string name;
    std::string input;  // a file
    int runs;
};

std::string write_input(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    std::ofstream(path) << text;
    return path;
}

std::string values(int count, std::mt19937& rng, int low, int high, bool distinct) {
    std::uniform_int_distribution<int> value(low, high);
    std::vector<int> v;
    if (distinct) {
        std::set<int> seen;
        while (seen.size() < static_cast<std::size_t>(count))
            seen.insert(value(rng));
        v.assign(seen.begin(), seen.end());
        std::shuffle(v.begin(), v.end(), rng);
    } else {
        for (int i = 0; i < count; ++i)
            v.push_back(value(rng));
    }
    std::string text = std::to_string(count);
    for (const int x : v)
        text += " " + std::to_string(x);
    return text + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench PROGRAM_DIR FLOOR_DIR\n");
        return 2;
    }
    const std::string bin = argv[1];
    const std::string floors = argv[2];
    char dir_template[] = "/tmp/numtools-bench-XXXXXX";
    const char* made = mkdtemp(dir_template);
    if (made == nullptr) {
        std::perror("bench: mkdtemp");
        return 1;
    }
    const std::string dir = made;
    std::mt19937 rng(20261222);

    std::vector<Workload> workloads;
    for (const char* program : {"smooth_queue", "smooth_deque", "smooth_cursors"})
        for (const char* n : {"1000", "12690", "2147483647"})
            workloads.push_back(
                {program, "one_number", std::string("n = ") + n,
                 write_input(dir, std::string("smooth_") + n, std::string(n) + "\n"), 101});
    for (const int n : {5000, 10000, 20000})
        workloads.push_back({"zero_triples", "plain_scan", std::to_string(n) + " distinct",
                             write_input(dir, "distinct_" + std::to_string(n),
                                         values(n, rng, -10 * n, 10 * n, true)),
                             n < 20000 ? 9 : 5});
    workloads.push_back({"zero_triples", "plain_scan", "20000 in -100..100",
                         write_input(dir, "repeated_20000", values(20000, rng, -100, 100, false)),
                         5});
    for (const int n : {100000, 1000000, 10000000}) {
        const std::string input = write_input(dir, "values_" + std::to_string(n),
                                              values(n, rng, -2147483647 - 1, 2147483647, false));
        for (const char* program : {"back_or_front", "back_or_front_extra"})
            workloads.push_back({program, "read_print", std::to_string(n) + " values", input,
                                 n < 1000000    ? 15
                                 : n < 10000000 ? 9
                                                : 3});
    }

    std::printf("%-20s %-20s %10s %9s %10s %9s %7s %7s\n", "program", "workload", "median ms",
                "peak KiB", "floor ms", "floor KiB", "time x", "mem x");
    for (const Workload& w : workloads) {
        const std::string program = bin + "/" + w.program;
        const std::string floor = floors + "/" + w.floor;
        // The traced runs also warm the page cache for the timed ones.
        const long rss = peak_kib(program, w.input);
        const long floor_rss = peak_kib(floor, w.input);
        std::vector<double> times, floor_times;
        for (int r = 0; r < w.runs; ++r) {
            // Alternate which goes first, so neither always runs warmer.
            if (r % 2 == 0) {
                times.push_back(timed_run(program, w.input));
                floor_times.push_back(timed_run(floor, w.input));
            } else {
                floor_times.push_back(timed_run(floor, w.input));
                times.push_back(timed_run(program, w.input));
            }
        }
        const double t = median(times), ft = median(floor_times);
        std::printf("%-20s %-20s %10.3f %9ld %10.3f %9ld %7.2f %7.2f\n", w.program.c_str(),
                    w.name.c_str(), t, rss, ft, floor_rss, t / ft,
                    static_cast<double>(rss) / static_cast<double>(floor_rss));
        std::fflush(stdout);
    }
    for (const Workload& w : workloads)
        std::remove(w.input.c_str());
    rmdir(dir.c_str());
    return 0;
}
