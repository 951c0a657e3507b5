#!/usr/bin/env python3
"""Where the fish's wish bubbles are seen: a headless run of the home with a full tank.

Drives `coralcove --headless --virtual-clock --automation` (fixed seed and clock), opens the
home with one fish of each of twelve kinds, and once a second for MINUTES minutes of play reads
every fish's body and wish bubble. Of the bubbles showing whose fish's body is on the window it
counts those lying fully inside the window and those hidden: overlapping a hub button or label
drawn above them. Which hub parts are above the bubbles is read from the sorting the layouts
give (the "BtnContainer" canvas's order against the bubble's), so the same script measures the
home before and after a change.

usage: measure_bubbles.py BINARY [MINUTES] [SEED]
"""
import json
import subprocess
import sys
import tempfile

KINDS = 12


def main():
    binary = sys.argv[1]
    minutes = float(sys.argv[2]) if len(sys.argv) > 2 else 10
    seed = sys.argv[3] if len(sys.argv) > 3 else "7"
    data = tempfile.mkdtemp(prefix="bubbles")
    proc = subprocess.Popen(
        [binary, "--headless", "--virtual-clock", "--automation", "--data-dir", data,
         "--seed", seed, "--clock", "2027/01/03 10:00:00"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(**cmd):
        proc.stdin.write(json.dumps(cmd) + "\n")
        proc.stdin.flush()
        return json.loads(proc.stdout.readline())

    ask(cmd="wait", seconds=2)
    ask(cmd="setprefs", key="isShowFirstTip", int=1)
    for k in range(1, KINDS + 1):
        ask(cmd="setprefs", key=f"fish{k}", int=1)
    ask(cmd="load", scene="main")
    ask(cmd="wait", seconds=8)
    assert ask(cmd="scene")["scene"] == "main"

    # The hub parts drawn above the bubbles: every shown element of the button container when
    # it sorts above them, and the gold counter, which always does.
    container = ask(cmd="tree", path="Canvas/UI/BtnContainer", depth=2)["tree"][0]
    covers = []

    def rects(node, path):
        for child in node.get("children", []):
            p = path + "/" + child["name"]
            if child.get("active") and child.get("rect") and child["name"] not in ("tip", "glow"):
                covers.append(child["rect"])
            rects(child, p)

    ui = open_sorting()
    if ui["container_above"]:
        rects(container, "Canvas/UI/BtnContainer")
    gold = ask(cmd="find", path="Canvas/UI/Common/gold")
    covers.append(gold["rect"])

    def overlap(a, b):
        return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]

    def inside(a):
        return a[0] >= 0 and a[1] >= 0 and a[0] + a[2] <= 768 and a[1] + a[3] <= 1024

    seen = full = hidden = 0
    for _ in range(int(minutes * 60)):
        ask(cmd="wait", seconds=1)
        for k in range(1, KINDS + 1):
            base = f"Game/BG/allfish/fish{k}"
            bubble = ask(cmd="find", path=base + "/demand")
            if not bubble.get("ok") or not bubble.get("active"):
                continue
            body = ask(cmd="find", path=base + "/fish")
            b = body["rect"]
            if not overlap(b, [0, 0, 768, 1024]):
                continue
            r = bubble["rect"]
            seen += 1
            full += inside(r)
            hidden += any(overlap(r, c) for c in covers)
    ask(cmd="quit")
    print(f"bubbles of fish on screen: {seen}; fully inside the window: {full} "
          f"({100.0 * full / max(seen, 1):.0f} %); behind a hub button or label: {hidden}")


def open_sorting():
    # The button container sorts above the bubbles unless the layout gives it its own canvas
    # below them.
    try:
        ui = json.load(open_layout("assets/layouts/main/UI.json"))
        game = json.load(open_layout("assets/layouts/main/Game.json"))
    except OSError:
        return {"container_above": True}
    order = 100
    for c in ui["children"][0]["components"]:
        if c["type"] == "Canvas" and c.get("overrideSorting"):
            order = c.get("sortingOrder", 0)
    bubble = 47
    for prefab in game["children"][0]["children"]:
        if prefab["name"] == "fish":
            for child in prefab["children"]:
                if child["name"] == "demand":
                    bubble = child["components"][0]["sortingOrder"]
    return {"container_above": order >= bubble}


def open_layout(path):
    import io, os
    root = os.environ.get("LAYOUT_ROOT", ".")
    text = open(os.path.join(root, path)).read()
    return io.StringIO("\n".join(l for l in text.split("\n") if not l.lstrip().startswith("//")))


if __name__ == "__main__":
    main()
