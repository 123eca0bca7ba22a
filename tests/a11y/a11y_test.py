#!/usr/bin/python3
"""The program as a screen reader sees it, read over AT-SPI, and driven by the keyboard alone.

Usage: a11y_test.py FINVISTA

Runs inside a D-Bus session of its own (dbus-run-session): starts a virtual X screen, the
accessibility bus and the program with accessibility on, then opens the dialogs with their keys
and menu mnemonics and checks what a screen reader would announce and where Tab goes.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

PROGRAM = os.path.abspath(sys.argv[1])
# Seconds any one thing may take to appear. Every wait ends as soon as its condition holds, so a
# generous limit costs nothing on an idle machine and keeps a loaded one from failing.
WAIT = 30.0

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def wait_for(what, condition, timeout=WAIT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            result = condition()
        except Exception:  # an object that went away while it was read
            result = None
        if result:
            return result
        time.sleep(0.05)
    raise TimeoutError(what)


def children(acc):
    return [c for c in (acc.getChildAtIndex(i) for i in range(acc.childCount)) if c is not None]


def walk(acc):
    yield acc
    for child in children(acc):
        yield from walk(child)


def has(acc, state):
    return acc.getState().contains(state)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.05)


# Menu 100 as a person reads it: each popup's title and its items' texts without the mnemonic
# marker; the part after a tab is the shortcut, which the menu shows beside the item.
MENU = [
    ("Darlehen", ["Effektivzins Darl.\tF2", "Tilgungsplan\tF3", "Bauspardarlehen\tF4",
                  "Ratenkredite", "Zinsrückvgt. Ratenkr.", "Programmende\tAlt-X"]),
    ("Geldanlage", ["Einmalzahlung\tF5", "Zinswechsel\tF6", "Ratensparen\tF7", "Sondersparen",
                    "Sparplan\tF8", "Wertpapierrendite\tF9"]),
    ("Editor / Briefkopf", ["Zum Anfang", "Zum Ende", "Alles Ausschneiden", "Alles Löschen",
                            "Einfügen", "Drucken", "Briefkopf", "Öffnen…", "Speichern unter…",
                            "Plan als CSV speichern…", "Grafik zum Plan", "Einstellungen…"]),
    ("Hilfe und Info", ["Hilfeindex", "Programminfo"]),
]

# Each dialog, the keys that open it from the main window, and its edit fields' accessible names
# in the template's order.
DIALOGS = [
    ("Effektivzins Darlehen", ["F2"],
     ["Auszahlung in DM", "Rückzahlung in DM", "Zinssatz in %", "Tilgung in %",
      "ODER Rate in DM", "Laufzeitmonate (oder 0)"]),
    ("Tilgungsplan", ["F3"],
     ["Auszahlung in DM", "Datum Auszahlg. MMJJ", "Zinssatz in %", "Tilgung in %",
      "ODER Rate in DM", "Laufzeitmonate"]),
    # The print box off, so that the schedule goes into the editor when the dialogs close.
    ("Sondertilgungen für Tilgungsplan", ["F3", "alt+d", "Return"],
     ["Datum MMJJ 1", "Betrag in DM 1", "Datum MMJJ 2", "Betrag in DM 2", "Datum MMJJ 3",
      "Betrag in DM 3"]),
    ("Bauspardarlehen", ["F4"],
     ["Auszahlung in DM", "Rückzahlung in DM", "Zinssatz in %", "monatliche Tilgung",
      "Abschlußgebühr"]),
    ("Ratenkredit", ["alt+d", "r"],
     ["Kreditbetrag in DM", "Gebühr in %", "Zins in % p.M.", "Anzahl Monatsraten",
      "ODER Rate in DM"]),
    ("Zinsrückvergütung Ratenkredit", ["alt+d", "z"],
     ["Kreditbetrag in DM", "Gebühr in %", "Zins in % p.M.", "Anzahl Monatsraten",
      "ODER Rate in DM", "Restzahlung nach"]),
    ("Einmalzahlung", ["F5"],
     ["Anfangskapital", "Zinssatz in %", "Laufzeitmonate", "Endkapital"]),
    ("Zinswechsel", ["F6"],
     ["Anfangskapital"] + ["Jahr %d" % year for year in range(1, 8)]),
    ("Ratensparen", ["F7"], ["Rate in DM", "Anzahl Raten", "Zinssatz in %", "Endkapital"]),
    ("Sondersparen", ["alt+g", "s"],
     ["monatliche Rate", "Anzahl Raten", "Zinssatz in %", "Laufzeitmonate", "Zinsbonus in %",
      "Einzahlungsbonus in %"]),
    ("Sparplan", ["F8"],
     ["Einmalzahlung", "Rate", "Zinssatz in %", "Laufzeitmonate", "erste Zahlung (MMJJ)"]),
    ("Wertpapierrendite", ["F9"],
     ["Kaufkurs in %", "Nominalzins in %", "Rückzahlungskurs in %", "Laufzeitmonate"]),
    ("Briefkopf", ["alt+e", "b"],
     ["Absender beim Drucken 1", "Absender beim Drucken 2", "Absender beim Drucken 3",
      "Blattrand oben", "Abstand nach Briefkopf", "linker Blattrand",
      "Abstand zwischen Zeilen", "unterer Blattrand"]),
    # "Einstellungen…" is the popup's last item: Up from its first reaches it.
    ("Einstellungen", ["alt+e", "Up", "Return"], ["Hinweiszeile"]),
]


def start(processes):
    work = tempfile.mkdtemp(prefix="finvista-a11y-")
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=[write],
                            stderr=subprocess.DEVNULL)
    processes.append(xvfb)
    os.close(write)
    display = os.read(read, 16).decode().strip()
    os.close(read)
    if not display:
        sys.exit("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + display
    # A window manager gives the focus back to the main window when a dialog closes, as on a
    # desktop.
    processes.append(subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL))
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    # The options file goes into the test's own folder, never the developer's.
    os.environ.update({"XDG_RUNTIME_DIR": runtime, "HOME": work,
                       "XDG_CONFIG_HOME": os.path.join(work, "config"), "QT_QPA_PLATFORM": "xcb",
                       "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                       # No printer: nothing the test does may reach a real queue.
                       "CUPS_SERVER": os.path.join(work, "no-cups.sock")})
    # The accessibility bus runs before the program starts, so the program finds it at once.
    # The program finds it through the session bus, once the launcher answers there with the
    # bus's address and the registry answers on that bus. A desktop object exists before the
    # registry answers, so the registry is asked on the bus itself, past the caches of the
    # accessibility library. On a loaded machine the registry's start on demand now and then
    # never completes; the bus is then started anew.
    for attempt in range(3):
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stderr=subprocess.DEVNULL)
        processes.append(bus)
        try:
            address = wait_for("the accessibility bus", bus_address, timeout=60)
            wait_for("the accessibility registry", lambda: registry_answers(address), timeout=20)
            break
        except TimeoutError:
            print("the accessibility bus did not come up (attempt %d)" % (attempt + 1),
                  flush=True)
            bus.terminate()
            bus.wait(timeout=10)
            processes.remove(bus)
    else:
        raise TimeoutError("the accessibility registry")
    program = subprocess.Popen([PROGRAM], cwd=work, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    processes.append(program)
    return work


def bus_address():
    """The accessibility bus's address as the launcher gives it on the session bus, or None."""
    reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if reply.returncode != 0:
        return None
    match = re.search(r'string "(unix:[^"]+)"', reply.stdout)
    return match.group(1) if match else None


