#!/usr/bin/env python3
"""The game in a real window on a virtual X server (Xvfb), played with real mouse clicks and key
presses (xdotool), its window captured (xwd) at each marked state of a play script and compared
with the headless picture of the same state, drawn at the window's size.

usage: real_window.py ESCAPE PICTURE_DIFF STATES.play CASE

CASE is one of the keys of CASES. Exit 0 when every state matched, 1 when one did not (the
capture is kept as a PNG beside the picture it was compared with, in real_window/CASE/), 77
(skipped) when the X server or a tool it needs is not to be had.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# screen: the virtual display's size; window: --window's size, or full screen when None;
# renderer: SDL_RENDER_DRIVER, or SDL's own choice (OpenGL under Xvfb) when None; resize: the
# size the window is given once it shows, as a player's drag of its frame would.
CASES = {
    "window_opengl": dict(screen=(1600, 1000), window=(1280, 768), renderer="opengl", wm=False),
    "window_software": dict(screen=(1600, 1000), window=(1280, 768), renderer="software", wm=False),
    "full_no_wm": dict(screen=(1920, 1080), window=None, renderer=None, wm=False),
    "full_openbox": dict(screen=(1920, 1080), window=None, renderer=None, wm=True),
    "window_openbox": dict(screen=(1600, 1000), window=(1280, 768), renderer=None, wm=True),
    "resized_openbox": dict(screen=(1600, 1000), window=(1280, 768), renderer=None, wm=True, resize=(1000, 700)),
}
MOST_DIFFERING = 20     # pixels that may differ by more than 2 % in a state
STATE_TIMEOUT = 20.0    # seconds a state may take to show in the window
SEED = "1"


def skip(why):
    print("skipped: " + why)
    sys.exit(77)


def fail(why):
    print("FAILED: " + why)
    sys.exit(1)


def parse(path):
    """The script's steps: (kind, argument, line) for waits, taps, keys and state marks; the
    rest (expectations) is for the headless run only."""
    steps = []
    for line in open(path):
        line = line.strip()
        m = re.match(r"# state (\w+)$", line)
        if m:
            steps.append(("state", m.group(1), line))
            continue
        if not line or line.startswith("#"):
            continue
        word, _, rest = line.partition(" ")
        if word in ("wait", "tap", "key"):
            steps.append((word, rest, line))
        else:
            steps.append(("headless", rest, line))
    return steps


def headless(escape, lines, work, name, size=None, screenshot=None):
    script = os.path.join(work, name + ".play")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    args = [escape, "--headless", "--script", script, "--data-dir", tempfile.mkdtemp(dir=work), "--seed", SEED]
    if size:
        args += ["--window", "%dx%d" % size]
    if screenshot:
        args += ["--screenshot", screenshot]
    run = subprocess.run(args, capture_output=True, text=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    if run.returncode != 0:
        fail("the headless run of %s ended with %d:\n%s%s" % (name, run.returncode, run.stdout, run.stderr))
    return run.stdout


def targets(escape, steps, work):
    """The centre of each tap's target, in stage units, from a headless run that dumps each
    target just before it is tapped."""
    lines = []
    for kind, arg, line in steps:
        if kind == "tap":
            lines.append("dump " + arg)
        if kind != "state":
            lines.append(line)
    out = headless(escape, lines, work, "targets")
    centres = []
    for line in out.splitlines():
        if line.startswith(" "):
            continue  # a child of the object dumped
        m = re.search(r"\((-?[\d.]+),(-?[\d.]+) (-?[\d.]+)x(-?[\d.]+)\)", line)
        if not m:
            fail("no bounds in the dump line: " + line)
        x, y, w, h = map(float, m.groups())
        centres.append((x + w / 2, y + h / 2))
    if len(centres) != sum(1 for s in steps if s[0] == "tap"):
        fail("the dump gave %d targets for the script's taps:\n%s" % (len(centres), out))
    return centres


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


class Display:
    """A virtual X server of its own, on the first free display number."""

    def __init__(self, size):
        if not shutil.which("Xvfb"):
            skip("Xvfb is not installed (Debian package xvfb)")
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % size, "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as f:
            number = f.readline().strip()
        if not number:
            self.server.wait()
            skip("Xvfb could not start a display")
        self.env = dict(os.environ, DISPLAY=":" + number.decode())
        self.env.pop("WAYLAND_DISPLAY", None)
        self.others = []

    def start(self, args, env=None):
        p = subprocess.Popen(args, env=env or self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.others.append(p)
        return p

    def x(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True, timeout=20)

    def close(self):
        for p in self.others + [self.server]:
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()


def window_of(display, game):
    """The id of the game's window once it is mapped."""
    end = time.time() + STATE_TIMEOUT
    while time.time() < end:
        if game.poll() is not None:
            fail("the game ended with %d before its window showed:\n%s" % (game.returncode, game.stdout.read()))
        found = display.x("xdotool", "search", "--onlyvisible", "--name", "^escape$").stdout.split()
        if found:
            return found[0]
        time.sleep(0.2)
    fail("no window named escape showed")


