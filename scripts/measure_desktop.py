#!/usr/bin/env python3
"""The game against a minimal SDL program (tools/startcheck), side by side under Xvfb.

  measure_desktop.py startup [--runs 10]   first presented frame, alternated runs, medians
  measure_desktop.py idle [--seconds 20]   CPU on the title page, then with the window hidden
  measure_desktop.py memory                resident memory on the title page vs decoded images
                                           plus the minimal program's
  measure_desktop.py sim [--battles 100]   resident memory of the simulator over battles with
                                           screenshots on

--build DIR picks the build folder (default build/). Needs Xvfb and xdotool.
"""
import argparse
import os
import queue
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))
from desktop import start_xvfb  # noqa: E402  (a display number far from other X servers')
TICK = os.sysconf("SC_CLK_TCK")
MADE = []  # temporary folders, removed at the end


class Program:
    """A program under the virtual display whose stdout lines can be awaited."""

    def __init__(self, cmd, display, cwd=None):
        env = dict(os.environ, DISPLAY=display, QUENMIRE_REPORT="1")
        self.started = time.monotonic_ns()
        self.proc = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line.split())

    def await_line(self, key, timeout=60):
        end = time.monotonic() + timeout
        while True:
            left = end - time.monotonic()
            if left <= 0:
                raise TimeoutError(key)
            words = self.lines.get(timeout=left)
            if words and words[0] == key:
                return words

    def cpu_seconds(self):
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK

    def rss_bytes(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) * 1024
        return 0

    def stop(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()


def load():
    """The machine's load, beside each figure: other work on the machine skews them."""
    return "load average %.2f %.2f %.2f" % os.getloadavg()


def run_folder(build):
    """A run folder of its own (the art linked in), so no save lands in the build."""
    folder = tempfile.mkdtemp(prefix="quenmire-measure-")
    MADE.append(folder)
    staged = os.path.join(build, "run")
    for name in os.listdir(staged):
        os.symlink(os.path.join(staged, name), os.path.join(folder, name))
    return folder


def programs(build):
    return ([os.path.join(build, "tools", "startcheck", "quenmire-startcheck")],
            [os.path.join(build, "src", "quenmire")])


def startup(args, display):
    minimal, game = programs(args.build)
    folder = run_folder(args.build)
    times = {"minimal": [], "game": []}
    for _ in range(args.runs):
        for name, cmd in (("minimal", minimal), ("game", game)):
            p = Program(cmd, display, cwd=folder)
            stamp = int(p.await_line("first-frame-ns")[1])
            times[name].append((stamp - p.started) / 1e9)
            p.stop()
            time.sleep(0.3)
    for name, values in times.items():
        print(f"{name:8s} median {statistics.median(values):.3f} s  min {min(values):.3f}  max {max(values):.3f}"
              f"  runs {' '.join(f'{v:.3f}' for v in values)}")
    print(f"ratio game/minimal {statistics.median(times['game']) / statistics.median(times['minimal']):.2f}"
          f"  ({load()})")


def window_of(pid, display):
    env = dict(os.environ, DISPLAY=display)
    for _ in range(50):
        out = subprocess.run(["xdotool", "search", "--pid", str(pid)], env=env, capture_output=True, text=True)
        ids = out.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.1)
    raise RuntimeError("no window")


def cpu_over(progs, seconds):
    before = [p.cpu_seconds() for p in progs]
    time.sleep(seconds)
    return [100.0 * (p.cpu_seconds() - b) / seconds for p, b in zip(progs, before)]


def idle(args, display):
    minimal, game = programs(args.build)
    folder = run_folder(args.build)
    g = Program(game, display, cwd=folder)
    m = Program(minimal + ["--seconds", str(args.seconds * 2 + 30)], display, cwd=folder)
    g.await_line("images-ready")
    m.await_line("first-frame-ns")
    time.sleep(3)
    game_cpu, minimal_cpu = cpu_over([g, m], args.seconds)
    print(f"title page: game {game_cpu:.1f} % of a core, minimal {minimal_cpu:.1f} %,"
          f" ratio {game_cpu / minimal_cpu:.2f} ({args.seconds} s side by side; {load()})")
    env = dict(os.environ, DISPLAY=display)
    window = window_of(g.proc.pid, display)
    # With no window manager nothing iconifies a window; unmapping hides it as minimising does.
    subprocess.run(["xdotool", "windowminimize", window], env=env, capture_output=True)
    subprocess.run(["xdotool", "windowunmap", window], env=env, capture_output=True)
    time.sleep(1)
    (hidden_cpu,) = cpu_over([g], args.seconds / 2)
    print(f"hidden window: game {hidden_cpu:.1f} % of a core ({args.seconds / 2:.0f} s)")
    g.stop()
    m.stop()


def memory(args, display):
    minimal, game = programs(args.build)
    folder = run_folder(args.build)
    g = Program(game, display, cwd=folder)
    ready = g.await_line("images-ready")
    images, decoded = int(ready[1]), int(ready[3])
    time.sleep(3)
    game_rss = g.rss_bytes()
    g.stop()
    m = Program(minimal + ["--seconds", "30"], display, cwd=folder)
    m.await_line("first-frame-ns")
    time.sleep(3)
    base_rss = m.rss_bytes()
    m.stop()
    mb = 1 << 20
    print(f"title page: game {game_rss / mb:.0f} MB; {images} images decoded {decoded / mb:.0f} MB;"
          f" minimal program {base_rss / mb:.0f} MB; ratio {game_rss / (decoded + base_rss):.2f}")


def sim(args, display):
    del display
    folder = run_folder(args.build)
    shots = tempfile.mkdtemp(prefix="quenmire-shots-")
    cmd = [os.path.join(args.build, "tools", "sim", "quenmire-sim"), "--runs", str(args.battles), "--player",
           "greedy", "--shot-every", str(args.shot_every), "--shot-dir", shots, "--run-dir", folder,
           "--max-updates", str(args.max_updates)]
    p = Program(cmd, ":0", cwd=folder)
    samples = []
    while p.proc.poll() is None:
        try:
            samples.append(p.rss_bytes())
        except (FileNotFoundError, ProcessLookupError):
            break
        time.sleep(0.5)
        # Screenshots would fill the disk: only their making matters here.
        for name in os.listdir(shots):
            os.remove(os.path.join(shots, name))
    shutil.rmtree(shots, ignore_errors=True)
    if not samples:
        sys.exit("the simulator did not run")
    mb = 1 << 20
    tenth = max(1, len(samples) // 10)
    print(f"sim {args.battles} battles: RSS first tenth max {max(samples[:tenth]) / mb:.0f} MB,"
          f" middle {samples[len(samples) // 2] / mb:.0f} MB, last tenth max {max(samples[-tenth:]) / mb:.0f} MB,"
          f" overall max {max(samples) / mb:.0f} MB ({len(samples)} samples, exit {p.proc.wait()})")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("what", choices=["startup", "idle", "memory", "sim"])
    parser.add_argument("--build", default=os.path.join(REPO, "build"))
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--battles", type=int, default=100)
    parser.add_argument("--shot-every", type=int, default=60)
    parser.add_argument("--max-updates", type=int, default=20000)
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    xvfb, display = start_xvfb("1280x1024x24")
    try:
        {"startup": startup, "idle": idle, "memory": memory, "sim": sim}[args.what](args, display)
    finally:
        xvfb.terminate()
        xvfb.wait()
        for folder in MADE:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
