# Draws the benchmark's figures from bench.csv as SVG files beside it:
#   gnuplot -e "dir='DIR'" plots.gp
# Columns: 1 family, 2 program, 3 workload, 4 size, 5 runs, 6 median ms,
# 7 first quartile ms, 8 third quartile ms, 9 peak KiB, 10 median ms above
# the start-up floor's run beside it.
set datafile separator ","
csv = dir."/bench.csv"
is(family, program, workload) = strcol(1) eq family && strcol(2) eq program && strcol(3) eq workload
set terminal svg size 720,480 dynamic font "sans,12" background "white" noenhanced
set grid
set key top left
set fit quiet nolog

set output dir."/smooth.svg"
set terminal svg size 960,420 dynamic font "sans,12" background "white" noenhanced
set multiplot layout 1,2 title "Smooth-number programs against n"
set xlabel "n"
set yrange [0:*]
set title "time of a run"
set ylabel "ms (median; bars: quartiles)"
plot for [p in "smooth_queue smooth_deque smooth_cursors plain_merge one_number"] \
    csv using (is("smooth", p, "n") && $4 <= 12690 ? $4 : NaN):6:7:8 \
    with yerrorlines title p
set title "time above the start-up floor's run beside it"
set ylabel "ms (median)"
set yrange [*:*]
plot for [p in "smooth_queue smooth_deque smooth_cursors plain_merge"] \
    csv using (is("smooth", p, "n") && $4 <= 12690 ? $4 : NaN):10 with linespoints title p
unset multiplot
set terminal svg size 720,480 dynamic font "sans,12" background "white" noenhanced

set output dir."/zero_triples.svg"
set title "zero_triples: time of a run against the number of distinct values"
set xlabel "values"
a = 1e-6
quadratic(x) = a * x**2
fit quadratic(x) csv using (is("zero_triples", "zero_triples", "distinct") ? $4 : NaN):6 via a
set pointsize 1.5
plot for [p in "zero_triples plain_scan"] \
    csv using (is("zero_triples", p, "distinct") ? $4 : NaN):6:7:8 with yerrorbars title p, \
    quadratic(x) with lines dashtype 2 title sprintf("%.3g ms · values²", a)

set terminal svg size 960,420 dynamic font "sans,12" background "white" noenhanced
set output dir."/back_or_front.svg"
set multiplot layout 1,2 title "Back-or-front programs against the number of values"
set logscale xy
set format x "%.0s%c"
set yrange [*:*]
set title "time of a run"
set ylabel "ms (median; bars: quartiles)"
plot for [p in "back_or_front back_or_front_extra read_print"] \
    csv using (is("back_or_front", p, "values") ? $4 : NaN):6:7:8 with yerrorlines title p
set title "peak memory"
set ylabel "KiB"
plot for [p in "back_or_front back_or_front_extra read_print"] \
    csv using (is("back_or_front", p, "values") ? $4 : NaN):9 with linespoints title p
unset multiplot
