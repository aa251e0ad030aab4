// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The report: the table on standard output, bench.csv, and the plots.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "bench.h"
#include "paths.h"

namespace {

// The median time of a run in cycles of the clock reading, over the steps
// of the scan; 0 where the point counts no steps.
double cycles_per_step(const Point& p, const std::vector<double>& ms, double ghz) {
    return p.steps == 0 ? 0 : spread(ms).median * ghz * 1e6 / static_cast<double>(p.steps);
}

}  // namespace

void print_table_head(const std::string& where, int against) {
    std::printf("%s", where.c_str());
    std::printf("c/step: cycles of the clock per step of the scan, from a run's median time\n\n");
    std::printf("%-20s %-19s %-*s %5s %9s %9s %7s %6s %8s %8s %6s %6s %10s\n", "program",
                "workload", against, "against", "pairs", "ms", "ref ms", "time x", "iqr", "KiB",
                "ref KiB", "mem x", "c/step", "ref c/step");
    std::fflush(stdout);
}

void print_table_rows(const Point& p, const Measurement& m, int against, double ghz) {
    const std::vector<Program>& references = p.references;
    for (std::size_t r = 0; r < references.size() && p.in_table; ++r) {
        const Spread ratio = spread(m.ratios[r]);
        const long kib = peak_kib(p.program, p.input), ref_kib = peak_kib(references[r], p.input);
        std::printf("%-20s %-19s %-*s %5zu %9.3f %9.3f %7.2f %6.2f %8ld %8ld %6.2f",
                    p.program.name.c_str(), label(p).c_str(), against, references[r].name.c_str(),
                    m.ratios[r].size(), spread(m.ms).median, spread(m.ref_ms[r]).median,
                    ratio.median, ratio.q3 - ratio.q1, kib, ref_kib,
                    static_cast<double>(kib) / static_cast<double>(ref_kib));
        if (p.steps != 0)
            std::printf(" %6.2f %10.2f", cycles_per_step(p, m.ms, ghz),
                        cycles_per_step(p, m.ref_ms[r], ghz));
        std::printf("\n");
    }
    // The twin ran right after its first in each half of a round, so their
    // runs pair as the program's and a reference's do.
    if (p.family->last == Last::twin) {
        const std::size_t first = references.size() - p.family->references.size();
        const std::size_t twin = references.size() - 1;
        std::vector<double> ratios;
        for (std::size_t i = 0; i < m.ms.size(); ++i)
            ratios.push_back(m.ref_ms[first][i] / m.ref_ms[twin][i]);
        // Only where the notch of the median (as in runner.cpp) lies past 3 %.
        const Spread s = spread(ratios);
        const double notch = 1.58 * (s.q3 - s.q1) / std::sqrt(static_cast<double>(ratios.size()));
        if (s.median - notch > 1.03 || s.median + notch < 1 / 1.03)
            std::printf(
                "  on %s, %s takes %.2f (iqr %.2f) of the time of %s: where the "
                "compiler put their code costs one of them (bench/CMakeLists.txt)\n",
                label(p).c_str(), references[first].name.c_str(), s.median, s.q3 - s.q1,
                references[twin].name.c_str());
    }
    std::fflush(stdout);
}

namespace {

// The time above the start-up floor pairs each run with the floor's run in
// the same place of the round, which leaves out how the machine's speed
// drifts between points.
void add_csv_row(CsvRows& rows, const Point& p, const Program& program,
                 const std::vector<double>& ms, const std::vector<double>* floor_ms, double ghz) {
    const Spread s = spread(ms);
    char above[32] = "";
    if (floor_ms != nullptr) {
        std::vector<double> differences;
        for (std::size_t i = 0; i < ms.size(); ++i)
            differences.push_back(ms[i] - (*floor_ms)[i]);
        std::snprintf(above, sizeof above, "%.4f", spread(differences).median);
    }
    char cycles[32] = "";
    if (p.steps != 0)
        std::snprintf(cycles, sizeof cycles, "%.3f", cycles_per_step(p, ms, ghz));
    char row[256];
    std::snprintf(row, sizeof row, "%s,%s,%s,%lld,%zu,%.4f,%.4f,%.4f,%ld,%s,%s\n",
                  p.family->name.c_str(), program.name.c_str(), p.workload.c_str(), p.size,
                  ms.size(), s.median, s.q1, s.q3, peak_kib(program, p.input), above, cycles);
    rows.try_emplace({p.family->name, program.name, p.workload, p.size}, row);
}

}  // namespace

void add_csv_rows(CsvRows& rows, const Point& p, const Measurement& m, double ghz) {
    const std::vector<Program>& references = p.references;
    const std::vector<double>* floor_ms =
        p.family->last == Last::floor ? &m.ref_ms.back() : nullptr;
    add_csv_row(rows, p, p.program, m.ms, floor_ms, ghz);
    for (std::size_t r = 0; r < references.size(); ++r)
        add_csv_row(rows, p, references[r], m.ref_ms[r], floor_ms, ghz);
}

namespace {

void write_file(const std::string& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    file.close();
    if (!file)
        die("cannot write " + path);
}

}  // namespace

void write_files(const std::string& dir, const CsvRows& rows, const std::string& where) {
    std::string csv =
        "family,program,workload,size,runs,median_ms,q1_ms,q3_ms,peak_kib,"
        "above_start_ms,cycles_per_step\n";
    for (const auto& row : rows)
        csv += row.second;
    write_file(dir + "/bench.csv", csv);
    write_file(dir + "/machine.txt", where);
}

namespace {

// The names of a family's lines in its plot, one argument: its programs in
// the order they ran, then its own references (not the build's programs
// that --programs adds, nor a twin), the start-up floor last.
std::string plot_names(const std::vector<Point>& points, const std::string& family) {
    std::vector<std::string> names;
    const Family* f = nullptr;
    for (const Point& p : points)
        if (p.family->name == family &&
            std::find(names.begin(), names.end(), p.program.name) == names.end()) {
            f = p.family;
            names.push_back(p.program.name);
        }
    for (std::size_t r = 0; f != nullptr && r < f->references.size(); ++r)
        if (f->last != Last::twin || r + 1 < f->references.size())
            names.push_back(f->references[r].name);
    std::string words;
    for (const std::string& name : names)
        words += (words.empty() ? "" : " ") + name;
    return words;
}

}  // namespace

// gnuplot draws the plots; without it the table and the figures stand. The
// folder and the names go to the script as arguments, never into
// gnuplot's commands.
void draw_plots(const std::string& out, const std::vector<Point>& points) {
    const std::string smooth = plot_names(points, "smooth"),
                      scan = plot_names(points, "zero_triples"),
                      arrangement = plot_names(points, "back_or_front");
    char* const gnuplot_argv[] = {
        const_cast<char*>("gnuplot"),           const_cast<char*>("-c"),
        const_cast<char*>(plot_script),         const_cast<char*>(out.c_str()),
        const_cast<char*>(smooth.c_str()),      const_cast<char*>(scan.c_str()),
        const_cast<char*>(arrangement.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "gnuplot", nullptr, nullptr, gnuplot_argv, environ) != 0) {
        std::printf("no plots: gnuplot is missing (it comes in the package gnuplot-nox)\n");
        return;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die(std::string("gnuplot failed on ") + plot_script);
    std::printf("plots in %s: smooth.svg, zero_triples.svg, back_or_front.svg\n", out.c_str());
}
