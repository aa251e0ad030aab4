// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The ladders: which program runs on which inputs, and against which
// references. A program or a size is added here; a program the build's
// list names and no ladder times stops the benchmark at its start.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <system_error>

#include "bench.h"
#include "paths.h"

std::string label(const Point& p) {
    const std::string size = std::to_string(p.size);
    if (p.workload == "n")
        return "n = " + size;
    if (p.workload == "repeated")
        return size + " in -100..100";
    return size + " " + p.workload;
}

namespace {

// The inputs, from a generator the ladders share.
using Input = std::string (*)(long long size, std::mt19937& rng);

std::string values(long long count, std::mt19937& rng, int low, int high, bool distinct) {
    std::uniform_int_distribution<int> value(low, high);
    std::vector<int> v;
    if (distinct) {
        std::set<int> seen;
        while (seen.size() < static_cast<std::size_t>(count))
            seen.insert(value(rng));
        v.assign(seen.begin(), seen.end());
        std::shuffle(v.begin(), v.end(), rng);
    } else {
        for (long long i = 0; i < count; ++i)
            v.push_back(value(rng));
    }
    std::string text = std::to_string(count);
    for (const int x : v)
        text += " " + std::to_string(x);
    return text + "\n";
}

std::string count_only(long long n, std::mt19937&) { return std::to_string(n) + "\n"; }

// n distinct values from -10n to 10n.
std::string distinct(long long n, std::mt19937& rng) {
    const int range = static_cast<int>(10 * n);
    return values(n, rng, -range, range, true);
}

std::string repeated(long long n, std::mt19937& rng) { return values(n, rng, -100, 100, false); }

std::string any_ints(long long n, std::mt19937& rng) {
    return values(n, rng, -2147483647 - 1, 2147483647, false);
}

// The references of each family, found in the build.
const Family& smooth() {
    static const Family family{"smooth",
                               {built("plain_merge"), built("one_number")},
                               Answer::same_as_first_reference,
                               Last::floor,
                               ""};
    return family;
}

const Family& scan() {
    static const Family family{"zero_triples",
                               {built("plain_scan"), built("plain_scan_twin")},
                               Answer::same_as_first_reference,
                               Last::twin,
                               "scan_steps"};
    return family;
}

const Family& arrangement() {
    static const Family family{
        "back_or_front", {built("read_print")}, Answer::not_compared, Last::other, ""};
    return family;
}

// Programs of one family on inputs of one kind, at the sizes of the full
// run, of the short one (none: the short run leaves the ladder out), and of
// the table; the other sizes fill the plots.
struct Ladder {
    const Family& family;
    std::vector<std::string> programs;
    const char* workload;
    Input input;
    std::vector<long long> sizes, quick_sizes, table_sizes;
};

// In the order they run.
std::vector<Ladder> all_ladders() {
    const std::vector<std::string> smooth_programs{"smooth_queue", "smooth_deque",
                                                   "smooth_cursors"};
    return {
        {smooth(),
         smooth_programs,
         "n",
         count_only,
         {0, 1000, 2000, 4000, 6000, 8000, 10000, 12690, 2147483647},
         {0, 1000, 12690, 2147483647},
         {0, 1000, 12690, 2147483647}},
        {scan(),
         {"zero_triples"},
         "distinct",
         distinct,
         {2500, 5000, 10000, 20000, 40000},
         {2500, 5000, 10000},
         {5000, 10000, 20000, 40000}},
        {scan(), {"zero_triples"}, "repeated", repeated, {20000}, {}, {20000}},
        {arrangement(),
         {"back_or_front", "back_or_front_extra"},
         "values",
         any_ints,
         {10000, 100000, 1000000, 10000000},
         {10000, 100000, 1000000},
         {100000, 1000000, 10000000}},
    };
}

// Every program of the build's list is timed by some ladder.
void check_every_program_has_a_ladder(const std::vector<Ladder>& ladders) {
    for (const char* name : listed_programs) {
        const bool timed = std::any_of(ladders.begin(), ladders.end(), [name](const Ladder& l) {
            return std::find(l.programs.begin(), l.programs.end(), name) != l.programs.end();
        });
        if (!timed)
            die("no ladder times " + std::string(name) +
                ": name it in a ladder of bench/ladders.cpp");
    }
}

// An input is written only when its file is missing or holds other text, in
// full under a name of its own first, so that a run stopped while writing
// leaves no part of one under the name the next run reads.
std::string write_input(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    std::ifstream old(path, std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(old), {}};
    if (old && kept == text)
        return path;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    std::ofstream file(path + ".new", std::ios::binary);
    file << text;
    file.close();
    if (error || !file)
        die("cannot write " + path + ".new");
    std::filesystem::rename(path + ".new", path, error);
    if (error)
        die("cannot rename " + path + ".new: " + error.message());
    return path;
}

// The ELF class, byte order and machine of a program, or nothing for a
// file that is no ELF program (a script, say).
std::string elf_machine(const std::string& path) {
    char head[20] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(head, sizeof head) || std::memcmp(head, "\177ELF", 4) != 0)
        return "";
    return {head[4], head[5], head[18], head[19]};
}

}  // namespace

std::vector<Point> ladders(bool quick, const std::string& programs, const std::string& dir) {
    const std::vector<Ladder> all = all_ladders();
    check_every_program_has_a_ladder(all);
    std::vector<Point> points;
    for (const Ladder& ladder : all) {
        for (const long long n : quick ? ladder.quick_sizes : ladder.sizes) {
            // A seed for each size, so that the short run and the full one
            // share their inputs.
            std::mt19937 rng(static_cast<std::mt19937::result_type>(20261222 + n));
            const std::string input =
                write_input(dir, ladder.workload + ("_" + std::to_string(n)), ladder.input(n, rng));
            const std::string& steps = ladder.family.steps;
            const long long step_count =
                steps.empty() ? 0 : std::stoll(output(built(steps).path, {}, input));
            const auto& table = ladder.table_sizes;
            const bool in_table = std::find(table.begin(), table.end(), n) != table.end();
            for (const std::string& name : ladder.programs) {
                Point p{&ladder.family, built(name), ladder.workload,          n,
                        input,          in_table,    ladder.family.references, step_count};
                // A program under test from --programs runs beside the
                // build's own, which comes first among the references, so
                // that each run of the one is paired with a run of the other.
                if (!programs.empty()) {
                    p.references.insert(p.references.begin(), {"own " + name, p.program.path});
                    p.program.path = programs + "/" + name;
                    if (access(p.program.path.c_str(), X_OK) != 0)
                        die(p.program.path + ": " + std::strerror(errno));
                    // Ratios against references made for another machine
                    // would say nothing of either build.
                    const std::string machine = elf_machine(p.program.path);
                    if (!machine.empty() && machine != elf_machine(p.references[0].path))
                        die(p.program.path +
                            " is built for another machine than the references; time it with "
                            "a benchmark built for that machine");
                }
                points.push_back(p);
            }
        }
    }
    return points;
}
