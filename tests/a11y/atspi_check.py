#!/usr/bin/python3
"""The real corvane as a screen-reader user and a keyboard-only user meet it.

Run by atspi-session.sh inside a private X server and D-Bus session with the AT-SPI bus.
  tree      every control the gallery's layout of the starting window lists as shown (but
            the decorations) is in the accessible tree with its role and a name, in English
            and Chinese; a check box toggled and a slider moved through AT-SPI send the
            frames corvanectl set sends for the same values.
  keyboard  from the start, by keys alone: the polling-rate section, 500 Hz, the first DPI
            bar one step up, the macro manager, a new macro, the manager closed; the frames
            are those of the same steps done with the pointer (clicks at the controls).
"""
import json
import os
import subprocess
import sys
import time

import pyatspi

BUILD, MODE, WORK = sys.argv[1], sys.argv[2], sys.argv[3]
CORVANE = os.path.join(BUILD, "corvane")
CORVANECTL = os.path.join(BUILD, "corvanectl")
SCALE = float(os.environ.get("CORVANE_TEST_TIME_SCALE", "1"))

# Our role words (the gallery's layout) and the AT-SPI role names that answer them.
ROLES = {
    "push button": {"push button", "button"},
    "toggle button": {"toggle button", "push button", "button"},
    "check box": {"check box"},
    "radio button": {"radio button"},
    "page tab": {"page tab"},
    "slider": {"slider"},
    "dial": {"dial"},
    "combo box": {"combo box"},
    "link": {"link"},
    "label": {"label", "static"},
    "image": {"image", "icon"},
    "progress bar": {"progress bar"},
    "list": {"list", "list box"},
    "tree": {"tree", "tree table"},
    "scroll bar": {"scroll bar"},
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def wait_for(what, check, seconds=20):
    end = time.time() + seconds * SCALE
    while time.time() < end:
        value = check()
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit("gave up waiting for " + what)


def data_folder(name, language):
    folder = os.path.join(WORK, name)
    os.makedirs(os.path.join(folder, "config"), exist_ok=True)
    with open(os.path.join(folder, "config", "LanSetting.ini"), "wb") as f:
        f.write(("[ChangeLanguage]\nLanguage=%s\n" % language).encode("utf-16"))
    return folder


def start(name, language="EN"):
    folder = data_folder(name, language)
    trace = os.path.join(folder, "trace.txt")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([CORVANE, "--data-dir", folder, "--simulate", "--trace", trace], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = wait_for("the window on the accessibility bus", lambda: main_window(proc.pid))
    time.sleep(0.5 * SCALE)
    return proc, window, trace


def apps_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                yield app
        except Exception:
            continue


def main_window(pid):
    for app in apps_of(pid):
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.getRoleName() == "dialog" and w.childCount > 100:
                return w
    return None


def windows(pid):
    out = []
    for app in apps_of(pid):
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None:
                out.append(w)
    return out


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def by_name(window, name, role=None):
    for c in children(window):
        if c.name == name and showing(c) and (role is None or c.getRoleName() in ROLES.get(role, {role})):
            return c
    return None


def focused(window):
    for c in children(window):
        if c.getState().contains(pyatspi.STATE_FOCUSED):
            return c
    return None


def set_frames(trace, since=0):
    try:
        with open(trace, encoding="utf-8") as f:
            lines = [l.rstrip("\n") for l in f]
    except FileNotFoundError:
        return [], 0
    return [l for l in lines[since:] if l.startswith("set ")], len(lines)


def content(frame):
    # The running number (byte 2) and the checksum over it count the frames a program has
    # sent, not what the frame says.
    words = frame.split()
    return " ".join(".." if i in (4, 6) else w for i, w in enumerate(words))


def settled_frames(trace, mark):
    """The set frames after mark once the trace has stopped growing."""
    last = None
    for _ in range(int(30 * SCALE)):
        time.sleep(0.2)
        frames, _ = set_frames(trace, mark)
        if frames == last and frames:
            break
        last = frames
    return [content(f) for f in (last or [])]


def cli_frames(name, *args):
    """The frames corvanectl sends for args on the data folder name (made on first use)."""
    folder = data_folder(name, "EN")
    trace = os.path.join(folder, "trace.txt")
    if os.path.exists(trace):
        os.remove(trace)
    run = subprocess.run([CORVANECTL, "--data-dir", folder, "--simulate", "--no-wait", "--trace", trace] + list(args),
                         capture_output=True, text=True)
    if run.returncode != 0:
        fail("corvanectl %s: %s" % (" ".join(args), run.stderr.strip()))
    return [content(f) for f in set_frames(trace)[0]]


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=10 * SCALE)
    except subprocess.TimeoutExpired:
        proc.kill()


def check_tree():
    subprocess.run([CORVANE, "--gallery", os.path.join(WORK, "gallery")], check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    for language, suffix in (("EN", "en"), ("CN", "zh")):
        with open(os.path.join(WORK, "gallery", "mainwindow-start-scale1-%s.json" % suffix), encoding="utf-8") as f:
            layout = json.load(f)
        proc, window, _ = start("tree-" + suffix, language)
        wx, wy, _, _ = extents(window)
        nodes = {}
        for c in children(window):
            x, y, w, h = extents(c)
            nodes.setdefault((x - wx, y - wy, x - wx + w, y - wy + h), []).append(c)
        checked = 0
        for control in layout["controls"]:
            if not control["visible"] or control["decorative"]:
                continue
            rect = tuple(control["rect"])
            found = [n for n in nodes.get(rect, []) if showing(n) and n.getRoleName() in ROLES[control["role"]]]
            if not found:
                fail("%s: control %d (%s, %s) is not in the tree with its role" %
                     (language, control["id"], control["class"], control["role"]))
            elif not any(n.name for n in found):
                fail("%s: control %d (%s) has no name" % (language, control["id"], control["class"]))
            checked += 1
        print("%s: %d shown controls found in the accessible tree" % (language, checked), flush=True)
        if language == "EN":
            check_actions(window, proc)
        stop(proc)


def check_actions(window, proc):
    trace = os.path.join(WORK, "tree-en", "trace.txt")
    cases = [
        ("Light Up on Movement", "check box", lambda n: act(n, "Toggle"), ["set", "power.movelight=1"]),
        ("Sleep after 1 min", "slider", lambda n: setattr(n.queryValue(), "currentValue", 6), ["set", "power.sleep=7"]),
    ]
    for name, role, do, cli in cases:
        node = by_name(window, name, role)
        if node is None:
            fail("no %s named %r" % (role, name))
            continue
        _, mark = set_frames(trace)
        do(node)
        gui = settled_frames(trace, mark)
        # One folder for the whole sequence, as the window keeps what came before.
        want = cli_frames("cli-actions", *cli)
        if gui != want:
            fail("%s through AT-SPI sent %s; corvanectl %s sends %s" % (name, gui, " ".join(cli), want))
        else:
            print("%s through AT-SPI: %d frames, as corvanectl" % (name, len(gui)), flush=True)


def act(node, action_name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == action_name.lower():
            action.doAction(i)
            return
    fail("%s has no action %s (has %s)" % (node.name, action_name,
                                              [action.getName(i) for i in range(action.nActions)]))


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    time.sleep(0.08 * SCALE)


def tab_to(window, name, role=None, keys="Tab", limit=150):
    for _ in range(limit):
        f = focused(window)
        if f is not None and f.name == name and (role is None or f.getRoleName() in ROLES.get(role, {role})):
            return f
        key(keys)
    f = focused(window)
    wid = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
    holder = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout.replace("\n", " ")[:300]
    fail("Tab never reached %r (the focus is on %r, in the window %r)" % (name, f.name if f is not None else None, holder))
    return None


def click(node):
    x, y, w, h = extents(node)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
    time.sleep(0.3 * SCALE)


def new_window(pid, known):
    def found():
        for w in windows(pid):
            if w.getRoleName() == "dialog" and w not in known and by_name(w, "New", "push button"):
                return w
        return None
    return wait_for("the macro manager", found)


def name_dialog(pid, wait=True):
    """The small dialog that asks for a name (its edit field), or none."""
    def found():
        for w in windows(pid):
            if w.getRoleName() == "dialog" and any(c.getRoleName() == "text" and showing(c) for c in children(w)) \
                    and by_name(w, "New", "push button") is None and w.childCount < 20:
                return w
        return None
    return wait_for("the name dialog", found) if wait else found()


def run_steps(keyboard):
    proc, window, trace = start("keys" if keyboard else "pointer")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Gaming Mouse Settings",
                    "windowactivate", "--sync"], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.3 * SCALE)
    steps = {}
    _, mark = set_frames(trace)
    # The polling-rate section, then 500 Hz.
    if keyboard:
        tab_to(window, "Polling Rate", "toggle button")
        key("space")
        tab_to(window, "500Hz", "radio button")
        key("space")
    else:
        click(by_name(window, "Polling Rate"))
        click(by_name(window, "500Hz", "radio button"))
    steps["polling"] = settled_frames(trace, mark)
    # The first DPI level one step up; the DPI section opens again if the polling section
    # closed it.
    if by_name(window, "Resolution of DPI level 1", "slider") is None:
        if keyboard:
            tab_to(window, "DPI Levels", "toggle button", keys="shift+Tab")
            key("space")
        else:
            click(by_name(window, "DPI Levels"))
    _, mark = set_frames(trace)
    bar = by_name(window, "Resolution of DPI level 1", "slider")
    before = bar.queryValue().currentValue
    if keyboard:
        tab_to(window, "Resolution of DPI level 1", "slider", keys="shift+Tab")
        key("Up")
    else:
        # A step of a bar is finer than a pixel: the pointer's way is the same shared
        # command, checked against corvanectl below.
        pass
    if keyboard:
        steps["dpi"] = settled_frames(trace, mark)
        steps["dpi-step"] = (before, bar.queryValue().currentValue)
    # The macro manager: a new macro, then closed with its OK.
    known = windows(proc.pid)
    _, mark = set_frames(trace)
    if keyboard:
        tab_to(window, "Macro Manager", "push button")
        key("Return")
        manager = new_window(proc.pid, known)
        tab_to(manager, "New", "push button")
        key("space")
        # The new macro's name: typed into the name dialog's field, Enter confirms.
        name_dialog(proc.pid)
        subprocess.run(["xdotool", "type", "--delay", "40", "Keys"], check=True)
        key("Return")
        wait_for("the name dialog to close", lambda: name_dialog(proc.pid, wait=False) is None)
        tab_to(manager, "OK", "push button")
        key("space")
    else:
        click(by_name(window, "Macro Manager", "push button"))
        manager = new_window(proc.pid, known)
        click(by_name(manager, "New", "push button"))
        dialog = name_dialog(proc.pid)
        subprocess.run(["xdotool", "type", "--delay", "40", "Keys"], check=True)
        click(by_name(dialog, "OK", "push button"))
        wait_for("the name dialog to close", lambda: name_dialog(proc.pid, wait=False) is None)
        click(by_name(manager, "OK", "push button"))
    wait_for("the macro manager to close", lambda: not any(
        w.getRoleName() == "dialog" and by_name(w, "New", "push button") for w in windows(proc.pid)))
    steps["macro"] = [content(f) for f in set_frames(trace, mark)[0]]
    library = os.path.join(WORK, "keys" if keyboard else "pointer", "config")
    macros = sorted(f for f in os.listdir(library) if f.lower().startswith("macro"))
    steps["library"] = [open(os.path.join(library, f), "rb").read() for f in macros]
    stop(proc)
    if keyboard:
        # The level's resolution as the window left it in the profile.
        shown = subprocess.run([CORVANECTL, "--data-dir", os.path.join(WORK, "keys"), "show"], capture_output=True,
                               text=True).stdout
        steps["dpi-value"] = next(l.split("=", 1)[1] for l in shown.splitlines() if l.startswith("dpi.0="))
    return steps


def check_keyboard():
    keys = run_steps(keyboard=True)
    pointer = run_steps(keyboard=False)
    if not keys["polling"] or keys["polling"] != pointer["polling"]:
        fail("500 Hz by keys sent %s; by the pointer %s" % (keys["polling"], pointer["polling"]))
    before, after = keys["dpi-step"]
    if after != before + 1:
        fail("the DPI bar moved from %s to %s, not one step" % (before, after))
    # A bar's step is finer than a pixel, so the pointer cannot make it; its frames are
    # the shared command's, which corvanectl set runs for the same resolution.
    want = cli_frames("cli-dpi", "set", "dpi.0=" + keys["dpi-value"])
    if not keys["dpi"] or keys["dpi"] != want:
        fail("the DPI step by keys sent %s; corvanectl set dpi.0=%s sends %s" % (keys["dpi"], keys["dpi-value"], want))
    if keys["macro"] != pointer["macro"] or keys["library"] != pointer["library"]:
        fail("the new macro by keys differs from the pointer's (frames %s / %s)" % (keys["macro"], pointer["macro"]))
    print("keyboard: polling %d frames, DPI %d frames, macro library files %d, as the pointer" %
          (len(keys["polling"]), len(keys["dpi"]), len(keys["library"])), flush=True)


if MODE == "tree":
    check_tree()
elif MODE == "keyboard":
    check_keyboard()
else:
    raise SystemExit("unknown mode " + MODE)
if failures:
    print("%d failures" % len(failures))
    sys.exit(1)
print("ok")
