# SPDX-FileCopyrightText: 2026 numtools authors
# SPDX-License-Identifier: MIT

# Draws the benchmark's figures from bench.csv as SVG files beside it:
#   gnuplot -c plots.gp DIR SMOOTH SCAN ARRANGEMENT
# where each of the last three names the lines of one family's plot,
# separated by blanks: its programs, then its references, the start-up
# floor last. The benchmark passes them. The script takes the columns by
# the names in the CSV's header line; doc/performance.md, "Method", says
# what each holds.
set datafile separator ","
set datafile columnheaders
dir = ARG1
csv = dir."/bench.csv"
smooth = ARG2
scans = ARG3
arrangement = ARG4
is(family, program, workload) = strcol("family") eq family && strcol("program") eq program \
    && strcol("workload") eq workload
set grid
set key top left
# Colours that read on white, where gnuplot's own light blue, orange and
# yellow (the third to fifth) fade.
set linetype 1 linecolor "#9400d3"
set linetype 2 linecolor "#009e73"
set linetype 3 linecolor "#0072b2"
set linetype 4 linecolor "#d55e00"
set linetype 5 linecolor "#000000"
set fit quiet nolog

set terminal svg size 960,420 dynamic font "sans,12" background "white" noenhanced
set output dir."/smooth.svg"
set multiplot layout 1,2 title "Smooth-number programs against n"
# The lines rise from the left, above the empty lower right.
set key bottom right
set xlabel "n"
set yrange [0:*]
set title "time of a run"
set ylabel "ms (median; bars: quartiles)"
plot for [p in smooth] \
    csv using (is("smooth", p, "n") && column("size") <= 12690 ? column("size") : NaN) \
        :"median_ms":"q1_ms":"q3_ms" \
    with yerrorlines title p
set title "time above the start-up floor's run beside it"
set ylabel "ms (median)"
set yrange [*:*]
# Every line but the start-up floor's.
plot for [i = 1:words(smooth) - 1] \
    csv using (is("smooth", word(smooth, i), "n") && column("size") <= 12690 ? column("size") : NaN) \
        :"above_start_ms" with linespoints title word(smooth, i)
unset multiplot

set terminal svg size 720,480 dynamic font "sans,12" background "white" noenhanced
set output dir."/zero_triples.svg"
set title word(scans, 1)." and the plain scan against the number of values"
set xlabel "values"
set ylabel "ms (median; bars: quartiles)"
set logscale xy
# The ladder doubles: a tic at each of its sizes.
stats csv using (is("zero_triples", word(scans, 1), "distinct") ? column("size") : NaN) \
    name "sizes" nooutput
set xrange [sizes_min / 1.4 : sizes_max * 1.4]
set xtics sizes_min, 2
set format x "%g"
set key bottom right
a = 1e-6
quadratic(x) = a * x**2
fit quadratic(x) csv using (is("zero_triples", word(scans, 1), "distinct") ? column("size") : NaN) \
    :"median_ms" via a
fitted(x) = x >= sizes_min && x <= sizes_max ? quadratic(x) : NaN
# Each program's points stand a little to its own side of their size, so
# that none hides another; filled marks are distinct values, open ones
# values from -100 to 100. A lone point is drawn with yerrorlines too:
# with yerrorbars, gnuplot 5.4 scales y to the rows filtered out.
aside(i) = 1 + 0.08 * (i - (words(scans) + 1) / 2.0)
filled(i) = word("7 5 9 11 13", i) + 0
hollow(i) = word("6 4 8 10 12", i) + 0
# The short ladder runs no values from -100 to 100; then the key names
# none either.
stats csv using (is("zero_triples", word(scans, 1), "repeated") ? 1 : 0) name "repeated" nooutput
plot for [i = 1:words(scans)] csv \
        using (is("zero_triples", word(scans, i), "distinct") ? column("size") * aside(i) : NaN) \
        :"median_ms":"q1_ms":"q3_ms" \
        with yerrorlines linecolor i pointtype filled(i) pointsize 1.5 \
        title word(scans, i).", distinct values", \
    for [i = 1:(repeated_sum > 0 ? words(scans) : 0)] csv \
        using (is("zero_triples", word(scans, i), "repeated") ? column("size") * aside(i) : NaN) \
        :"median_ms":"q1_ms":"q3_ms" \
        with yerrorlines linecolor i pointtype hollow(i) pointsize 2 \
        title word(scans, i).", values in -100..100", \
    fitted(x) with lines dashtype 2 linecolor "gray40" title sprintf("%.3g ms · values²", a)

set terminal svg size 960,420 dynamic font "sans,12" background "white" noenhanced
set output dir."/back_or_front.svg"
set key top left
set xrange [*:*]
set xtics autofreq
set multiplot layout 1,2 title "Back-or-front programs against the number of values"
set logscale xy
set format x "%.0s%c"
set yrange [*:*]
set title "time of a run"
set ylabel "ms (median; bars: quartiles)"
plot for [p in arrangement] \
    csv using (is("back_or_front", p, "values") ? column("size") : NaN):"median_ms":"q1_ms":"q3_ms" \
        with yerrorlines title p
set title "peak memory"
set ylabel "KiB"
plot for [p in arrangement] \
    csv using (is("back_or_front", p, "values") ? column("size") : NaN):"peak_kib" with linespoints title p
unset multiplot
