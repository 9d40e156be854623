#!/usr/bin/env python3
"""Summarises the random pupil's memory reports (bench/pupil-memory.sh) as Markdown."""
import re
import statistics
import sys

text = sys.stdin.read()
reports = [tuple(int(n) for n in found) for found in re.findall(
    r"memory after (\d+) actions: resident (\d+) kB, heap (\d+) kB", text)]
if not reports:
    sys.exit("no memory reports: is the system one that tells them?")
print("| actions | resident | heap in use |")
print("|---|---|---|")
for actions, resident, heap in reports:
    print(f"| {actions:,} | {resident / 1024:.1f} MB | {heap / 1024:.1f} MB |")


def per_100k(points):
    """Least-squares slope, in MB per 100 000 actions."""
    xs, ys = zip(*points)
    mean_x, mean_y = statistics.fmean(xs), statistics.fmean(ys)
    return 1e5 * sum((x - mean_x) * (y - mean_y) for x, y in points) / sum((x - mean_x) ** 2 for x in xs)


late = [r for r in reports if r[0] >= 30000]
if len(late) >= 2:
    resident = per_100k([(r[0], r[1] / 1024) for r in late])
    heap = per_100k([(r[0], r[2] / 1024) for r in late])
    span = (late[-1][0] - late[0][0]) / 1e5
    print(f"\nTrend from {late[0][0]:,} to {late[-1][0]:,} actions, per 100 000 actions: "
          f"resident {resident:+.2f} MB, heap {heap:+.2f} MB; over the whole span "
          f"{span * resident:+.2f} MB and {span * heap:+.2f} MB.")
    # The least each half of the span holds: a trend follows the states the
    # reports happen to fall in, the floor rises only with what is kept.
    first, second = late[:len(late) // 2], late[len(late) // 2:]
    print(f"Least in the first and second half of that span: resident {min(r[1] for r in first) / 1024:.1f} "
          f"and {min(r[1] for r in second) / 1024:.1f} MB, heap {min(r[2] for r in first) / 1024:.1f} "
          f"and {min(r[2] for r in second) / 1024:.1f} MB.")
    print(f"Range over that span: resident {min(r[1] for r in late) / 1024:.1f} to "
          f"{max(r[1] for r in late) / 1024:.1f} MB, heap {min(r[2] for r in late) / 1024:.1f} to "
          f"{max(r[2] for r in late) / 1024:.1f} MB.")
peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", text)
if peak:
    print(f"Peak resident: {int(peak.group(1)) / 1024:.1f} MB.")
