#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up benchmark of Karvel's main window against an empty Qt window and one of 80 controls.

Runs the start-up probes (bench/startup/) under Xvfb, interleaving Karvel's main window, an
empty QWidget window of the same size and a window of that size with 80 plain controls that show
text (40 QLabels, 40 QLineEdits), both started the same way from programs that link nothing but
Qt Widgets, and prints for each the median time from launching the process to the window
being mapped and to its first full paint, the median CPU time of the whole process (user and
system, from start to exit: what start-up costs in work, which waiting for the processor on a
busy machine does not lengthen), the median peak resident memory, and the medians of the
per-pair ratios of Karvel's to each. The empty window is the floor of any Qt program; the
window of 80 controls also pays the first use of fonts and text, as any window with text does,
and is about Karvel's size at start. With --libraries it also lists the shared objects each process has mapped
when its window is painted, and those only Karvel maps.

    bench/startup.py [--runs 15] [--build build/dev] [--libraries] [--installed /usr/bin/karvel]
                     [--against build/perf-before]

With --installed it also starts the installed program itself a few times, waits for its window
with xwininfo (so its time to map is known only to within the polling step), and lists the
shared objects it has mapped then, to check that the probe loads exactly what the program does.

With --against it also starts the Karvel probe of another build folder, interleaved with the
others, prints its figures beside the two floors as well, and the medians of its times and of the
per-pair ratios of this build's to its: the cost of a change at start-up, with the same machine
load on both sides.

Needs xvfb (scripts/deps.sh installs it). Uses an existing DISPLAY when --display is given.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time


def run_probe(probe, kind, env, extra=()):
    launch = time.monotonic_ns()
    process = subprocess.Popen([probe, str(launch), *extra], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(process.pid, 0)
    output = process.stdout.read().decode()
    if status != 0:
        sys.exit(f"{kind} probe failed with status {status}")
    values = dict(line.split(" ", 1) for line in output.splitlines() if " " in line)
    libraries = [line.split(" ", 1)[1] for line in output.splitlines()
                 if line.startswith("library ")]
    cpu_ms = (usage.ru_utime + usage.ru_stime) * 1000
    return (float(values["mapped_ms"]), float(values["painted_ms"]), usage.ru_maxrss, libraries,
            cpu_ms)


def window_shown(env):
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          env=env).stdout
    return '"Karvel"' in tree


def run_installed(program, env):
    """Time to a mapped window named Karvel (polled) and the shared objects mapped then."""
    launch = time.monotonic()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=env)
    try:
        while not window_shown(env):
            if process.poll() is not None or time.monotonic() - launch > 20:
                sys.exit(f"{program} showed no window")
            time.sleep(0.005)
        mapped = (time.monotonic() - launch) * 1000
        with open(f"/proc/{process.pid}/maps") as maps:
            libraries = sorted({line.split()[-1] for line in maps
                                if ".so" in line and line.split()[-1].startswith("/")})
    finally:
        process.terminate()
        process.wait()
    return mapped, libraries


def start_xvfb():
    display = ":97"
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{display[1:]}"):
            return server, display
        time.sleep(0.05)
    server.kill()
    sys.exit("Xvfb did not start")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--build", default="build/dev", help="the build folder of the probes")
    parser.add_argument("--display", help="use this X display instead of starting Xvfb")
    parser.add_argument("--libraries", action="store_true",
                        help="list the shared objects each window's process maps")
    parser.add_argument("--installed", help="the installed program, to compare with the probe")
    parser.add_argument("--against", help="another build folder whose Karvel probe to compare")
    args = parser.parse_args()
    probes = {kind: os.path.join(args.build, "bench", "startup", f"{kind}_startup_probe")
              for kind in ("karvel", "empty", "widgets")}
    if args.against:
        probes["against"] = os.path.join(args.against, "bench", "startup", "karvel_startup_probe")
    for probe in probes.values():
        if not os.access(probe, os.X_OK):
            sys.exit(f"no probe at {probe}: build the dev preset first")

    server = None
    display = args.display
    if display is None:
        if shutil.which("Xvfb") is None:
            sys.exit("Xvfb is missing: run scripts/deps.sh")
        server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    try:
        mapped = {}
        for kind in probes:  # warms the file cache, unmeasured
            mapped[kind] = run_probe(probes[kind], kind, env, ("--libraries",))[3]
        results = {kind: [] for kind in probes}
        for run in range(args.runs):
            order = list(probes) if run % 2 == 0 else list(reversed(list(probes)))
            for kind in order:
                results[kind].append(run_probe(probes[kind], kind, env))
        installed = [run_installed(args.installed, env) for _ in range(5)] if args.installed else []
    finally:
        if server is not None:
            server.terminate()
            server.wait()

    # Each row's name and its place in what run_probe returns.
    rows = (("mapped (ms)", 0), ("first paint (ms)", 1), ("CPU time (ms)", 4),
            ("peak RSS (KiB)", 2))
    print(f"{args.runs} interleaved runs under {'Xvfb' if server else display}")
    # This build's probe, and the other build's with --against, each beside both floors.
    for build in ("karvel", "against") if args.against else ("karvel",):
        if build == "against":
            print(f"{args.against}:")
        print(f"{'':18}{'Karvel':>12}{'empty':>12}{'ratio':>10}{'80 controls':>14}{'ratio':>10}")
        for name, i in rows:
            karvel = [r[i] for r in results[build]]
            line = f"{name:18}{statistics.median(karvel):12.2f}"
            for kind, width in (("empty", 12), ("widgets", 14)):
                other = [r[i] for r in results[kind]]
                ratios = [k / o for k, o in zip(karvel, other)]
                line += f"{statistics.median(other):{width}.2f}{statistics.median(ratios):10.3f}"
            print(line)
    if args.against:
        print(f"this build against {args.against}:")
        for name, i in rows[:3]:
            this = [r[i] for r in results["karvel"]]
            other = [r[i] for r in results["against"]]
            ratios = [t / o for t, o in zip(this, other)]
            print(f"{name:18}{statistics.median(this):12.2f}{statistics.median(other):12.2f}"
                  f"{statistics.median(ratios):10.3f}")
    print(f"shared objects mapped: Karvel {len(mapped['karvel'])}, empty {len(mapped['empty'])}")
    for library in sorted(set(mapped["karvel"]) - set(mapped["empty"])):
        print(f"  only Karvel: {library}")
    if args.libraries:
        for library in sorted(mapped["karvel"]):
            print(f"  Karvel: {library}")
    if installed:
        program = installed[0][1]
        print(f"installed program: mapped after {statistics.median(m for m, _ in installed):.1f} ms "
              f"(median of {len(installed)}, polled every 5 ms), {len(program)} shared objects")
        # The probe itself is the one object the program does not map, and the reverse.
        probe_only = set(mapped["karvel"]) - set(program)
        program_only = set(program) - set(mapped["karvel"])
        for library in sorted(probe_only):
            print(f"  only the probe: {library}")
        for library in sorted(program_only):
            print(f"  only the program: {library}")


if __name__ == "__main__":
    main()
