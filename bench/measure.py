#!/usr/bin/env python3
"""Start-up, window-opening, picture-decoding and zoom-step figures of the program,
beside a bare Qt window with nine buttons. Run through bench/run.sh."""
import os
import statistics
import subprocess
import sys
import time

build = sys.argv[1]
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 40
minimal = [f"{build}/bench/bench_minimal_qt"]
program = [f"{build}/bench/bench_startup_probe"]


def start(command):
    """Milliseconds from exec to the first paint, and peak memory in MB."""
    before = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    output = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"{command[0]} failed: {status}")
    painted = int(output.split()[1])
    return (painted - before) / 1e6, usage.ru_maxrss / 1024


def openings():
    """Milliseconds from a main-window button press to its window's first paint."""
    child = subprocess.Popen(program + ["open"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    output = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"{program[0]} open failed: {status}")
    figures = {"peak": usage.ru_maxrss / 1024}
    for line in output.splitlines():
        words = line.split()
        if words[0] == "open":
            figures[(int(words[1]), words[2])] = int(words[3]) / 1e6
    return figures


# Alternate the two programs so that both meet the same machine state.
start(minimal), start(program)
bare, ours = [], []
for _ in range(runs):
    bare.append(start(minimal))
    ours.append(start(program))
bare_ms = statistics.median(t for t, _ in bare)
ours_ms = statistics.median(t for t, _ in ours)
bare_mb = statistics.median(m for _, m in bare)
ours_mb = statistics.median(m for _, m in ours)
print(f"## Start-up, exec to the main window's first paint (median of {runs} runs each)\n")
print("| program | first paint | peak memory |")
print("|---|---|---|")
print(f"| bare Qt window, nine buttons | {bare_ms:.1f} ms | {bare_mb:.1f} MB |")
print(f"| Математика | {ours_ms:.1f} ms | {ours_mb:.1f} MB |")
print(f"| ratio / difference | {ours_ms / bare_ms:.2f} | {ours_mb - bare_mb:+.1f} MB |\n")

rounds = [openings() for _ in range(7)]
names = ["Алгебра", "Геометрия", "Тригонометрия", "Стереометрия", "Биноми", "Тест Алгебра", "Тест геометрия", "Оценки"]
print("## Opening a window, button press to its first paint (median of 7 runs)\n")
print("| button | first opening | later opening |")
print("|---|---|---|")
for number, name in enumerate(names, 1):
    first = statistics.median(r[(number, "first")] for r in rounds)
    later = statistics.median(r[(number, "later")] for r in rounds)
    print(f"| {name} | {first:.1f} ms | {later:.1f} ms |")
print(f"\nPeak memory once every window has been built, decoded and opened: "
      f"{statistics.median(r['peak'] for r in rounds):.1f} MB.\n")

decode = subprocess.run([f"{build}/bench/bench_decode_pictures"], capture_output=True, text=True, check=True)
words = decode.stdout.split()
figures = dict(zip(words[1::2], words[2::2]))
print("## Decoding every picture\n")
print(f"{figures['pictures']} pictures, {int(figures['pixels']):,} pixels: {figures['first_ms']} ms the first time, "
      f"{figures['median_ms']} ms median of 20 more; {int(figures['allocated_bytes']):,} bytes allocated "
      f"in {figures['allocations']} allocations.")


def zoom_steps():
    """Milliseconds from a zoom key to the window's first paint, by window."""
    output = subprocess.run([f"{build}/bench/bench_zoom_step"], capture_output=True, text=True, check=True).stdout
    steps = {}
    for line in output.splitlines():
        _, window, _, nanoseconds = line.split()
        steps.setdefault(window, []).append(int(nanoseconds) / 1e6)
    return steps


zoomed = [zoom_steps() for _ in range(5)]
print("\n## A zoom step, Ctrl+Plus or Ctrl+Minus to the window's first paint (5 runs of 12 steps each)\n")
print("| window | median | slowest |")
print("|---|---|---|")
for number, name in enumerate(names, 2):
    times = [t for run in zoomed for t in run[f"Form{number}"]]
    print(f"| {name} | {statistics.median(times):.1f} ms | {max(times):.1f} ms |")
