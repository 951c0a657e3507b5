#!/usr/bin/env python3
"""Random play: many drivers, each a run of the real program (headless, virtual clock)
fed random actions through the automation protocol: taps on active nodes and at random
points, drags, waits, clock jumps, advert modes, permission answers and relaunches on
the same data folder. A driver fails on a crash (a signal, a sanitizer report), an
error line in the log, an answer that is not one, or a leak report at exit.

    tools/random_play/random_play.py --program build/asan/app/coralcove --actions 10000

Outside CI: it takes minutes. Each driver's seed is --seed + its number, so a failure
is replayed by running that driver alone (--drivers 1 --seed N); its log is kept.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

WINDOW = (768, 1024)
ADVERT_MODES = ["grant", "fail", "close", "silent"]
PERMISSIONS = ["grant", "deny", "silent"]
# Log lines that are errors of the machine, not of the game: the maker's service is
# not reachable from here, by design of the run (a loopback port nothing listens on).
EXPECTED_ERRORS = ()


class Run:
    """One program on a data folder, spoken to line by line."""

    def __init__(self, program, data, seed, log):
        self.log = open(log, "ab")
        env = dict(os.environ)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        env.setdefault("LSAN_OPTIONS", "suppressions=" + os.path.join(
            os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "sanitizers", "lsan.supp"))
        self.proc = subprocess.Popen(
            [program, "--headless", "--virtual-clock", "--automation", "--data-dir", data,
             "--seed", str(seed), "--clock", "2026/03/01 09:00:00", "--lang", "English",
             "--service-url", "https://127.0.0.1:9"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, env=env)

    def ask(self, command):
        self.proc.stdin.write((json.dumps(command) + "\n").encode())
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("no answer to %s (the program ended: %s)" % (command, self.proc.poll()))
        answer = json.loads(line)
        if not isinstance(answer, dict) or "ok" not in answer:
            raise RuntimeError("not an answer: %r" % line)
        return answer

    def ended_by_game(self):
        self.log.flush()
        with open(self.log.name, "rb") as f:
            f.seek(0, os.SEEK_END)
            f.seek(max(0, f.tell() - 4096))
            return b"quitGame: preferences saved, quitting" in f.read()

    def quit(self):
        try:
            self.ask({"cmd": "quit"})
        finally:
            self.proc.stdin.close()
            status = self.proc.wait(timeout=120)
            self.log.close()
        return status


def active_points(tree, out):
    """Window centres of the active nodes that show something."""
    for node in tree:
        if not node.get("active"):
            continue
        rect = node.get("rect")
        if rect and rect[2] > 0 and rect[3] > 0:
            x, y = rect[0] + rect[2] / 2, rect[1] + rect[3] / 2
            if 0 <= x < WINDOW[0] and 0 <= y < WINDOW[1]:
                out.append((x, y))
        active_points(node.get("children", []), out)


def errors_in(answer):
    return [l["text"] for l in answer.get("logs", [])
            if l.get("level") == "error" and not any(e in l["text"] for e in EXPECTED_ERRORS)]


def drive(program, number, seed, actions, keep):
    rng = random.Random(seed)
    folder = tempfile.mkdtemp(prefix="coralcove-random-%d-" % number)
    data, log = os.path.join(folder, "data"), os.path.join(folder, "stderr.txt")
    counts = {}
    scenes = {}  # looks at the screen by the scene then on it
    problems = []
    run = Run(program, data, seed, log)
    points = []
    try:
        for step in range(actions):
            if step % 25 == 0:  # a fresh look at what is on screen
                points = []
                active_points(run.ask({"cmd": "tree"})["tree"], points)
                scene = run.ask({"cmd": "scene"}).get("scene", "?")
                scenes[scene] = scenes.get(scene, 0) + 1
            roll = rng.random()
            if roll < 0.45 and points:
                kind = "tap"
                x, y = rng.choice(points)
                command = {"cmd": "tap", "x": x, "y": y}
            elif roll < 0.55:
                kind = "tap-anywhere"
                command = {"cmd": "tap", "x": rng.uniform(0, WINDOW[0] - 1), "y": rng.uniform(0, WINDOW[1] - 1)}
            elif roll < 0.68:
                kind = "drag"
                a = rng.choice(points) if points and rng.random() < 0.7 else (rng.uniform(0, 767), rng.uniform(0, 1023))
                b = (rng.uniform(0, 767), rng.uniform(0, 1023))
                command = {"cmd": "drag", "from": list(a), "to": list(b), "seconds": rng.choice([0.1, 0.3, 0.6])}
            elif roll < 0.85:
                kind = "wait"
                command = {"cmd": "wait", "seconds": rng.choice([0.1, 0.5, 1, 3, 8])}
            elif roll < 0.90:
                kind = "clock"
                command = {"cmd": "clock", "advance": rng.choice([60, 3600, 86400, -3600, 7 * 86400])}
            elif roll < 0.95:
                kind = "advert"
                command = {"cmd": "advert", "mode": rng.choice(ADVERT_MODES)}
            elif roll < 0.97:
                kind = "permission"
                command = {"cmd": "permission", "answer": rng.choice(PERMISSIONS)}
            elif roll < 0.995:
                kind = "logs"
                command = {"cmd": "logs"}
            else:
                kind = "relaunch"
                command = None
            counts[kind] = counts.get(kind, 0) + 1
            if command is None:
                problems += ["error line: " + e for e in errors_in(run.ask({"cmd": "logs"}))]
                status = run.quit()
                if status != 0:
                    problems.append("exit status %s at a relaunch (step %d)" % (status, step))
                    break
                run = Run(program, data, seed + step, log)
                points = []
                continue
            try:
                answer = run.ask(command)
            except RuntimeError:
                # The game may quit itself (the privacy page's "no"): a clean exit after
                # its quit line is a relaunch, anything else a failure.
                if run.proc.wait(timeout=120) != 0 or not run.ended_by_game():
                    raise
                counts["quit by the game"] = counts.get("quit by the game", 0) + 1
                run.log.close()
                run = Run(program, data, seed + step, log)
                points = []
                continue
            problems += ["error line: " + e for e in errors_in(answer)]
            if not answer["ok"] and kind not in ("tap", "drag", "tap-anywhere"):
                problems.append("%s answered %s" % (command, answer))
            if problems:
                problems.append("at step %d (%s)" % (step, kind))
                break
        else:
            problems += ["error line: " + e for e in errors_in(run.ask({"cmd": "logs"}))]
            status = run.quit()
            if status != 0:
                problems.append("exit status %s at the end" % status)
    except Exception as e:  # a crash shows as a closed pipe
        problems.append("%s: %s" % (type(e).__name__, e))
        try:
            run.proc.kill()
        except OSError:
            pass
    with open(log, "rb") as f:
        text = f.read().decode(errors="replace")
    for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
        if marker in text:
            problems.append("sanitizer: " + marker)
    if problems or keep:
        problems.append("log: " + log)
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return number, counts, scenes, problems


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--program", default="build/asan/app/coralcove")
    p.add_argument("--actions", type=int, default=10000, help="actions over all drivers")
    p.add_argument("--drivers", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--keep", action="store_true", help="keep every driver's log")
    a = p.parse_args()
    if not os.access(a.program, os.X_OK):
        sys.exit("no program at %s: build it first" % a.program)
    start = time.time()
    share = [a.actions // a.drivers + (1 if i < a.actions % a.drivers else 0) for i in range(a.drivers)]
    with ThreadPoolExecutor(a.drivers) as pool:
        results = list(pool.map(lambda i: drive(a.program, i, a.seed + i, share[i], a.keep), range(a.drivers)))
    totals, seen, failed = {}, {}, 0
    for number, counts, scenes, problems in results:
        for k, v in counts.items():
            totals[k] = totals.get(k, 0) + v
        for k, v in scenes.items():
            seen[k] = seen.get(k, 0) + v
        if problems:
            failed += 1
            print("driver %d (seed %d):\n  %s" % (number, a.seed + number, "\n  ".join(problems)))
    done = sum(v for k, v in totals.items() if k != "quit by the game")
    print("random play: %d actions by %d drivers in %.0f s (%s); scenes seen (looks): %s; %d drivers failed"
          % (done, a.drivers, time.time() - start,
             ", ".join("%s %d" % kv for kv in sorted(totals.items())),
             ", ".join("%s %d" % kv for kv in sorted(seen.items())), failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
