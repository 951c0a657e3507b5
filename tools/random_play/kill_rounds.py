#!/usr/bin/env python3
"""Kill rounds: the saved game against a hard kill at a random moment.

Each round starts the real program (headless, virtual clock, automation) on the same data
folder, writes numbered values through the automation protocol's "setprefs" as fast as the
program answers, and sends SIGKILL after a random delay. Between rounds the store is opened
as the game opens it (SQLite) and checked:
  - "PRAGMA integrity_check" answers ok;
  - every write the program acknowledged is there: for each key, the stored value is the
    last acknowledged one or a later one that was sent but not yet answered when it died;
  - the program's own first answer of the next round reads the same value back.

    tools/random_play/kill_rounds.py --program build/dev/app/coralcove --rounds 300

Outside CI: it takes minutes. It prints one line of figures at the end and exits non-zero on
the first lost write or damaged store, leaving the data folder for a look.
"""
import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

KEYS = 64  # the writes cycle over this many keys, so the store stays small


class Writer:
    """One program run, written to from a thread until it is killed."""

    def __init__(self, program, data, seed):
        self.proc = subprocess.Popen(
            [program, "--headless", "--virtual-clock", "--automation", "--data-dir", data,
             "--seed", str(seed), "--clock", "2026/03/01 09:00:00", "--lang", "English",
             "--service-url", "https://127.0.0.1:9"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.acked = {}   # key -> the last acknowledged value
        self.sent = {}    # key -> values sent after the last acknowledged one
        self.acks = 0

    def ask(self, command):
        self.proc.stdin.write((json.dumps(command) + "\n").encode())
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        return json.loads(line) if line else None

    def write_until_killed(self, round_number, first_sequence):
        sequence = first_sequence
        try:
            while True:
                key = "killround_%d" % (sequence % KEYS)
                value = "%d:%d" % (round_number, sequence)
                self.sent.setdefault(key, []).append(value)
                answer = self.ask({"cmd": "setprefs", "key": key, "string": value})
                if not answer or not answer.get("ok"):
                    return
                self.acked[key] = value
                self.sent[key] = []
                self.acks += 1
                sequence += 1
        except (BrokenPipeError, OSError, ValueError):
            return


def stored_values(path):
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    try:
        integrity = db.execute("PRAGMA integrity_check").fetchone()[0]
        rows = dict(db.execute("SELECT key, value FROM prefs WHERE key LIKE 'killround_%'"))
    finally:
        db.close()
    return integrity, rows


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--program", default="build/dev/app/coralcove")
    p.add_argument("--rounds", type=int, default=300)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--longest", type=float, default=1.5, help="longest time before the kill, s")
    args = p.parse_args()

    rng = random.Random(args.seed)
    data = tempfile.mkdtemp(prefix="coralcove-kill-")
    store = os.path.join(data, "prefs.db")
    expected = {}  # key -> the set of values the store may hold after the last round
    acks = 0
    sequence = 0
    started = time.time()
    for round_number in range(1, args.rounds + 1):
        writer = Writer(args.program, data, args.seed + round_number)
        # The first answer is the program's own read of a value kept by an earlier round.
        if expected:
            key = sorted(expected)[round_number % len(expected)]
            answer = writer.ask({"cmd": "prefs", "key": key})
            if not answer or answer.get("value") not in expected[key]:
                print("round %d: the program read %r for %s, expected one of %s (data in %s)"
                      % (round_number, answer, key, sorted(expected[key]), data))
                return 1
        thread = threading.Thread(target=writer.write_until_killed, args=(round_number, sequence))
        thread.start()
        time.sleep(rng.uniform(0.05, args.longest))
        writer.proc.send_signal(signal.SIGKILL)
        writer.proc.wait()
        thread.join()
        acks += writer.acks
        sequence += writer.acks + sum(len(v) for v in writer.sent.values())

        for key, value in writer.acked.items():
            expected[key] = {value, *writer.sent.get(key, [])}
        for key, values in writer.sent.items():
            if values and key not in writer.acked:
                expected[key] = set(expected.get(key, {None})) | set(values)
        if not os.path.exists(store):
            if expected:
                print("round %d: no store after %d acknowledged writes (data in %s)" % (round_number, acks, data))
                return 1
            continue
        integrity, rows = stored_values(store)
        if integrity != "ok":
            print("round %d: integrity check says %r (data in %s)" % (round_number, integrity, data))
            return 1
        for key, values in expected.items():
            if rows.get(key) not in values:
                print("round %d: %s holds %r, expected one of %s (data in %s)"
                      % (round_number, key, rows.get(key), sorted(values), data))
                return 1
        expected = {key: {rows[key]} for key in expected}

    print("kill rounds: %d rounds, %d acknowledged writes, 0 lost, integrity ok %d of %d, %.0f s"
          % (args.rounds, acks, args.rounds, args.rounds, time.time() - started))
    subprocess.run(["rm", "-rf", data])
    return 0


if __name__ == "__main__":
    sys.exit(main())
