// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The machine: where a run runs, told well enough that two runs' figures
// can be compared, and how fast its clock goes.
#include <sched.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "bench.h"
#include "paths.h"

// Each addition waits on the one before, and an addition takes one cycle on
// every CPU this runs on, so the chain runs at the clock of the moment,
// whatever boost or throttling sets it to. The empty asm says that x may
// have changed, so that the compiler can neither fold the additions nor
// drop them. The best of five readings of about 30 ms each.
double clock_ghz() {
    constexpr long rounds = 12'500'000, chain = 8;
    double best = 0;
    for (int reading = 0; reading < 5; ++reading) {
        std::uint64_t x = 0;
        const auto start = std::chrono::steady_clock::now();
        for (long k = 0; k < rounds; ++k) {
#pragma GCC unroll 8
            for (long a = 0; a < chain; ++a) {
                x += 1;
                asm("" : "+r"(x));
            }
        }
        const std::chrono::duration<double> s = std::chrono::steady_clock::now() - start;
        if (x != static_cast<std::uint64_t>(rounds * chain))
            die("the clock's chain of additions went wrong");
        best = std::max(best, static_cast<double>(rounds * chain) / s.count() / 1e9);
    }
    return best;
}

// The CPUs this process may run on, which the programs it starts inherit:
// as --cpu or a taskset before it left them.
std::string affinity() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return "CPUs allowed not known";
    const int allowed = CPU_COUNT(&set);
    if (allowed >= sysconf(_SC_NPROCESSORS_ONLN))
        return "not pinned";
    std::string cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            cpus += (cpus.empty() ? "" : ",") + std::to_string(cpu);
    return (allowed == 1 ? "pinned to CPU " : "pinned to CPUs ") + cpus;
}

std::string machine(const std::string& programs, double ghz) {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line, model = "unknown";
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    utsname host{};
    uname(&host);
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    char clock[96];
    std::snprintf(clock, sizeof clock, "%.2f GHz, a chain of dependent additions at the start",
                  ghz);
    return std::string("date: ") + date + "\ncpu: " + model + ", " +
           std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " online, " + affinity() +
           "\nkernel: " + host.sysname + " " + host.release + " " + host.version + " " +
           host.machine + "\ncompiler: " + build_compiler + "\nprogram flags: " +
           (programs.empty() ? program_flags
                             : "not known (programs from " + programs +
                                   "); the build's own, timed beside them: " + program_flags) +
           "\nreference flags: " + reference_flags + "\nclock: " + clock + "\n";
}