def geometry(display, wid):
    run = display.x("xdotool", "getwindowgeometry", "--shell", wid)
    g = dict(line.split("=", 1) for line in run.stdout.split() if "=" in line)
    if not all(k in g for k in ("X", "Y", "WIDTH", "HEIGHT")):
        fail("no geometry of window %s: %s%s" % (wid, run.stdout, run.stderr))
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def main():
    if len(sys.argv) != 5 or sys.argv[4] not in CASES:
        print(__doc__)
        return 2
    escape, diff, states, name = sys.argv[1:]
    case = CASES[name]
    for tool, package in (("xdotool", "xdotool"), ("xwd", "x11-apps")) + (("openbox", "openbox"),) * case["wm"]:
        if not shutil.which(tool):
            skip("%s is not installed (Debian package %s)" % (tool, package))
    work = os.path.join(os.getcwd(), "real_window", name)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    steps = parse(states)
    centres = targets(escape, steps, work)
    size = case.get("resize") or case["window"] or case["screen"]

    # The headless picture of each state, drawn at the size the window has.
    pictures, done = {}, []
    for kind, arg, line in steps:
        if kind == "state":
            pictures[arg] = os.path.join(work, arg + ".png")
            headless(escape, done, work, arg, size, pictures[arg])
        else:
            done.append(line)
    # The stage's own size, which the dumped centres are in.
    headless(escape, ["wait 0"], work, "stage", None, os.path.join(work, "stage.png"))
    stage = png_size(os.path.join(work, "stage.png"))

    display = Display(case["screen"])
    try:
        if case["wm"]:
            display.start(["openbox"])
            time.sleep(1.5)  # until it manages the screen
        env = dict(display.env, SDL_AUDIODRIVER="dummy")
        if case["renderer"]:
            env["SDL_RENDER_DRIVER"] = case["renderer"]
        args = [escape, "--data-dir", tempfile.mkdtemp(dir=work), "--seed", SEED]
        if case["window"]:
            args += ["--window", "%dx%d" % case["window"]]
        game = display.start(args, env)
        if case.get("resize"):
            display.x("xdotool", "windowsize", window_of(display, game), *map(str, case["resize"]))
        taps = iter(centres)
        for kind, arg, line in steps:
            if game.poll() is not None:
                fail("the game ended with %d before '%s':\n%s" % (game.returncode, line, game.stdout.read()))
            wid = window_of(display, game)  # looked up each time: SDL may replace a window
            if kind == "wait":
                time.sleep(int(arg) / 1000 * 1.2 + 0.1)
            elif kind == "tap":
                sx, sy = next(taps)
                _, _, w, h = geometry(display, wid)
                x, y = round(sx * w / stage[0]), round(sy * h / stage[1])
                display.x("xdotool", "mousemove", "--window", wid, str(x), str(y))
                time.sleep(0.1)  # the move arrives as a move before the press
                display.x("xdotool", "click", "1")
            elif kind == "key":
                if arg != "back":
                    fail("no key for '%s'" % line)
                display.x("xdotool", "key", "Escape")
            elif kind == "state":
                check_state(display, wid, diff, pictures[arg], os.path.join(work, arg), size, case)
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            fail("the game did not quit after the exit dialog's yes")
        if game.returncode != 0:
            fail("the game quit with %d:\n%s" % (game.returncode, game.stdout.read()))
    finally:
        display.close()
    print("%s: every state matched its headless picture" % name)
    return 0


def check_state(display, wid, diff, picture, base, size, case):
    """Waits until the window shows the state's picture; fails with the last capture kept."""
    end, said = time.time() + STATE_TIMEOUT, ""
    while True:
        x, y, w, h = geometry(display, wid)
        if (w, h) != size:
            said = "the window is %dx%d at (%d,%d), not %dx%d" % ((w, h, x, y) + size)
        elif not case["window"] and (x, y) != (0, 0):
            said = "the full-screen window stands at (%d,%d)" % (x, y)
        else:
            capture = display.x("xwd", "-id", wid, "-silent", "-out", base + ".xwd")
            if capture.returncode != 0:
                fail("xwd: " + capture.stderr)
            run = subprocess.run([diff, picture, base + ".xwd", base + ".window.png"], capture_output=True, text=True)
            if run.returncode != 0:
                fail(run.stderr)
            said = run.stdout.strip()
            m = re.match(r"(\d+) pixels differ", said)
            if m and int(m.group(1)) <= MOST_DIFFERING:
                print("%s: %s" % (os.path.basename(base), said))
                os.remove(base + ".xwd")
                return
        if time.time() > end:
            fail("%s: %s (the window: %s.window.png, the picture: %s)" % (os.path.basename(base), said, base, picture))
        time.sleep(0.3)


if __name__ == "__main__":
    sys.exit(main())