def registry_answers(address):
    reply = subprocess.run(["dbus-send", "--bus=" + address, "--print-reply",
                            "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                            "org.freedesktop.DBus.Properties.Get",
                            "string:org.a11y.atspi.Accessible", "string:ChildCount"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return reply.returncode == 0


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    # The desktop's children are cached and kept up to date by events, which this test, having
    # no main loop, may never see: each look asks the registry anew.
    desktop.clear_cache()
    for app in children(desktop):
        if app.name == "Finvista":
            return app
    return None


def top_windows(app):
    return [w for w in children(app) if has(w, pyatspi.STATE_SHOWING)]


def window_named(app, role, name):
    for w in top_windows(app):
        if w.getRoleName() == role and w.name == name:
            return w
    return None


def only_main_window(app):
    return [w.getRoleName() for w in top_windows(app)] == ["frame"]


def close_everything(app):
    for _ in range(8):
        if only_main_window(app):
            return
        before = len(top_windows(app))
        key("Escape")
        try:
            # Eight tries of ten seconds at most, so a window that stays reports as such before
            # the test's own limit ends it without a word.
            wait_for("a window to close", lambda: len(top_windows(app)) < before, timeout=10)
        except TimeoutError:
            pass
    fail("windows stay open: %s" % [(w.getRoleName(), w.name) for w in top_windows(app)])


def check_menu(app):
    frame = wait_for("the main window", lambda: window_named(app, "frame", "Finvista"))
    bars = [a for a in walk(frame) if a.getRoleName() == "menu bar"]
    if len(bars) != 1:
        fail("main window has %d menu bars" % len(bars))
        return
    popups = [(item.name, [c.name for c in walk(item)
                           if c.getRoleName() == "menu item" and c is not item])
              for item in children(bars[0]) if item.getRoleName() == "menu item"]
    if popups != MENU:
        fail("menu as read: %s" % popups)


def focused(dialog):
    for acc in walk(dialog):
        if has(acc, pyatspi.STATE_FOCUSED) and acc.getRoleName() != "dialog":
            return acc
    return None


def tab_stops(dialog):
    """The controls Tab should visit, in the tree's order (the template's); a radio group counts
    once, on its checked button."""
    stops = []
    for acc in walk(dialog):
        role = acc.getRoleName()
        if role == "radio button":
            if has(acc, pyatspi.STATE_CHECKED):
                stops.append(("radio button", radio_group(acc), acc.name))
        elif role in ("text", "push button", "check box"):
            stops.append((role, acc.name))
    return stops


def radio_group(radio):
    parent = radio.parent
    if parent.getRoleName() == "panel" and parent.name:
        return parent.name
    return radio.description


def stop_of(acc):
    if acc.getRoleName() == "radio button":
        return ("radio button", radio_group(acc), acc.name)
    return (acc.getRoleName(), acc.name)


def open_with(app, keys):
    """Presses the keys one by one, each once the window it is meant for has the focus."""
    for name in keys:
        wait_for("the focus for " + name,
                 lambda: any(focused(w) for w in top_windows(app) if w.getRoleName() != "frame")
                 or only_main_window(app))
        time.sleep(0.2)
        key(name)


def check_dialog(app, caption, keys, fields):
    open_with(app, keys)
    try:
        dialog = wait_for(caption, lambda: window_named(app, "dialog", caption))
    except TimeoutError:
        fail("%s: does not open with %s" % (caption, " ".join(keys)))
        close_everything(app)
        return
    tree = list(walk(dialog))
    edits = [a.name for a in tree if a.getRoleName() == "text"]
    if edits != fields:
        fail("%s: edit fields named %s" % (caption, edits))
    for acc in tree:
        role = acc.getRoleName()
        if role in ("push button", "check box", "radio button") and (
                not acc.name or "&" in acc.name):
            fail("%s: %s named %r" % (caption, role, acc.name))
        if role == "radio button" and not radio_group(acc):
            fail("%s: radio button %r belongs to no named group" % (caption, acc.name))

    # Tab from the first stop visits every control once in the template's order and comes back.
    stops = tab_stops(dialog)
    seen = []
    try:
        start_at = wait_for(caption + " focus", lambda: focused(dialog))
        seen.append(stop_of(start_at))
        for _ in range(len(stops)):
            before = focused(dialog)
            key("Tab")
            now = wait_for(caption + " Tab", lambda: (f := focused(dialog)) is not None and
                           f != before and f)
            seen.append(stop_of(now))
    except TimeoutError as error:
        fail("%s: Tab lost the focus (%s) after %s" % (caption, error, seen))
    if seen != stops + stops[:1]:
        fail("%s: Tab visits %s, the template has %s" % (caption, seen, stops))

    # A field's label mnemonic moves the focus to it.
    bindings = {}
    for acc in tree:
        try:
            action = acc.queryAction()
        except NotImplementedError:
            continue
        for i in range(action.nActions):
            binding = action.getKeyBinding(i).lower()
            if binding.startswith("alt+"):
                bindings.setdefault(binding, set()).add(id(acc))
    for acc in tree:
        if acc.getRoleName() != "text":
            continue
        action = acc.queryAction()
        binding = next((action.getKeyBinding(i) for i in range(action.nActions)
                        if action.getKeyBinding(i).lower().startswith("alt+")), None)
        if not binding:
            continue
        if len(bindings[binding.lower()]) > 1:
            fail("%s: %s is given twice" % (caption, binding))
            continue
        key(binding.lower())
        try:
            wait_for(binding, lambda: has(acc, pyatspi.STATE_FOCUSED))
        except TimeoutError:
            fail("%s: %s does not move to %r" % (caption, binding, acc.name))
    close_everything(app)
    return tree


def check_boxes(app):
    # The result box of a calculator: caption and every line of its text.
    open_with(app, ["F9", "Return"])
    try:
        box = wait_for("result box",
                       lambda: window_named(app, "alert", "Ergebnis Wertpapierrendite"))
        texts = [a.name for a in walk(box) if a.getRoleName() == "label" and a.name]
        if not texts or "Rendite:    6.915 % " not in texts[0].split("\n"):
            fail("result box reads %s" % texts)
        buttons = [a.name for a in walk(box) if a.getRoleName() == "push button"]
        if buttons != ["OK"]:
            fail("result box buttons %s" % buttons)
    except TimeoutError:
        fail("no result box for Ergebnis")
    close_everything(app)

    # A question box: the savings plan, its print box off, asks whether the editor is cleared
    # before its table.
    open_with(app, ["F8", "alt+d", "Return"])
    try:
        box = wait_for("question box", lambda: window_named(app, "alert", "Abfrage"))
        texts = [a.name for a in walk(box) if a.getRoleName() == "label" and a.name]
        if texts != ["Soll das Editorfenster \nvor der Ausgabe gelöscht werden?"]:
            fail("question box reads %s" % texts)
        buttons = sorted(a.name for a in walk(box) if a.getRoleName() == "push button")
        if len(buttons) != 2 or not all(buttons):
            fail("question box buttons %s" % buttons)
    except TimeoutError:
        fail("no question box for the savings plan")
    close_everything(app)

    # The about box through the help menu's mnemonics.
    open_with(app, ["alt+h", "p"])
    try:
        box = wait_for("about box", lambda: window_named(app, "alert", " Programminfo "))
        texts = [a.name for a in walk(box) if a.getRoleName() == "label" and a.name]
        if not texts or not texts[0].startswith("Finvista Vers. 1.0 \n Februar 1994 \n"):
            fail("about box reads %s" % texts)
    except TimeoutError:
        fail("Alt+H, P does not show the about box")
    close_everything(app)


def check_chart(app):
    # The chart of a savings plan written into the editor (the dialog keeps its print box
    # cleared from the boxes' check): its window reads as the plan's conditions with the summary
    # as description, its buttons by name, and Escape closes it.
    open_with(app, ["F8", "Return", "Return", "alt+e", "g"])
    try:
        chart = wait_for("chart window",
                         lambda: next((w for w in top_windows(app)
                                       if w.name.startswith("Sparplan: Einmalbetrag ")), None))
        if "Guthaben am Anfang" not in chart.description or \
                "Zinsen insgesamt" not in chart.description:
            fail("chart window described as %r" % chart.description)
        buttons = [a.name for a in walk(chart) if a.getRoleName() == "push button"]
        if buttons != ["Drucken", "Kopieren", "Schließen"]:
            fail("chart window buttons %s" % buttons)
        key("Escape")
        wait_for("the chart window to close", lambda: chart not in top_windows(app), timeout=5)
    except TimeoutError:
        fail("no chart window for Alt+E, G after a savings plan")
    close_everything(app)


def print_tree(tree_root):
    def show(acc, depth):
        line = "  " * depth + "[%s] %r" % (acc.getRoleName(), acc.name)
        if acc.description:
            line += " (%s)" % acc.description
        print(line)
        for child in children(acc):
            show(child, depth + 1)
    show(tree_root, 0)


def main():
    processes = []
    try:
        work = start(processes)
        app = wait_for("the program on the accessibility bus", application, timeout=90)
        wait_for("the main window", lambda: window_named(app, "frame", "Finvista"))
        time.sleep(0.5)
        check_menu(app)
        for caption, keys, fields in DIALOGS:
            check_dialog(app, caption, keys, fields)
        check_boxes(app)
        check_chart(app)
        if os.environ.get("FINVISTA_A11Y_TREE"):
            key("F9")
            print_tree(wait_for("bond yield",
                                lambda: window_named(app, "dialog", "Wertpapierrendite")))
            close_everything(app)
        # The program wrote nothing: no dialog printed by accident.
        written = sorted(set(os.listdir(work)) - {"runtime"})
        if [name for name in written if name.endswith(".pdf")]:
            fail("the keys printed something: %s" % written)
    except TimeoutError as error:
        fail("waited in vain for %s" % error)
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("accessible tree, Tab order and mnemonics as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
