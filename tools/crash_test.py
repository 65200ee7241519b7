#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments of write-heavy scripted
sessions and checks the store it leaves behind, then restarts the game on it.

Sessions: roster edits on the players screen (adds and deletions, which
rewrite the roster in one transaction), a first start on an empty store,
category ticks, and a single-player match. After every kill:
  - PRAGMA integrity_check is "ok";
  - the roster is dense (names 0..n-1, each with its colour, nothing above);
  - no unrelated key was lost or changed (seeded sentinels, and user cards
    in the sessions that cannot reach the user card screens);
  - the user card list is dense (every card has its five keys, nothing
    above the last) with ticks "yes" or "no" and whole-number years;
  - the roster is one of the states the session passes through, no earlier
    than the one a reader saw in the file just before the kill (the last
    confirmed step is there whole, a later one whole or not at all);
  - the game starts again on that store, exits cleanly, and keeps it as it was;
  - a match killed mid-way is in the store whole (every card dealt is in the
    deck, on the timeline or among the misses; the score is the right cards
    placed), no earlier than the last placement a reader saw, and the restart
    takes it up exactly as stored (the state it logs equals the store's); a
    match played to its end leaves nothing of it.

Two games on one store: two processes add their own players (or their own
cards) to one store at once, each killed at a random moment. Every player or
card a reader saw in the file at any moment is still there, once; the roster
and the card list are dense and the kept card count is true.

Used by tools/crash_test.sh, which builds the game first.
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

DONE_ROWS = [("misc/tutorialdone", 0, "yes"), ("misc/numappstarts", 1, 3), ("misc/version", 0, "1.0.0"),
             ("settings/language", 0, "en")]
SEED_PLAYERS = [("Ana", "2ECC71"), ("Bo", "E67E22"), ("Cy", "3498DB"), ("Dee", "9B59B6")]
# Sessions whose random taps can reach the user card list and editor (the
# edit button of the user cards' tile), where ticks, years and deletions are
# theirs to change.
USER_CARD_SESSIONS = ("categories", "first-start")
# Keys no session writes: they must come through every kill untouched.
SENTINELS = [("crash/sentinel/%d" % i, i % 2, ("text %d" % i) if i % 2 == 0 else i * 1000) for i in range(12)]
USER_CARDS = []
for i in range(3):
    USER_CARDS += [("usercards/%d/description" % i, 0, "Own card %d" % i), ("usercards/%d/year" % i, 1, 1950 + i),
                   ("usercards/%d/icon" % i, 0, "adn"), ("usercards/%d/subcategory" % i, 0, "Family"),
                   ("usercards/%d/selected" % i, 0, "yes")]

FIRST_GAP = "Canvas/TimelineArea/Timeline/Scroll/Viewport/Content/SlotSelector/Selector"
CARD_FRONT = "Canvas/CardOverlay/Card/Flipper/CardFront"
CARD_BACK = "Canvas/CardOverlay/Card/Flipper/CardBack"
TOUCH_AREA = "Canvas/CardOverlay/ImageOverlay"


def seed(path, rows):
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")
    db.executemany("INSERT INTO preferences VALUES (?, ?, ?)", rows)
    db.commit()
    db.close()


def roster_rows(players):
    rows = []
    for i, (name, colour) in enumerate(players):
        rows += [("players/%d/name" % i, 0, name), ("players/%d/color" % i, 0, colour)]
    return rows


class Session:
    """A script, the store it starts from, and the roster states it passes through."""

    def __init__(self, kind, scene, rows, script, states):
        self.kind, self.scene, self.rows, self.script, self.states = kind, scene, rows, script, states


def roster_session(rng):
    players = [name for name, _ in SEED_PLAYERS]
    states = [list(players)]
    lines = []
    serial = 0
    for _ in range(rng.randint(20, 60)):
        if len(players) < 8 and (not players or rng.random() < 0.55):
            serial += 1
            name = "P%d" % serial
            lines += ["tap Canvas/Players/AddPlayer", "type " + name, "tap Canvas/Overlay/Panel/Ok"]
            players.append(name)
        else:
            index = rng.randrange(len(players))
            lines += ["tap Canvas/Players/Player%d" % index, "tap Canvas/Overlay/Panel/Delete"]
            del players[index]
        states.append(list(players))
    return Session("roster", "Players", DONE_ROWS + roster_rows(SEED_PLAYERS) + SENTINELS + USER_CARDS,
                   "\n".join(lines) + "\n", states)


def first_start_session(rng):
    lines = ["tap Canvas/Buttons/SinglePlayer"] + ["tap %d %d" % (rng.randrange(1080), rng.randrange(1920))
                                                   for _ in range(rng.randint(4, 12))]
    return Session("first-start", "Start", SENTINELS + USER_CARDS, "\n".join(lines) + "\n", [[]])


def categories_session(rng):
    lines = []
    for _ in range(rng.randint(10, 30)):
        lines.append("tap %d %d" % (rng.randrange(60, 1020), rng.randrange(300, 1500)))
    seeded = SEED_PLAYERS[:2]
    return Session("categories", "Categories", DONE_ROWS + roster_rows(seeded) + SENTINELS + USER_CARDS,
                   "\n".join(lines) + "\n", [[name for name, _ in seeded]])


def match_session(rng):
    # The first touch lays the initial card; every turn after it is one touch to
    # shrink the drawn card, one on a gap and one on the verdict.
    # A solo match of as many turns as the script plays, so a session that is not
    # killed ends on the score table instead of touching a card that is gone.
    turns = rng.randint(3, 8)
    lines = ["tap Canvas/Next", "tap " + CARD_FRONT]
    for _ in range(turns):
        lines += ["tap " + CARD_FRONT, "tap " + FIRST_GAP, "tap " + CARD_BACK]
    seeded = SEED_PLAYERS[:3]
    rows = DONE_ROWS + roster_rows(seeded) + SENTINELS + USER_CARDS + [("settings/numrounds", 1, turns)]
    session = Session("match", "Categories", rows, "\n".join(lines) + "\n", [[name for name, _ in seeded]])
    session.turns = turns
    return session


def daily_session(rng):
    # Today's timeline from the start screen, killed anywhere: before the try
    # is taken, mid-match, or while the finished match is being recorded.
    turns = rng.randint(2, 10)
    lines = ["tap Canvas/Buttons/Daily", "tap " + CARD_FRONT]
    for _ in range(turns):
        lines += ["tap " + CARD_FRONT, "tap " + FIRST_GAP, "tap " + CARD_BACK]
    seeded = SEED_PLAYERS[:2]
    rows = DONE_ROWS + roster_rows(seeded) + SENTINELS + USER_CARDS
    return Session("daily", "Start", rows, "\n".join(lines) + "\n", [[name for name, _ in seeded]])


KINDS = [roster_session, roster_session, first_start_session, categories_session, match_session, daily_session]


def check_history(rows, problems):
    """The match history's stored form: every record a whole line, the counter
    past every record, each day's result in form and no later than daily/last."""
    records = [int(k.split("/")[1]) for k in rows if k.startswith("history/") and k.split("/")[1].isdigit()]
    for n in records:
        kind, line = rows["history/%d" % n]
        fields = line.split("|") if kind == 0 else []
        if len(fields) != 8 or fields[0] != "1" or fields[2] not in ("solo", "multi", "daily"):
            problems.append("history record %d is not whole: %r" % (n, line))
    if records and rows.get("history/next", (1, -1))[1] <= max(records):
        problems.append("history/next %r is not past record %d" % (rows.get("history/next"), max(records)))
    last = rows.get("daily/last", (0, ""))[1]
    for key, (kind, value) in rows.items():
        parts = key.split("/")
        if parts[0] == "daily" and len(parts) == 2 and parts[1] != "last":
            fields = value.split("|") if kind == 0 else []
            if len(fields) != 3 or not fields[0].isdigit() or set(fields[1]) - set("RW") or fields[2] not in ("0", "1"):
                problems.append("daily result %s = %r" % (key, value))
            if parts[1] > last:
                problems.append("daily result %s after daily/last %r" % (key, last))


def read_store(path, uri_ro=False):
    """(integrity verdict, {key: (kind, value)}) of a store file."""
    if uri_ro:
        db = sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=1)
    else:
        db = sqlite3.connect(path, timeout=5)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0] if not uri_ro else "ok"
        rows = {key: (kind, value) for key, kind, value in db.execute("SELECT key, kind, value FROM preferences")}
    finally:
        db.close()
    return verdict, rows


def roster_of(rows):
    names = []
    while ("players/%d/name" % len(names)) in rows:
        names.append(rows["players/%d/name" % len(names)][1])
    return names


def check_store(rows, session, confirmed_index, problems, colours):
    # 1. Dense: every index below n has both keys, nothing at or above n.
    names = roster_of(rows)
    n = len(names)
    for key in rows:
        if key.startswith("players/"):
            parts = key.split("/")
            if len(parts) == 3 and parts[1].isdigit() and int(parts[1]) >= n:
                problems.append("roster not dense: %s beside %d players" % (key, n))
    for i in range(n):
        if "players/%d/color" % i not in rows:
            problems.append("player %d has a name and no colour" % i)
    # 2. A player keeps the colour it had.
    for i, name in enumerate(names):
        colour = rows.get("players/%d/color" % i, (0, ""))[1]
        if name in colours and colours[name] != colour:
            problems.append("player %s changed colour %s -> %s" % (name, colours[name], colour))
    # 3. Unrelated keys are all there, unchanged.
    unrelated = SENTINELS + ([] if session.kind in USER_CARD_SESSIONS else USER_CARDS)
    for key, kind, value in unrelated:
        if key in dict((k, 1) for k, _, _ in session.rows) and rows.get(key) != (kind, value):
            problems.append("unrelated key %s lost or changed: %r" % (key, rows.get(key)))
    # 3b. The user card list is whole: five keys per card, dense, values in form.
    fields = ("description", "year", "icon", "subcategory", "selected")
    cards = 0
    while all(("usercards/%d/%s" % (cards, f)) in rows for f in fields):
        cards += 1
    for key, (kind, value) in rows.items():
        parts = key.split("/")
        if parts[0] == "usercards" and len(parts) == 3 and parts[1].isdigit():
            if int(parts[1]) >= cards:
                problems.append("user cards not dense: %s beside %d cards" % (key, cards))
            if parts[2] == "selected" and (kind, value) not in ((0, "yes"), (0, "no")):
                problems.append("user card tick %s = %r" % (key, value))
            if parts[2] == "year" and (kind != 1 or value < 1):
                problems.append("user card year %s = %r" % (key, value))
    # 4. A state of the session, no earlier than the confirmed one.
    if session.kind == "roster":
        later = [i for i in range(confirmed_index, len(session.states)) if session.states[i] == names]
        if not later:
            problems.append("roster %r is no state at or after step %d (%r)"
                            % (names, confirmed_index, session.states[confirmed_index]))
    elif session.kind in ("categories", "match", "daily") and names != session.states[0]:
        problems.append("roster changed by a session that never edits it: %r" % names)
    # 4b. The history, whole.
    check_history(rows, problems)
    check_kept_years(rows, problems)
    # 5. Values of the keys the sessions write have their documented forms.
    for key, (kind, value) in rows.items():
        if key.startswith("categories/") and (kind, value) not in ((0, "yes"), (0, "no")):
            problems.append("category tick %s = %r" % (key, value))
        if key in ("settings/numrounds", "misc/numappstarts") and kind != 1:
            problems.append("%s is not an integer: %r" % (key, value))
    return names


def two_games_scripts(rng):
    """Two scripts for two games on one store: each adds players, or cards, of its own."""
    kind = rng.choice(("players", "cards"))
    scripts = []
    for who in ("A", "B"):
        lines = []
        for i in range(1, rng.randint(2, 4 if kind == "players" else 3) + 1):
            name = "%s%d" % (who, i)
            if kind == "players":
                lines += ["tap Canvas/Players/AddPlayer", "type " + name, "tap Canvas/Overlay/Panel/Ok"]
            else:
                lines += ["tap Canvas/List/Viewport/Content/AddCard", "tap Canvas/Description", "type " + name,
                          "tap Canvas/Ok"]
        scripts.append("\n".join(lines) + "\n")
    return kind, scripts


def cards_of(rows):
    fields = ("description", "year", "icon", "subcategory", "selected")
    cards = []
    while all(("usercards/%d/%s" % (len(cards), f)) in rows for f in fields):
        cards.append(rows["usercards/%d/description" % len(cards)][1])
    return cards


def check_kept_years(rows, problems):
    """The kept lists of the own cards' years, when they say they hold, are the cards' own years."""
    cards = cards_of(rows)
    if rows.get("misc/usercardyearsfor", (1, None))[1] != len(cards) or \
            rows.get("misc/usercardcount", (1, None))[1] != len(cards):
        return
    expected = {}
    for i in range(len(cards)):
        kind, year = rows["usercards/%d/year" % i]
        if kind == 1 and isinstance(year, int) and 1 <= year <= 2030:
            mark = "" if rows["usercards/%d/selected" % i] == (0, "yes") else "~"
            expected.setdefault(year, []).append(mark + str(i))
    expected = {"usercardyears/%d" % y: (0, ",".join(v)) for y, v in expected.items()}
    kept = {k: v for k, v in rows.items() if k.startswith("usercardyears/")}
    if kept != expected:
        problems.append("the kept years %r beside the cards' %r" % (kept, expected))


def check_two_games(rows, kind, seen, problems):
    names = roster_of(rows) if kind == "players" else cards_of(rows)
    for key in rows:
        parts = key.split("/")
        if parts[0] in ("players", "usercards") and len(parts) == 3 and parts[1].isdigit():
            if int(parts[1]) >= len(roster_of(rows) if parts[0] == "players" else cards_of(rows)):
                problems.append("not dense: %s" % key)
    if len(set(names)) != len(names):
        problems.append("a %s twice: %r" % (kind, names))
    lost = sorted(seen - set(names))
    if lost:
        problems.append("confirmed %s lost: %r (now %r)" % (kind, lost, names))
    if kind == "cards" and cards_of(rows):
        count = rows.get("misc/usercardcount", (1, -1))[1]
        if count != len(cards_of(rows)):
            problems.append("the kept card count says %r beside %d cards" % (count, len(cards_of(rows))))
    if kind == "cards":
        check_kept_years(rows, problems)
    for key, kind_, value in SENTINELS:
        if rows.get(key) != (kind_, value):
            problems.append("unrelated key %s lost or changed: %r" % (key, rows.get(key)))
    return names


def two_games_run(number, game, work, env, durations, seed_value):
    rng = random.Random(seed_value)
    kind, scripts = two_games_scripts(rng)
    folder = os.path.join(work, "pair-%04d" % number)
    os.makedirs(folder)
    store = os.path.join(folder, "halcyra.db")
    seed(store, DONE_ROWS + SENTINELS)
    # Both open the file turned to WAL mode, as two games of a player would.
    run_game(game, folder, ["--quit-at-rest"], env)
    problems = []
    startup = durations.get("startup", 0.0)
    span = max(durations.get("roster", 2.0), startup) * 1.1
    processes = []
    for i, text in enumerate(scripts):
        script = os.path.join(folder, "session-%d.txt" % i)
        with open(script, "w", encoding="utf-8") as f:
            f.write(text)
        log = open(os.path.join(folder, "game-%d.log" % i), "wb")
        scene = "Players" if kind == "players" else "UserCardList"
        process = subprocess.Popen([game, "--data-dir", folder, "--scene", scene, "--script", script], env=env,
                                   stdout=log, stderr=subprocess.STDOUT)
        processes.append((process, log, rng.uniform(startup * 0.7, span)))
    # Every player or card a reader finds in the file is confirmed; each game
    # is killed at its own moment.
    seen = set()
    started = time.monotonic()
    killed = 0
    while any(p.poll() is None for p, _, _ in processes) and time.monotonic() - started < 120:
        try:
            _, rows = read_store(store, uri_ro=True)
            seen |= set(roster_of(rows) if kind == "players" else cards_of(rows))
        except sqlite3.Error:
            pass
        for process, _, at in processes:
            if process.poll() is None and time.monotonic() - started >= at:
                process.send_signal(signal.SIGKILL)
                killed += 1
        time.sleep(0.01)
    for process, log, _ in processes:
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)
        process.wait()
        log.close()
        # A tap may miss what the other game moved (status 1), as a player's would.
        if process.returncode not in (0, 1, -signal.SIGKILL):
            problems.append("a game ended with status %d" % process.returncode)
    for i in range(2):
        with open(os.path.join(folder, "game-%d.log" % i), "rb") as log:
            report = sanitizer_report(log.read().decode("utf-8", "replace"))
        if report:
            problems.append("sanitizer report: " + report)
    try:
        verdict, rows = read_store(store)
    except sqlite3.Error as error:
        return "two-games", killed > 0, ["store unreadable after the kills: %s" % error], folder
    if verdict != "ok":
        problems.append("integrity_check: " + verdict)
    names = check_two_games(rows, kind, seen, problems)
    restart = run_game(game, folder, ["--quit-at-rest"], env)
    if restart.returncode != 0:
        problems.append("the restart ended with status %d" % restart.returncode)
    _, after = read_store(store)
    if (roster_of(after) if kind == "players" else cards_of(after)) != names:
        problems.append("the restart changed the %s" % kind)
    return "two-games", killed > 0, problems, folder
def match_rows(rows):
    return {key: value for key, (kind, value) in rows.items() if key.startswith("match/")}


def refs(text):
    return [part for part in str(text).split(",") if part]


def match_summary(m):
    """The stored match as the game logs it when it takes it up (SavedMatch::Summary)."""
    scores = [str(m.get("match/singlescore", 0))]
    for i in range(int(m.get("match/players", 0))):
        scores.append(str(m.get("match/player/%d/score" % i, "")))
    return "deck=%s timeline=%s misses=%s turn=%s scores=%s" % (
        m.get("match/deck", ""), m.get("match/timeline", ""), m.get("match/misses", ""), m.get("match/turn", ""),
        ",".join(scores))


def placements(m):
    return len(refs(m.get("match/timeline", ""))) + len(refs(m.get("match/misses", "")))


def check_match(m, turns, confirmed, problems):
    """A stored match is whole and no earlier than the placements a reader saw."""
    if not m:
        return
    if m.get("match/format") != 1:
        problems.append("stored match without its format: %r" % m)
        return
    timeline, misses, deck = refs(m.get("match/timeline", "")), refs(m.get("match/misses", "")), refs(m.get("match/deck", ""))
    if len(deck) + len(timeline) + len(misses) != turns + 1:
        problems.append("stored match has %d cards, not the %d dealt" % (len(deck) + len(timeline) + len(misses), turns + 1))
    if int(m.get("match/singlescore", -1)) != max(0, len(timeline) - 1):
        problems.append("stored score %r beside %d right cards" % (m.get("match/singlescore"), max(0, len(timeline) - 1)))
    if placements(m) < confirmed:
        problems.append("stored match has %d placements, a reader saw %d before the kill" % (placements(m), confirmed))


def sanitizer_report(text):
    for mark in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"):
        if mark in text:
            return mark
    return None


def run_game(game, data_dir, args, env, timeout=60):
    return subprocess.run([game, "--data-dir", data_dir] + args, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, timeout=timeout)


def one_run(number, game, work, env, durations, seed_value):
    rng = random.Random(seed_value)
    session = rng.choice(KINDS)(rng)
    folder = os.path.join(work, "run-%04d" % number)
    os.makedirs(folder)
    store = os.path.join(folder, "halcyra.db")
    seed(store, session.rows)
    script = os.path.join(folder, "session.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(session.script)
    colours = dict(SEED_PLAYERS)
    problems = []

    # 1. The session, killed after a random part of the time it takes.
    startup = durations.get("startup", 0.0)
    delay = rng.uniform(startup * 0.7, max(durations.get(session.kind, 2.0) * 1.05, startup))
    log_path = os.path.join(folder, "game.log")
    with open(log_path, "wb") as log:
        process = subprocess.Popen([game, "--data-dir", folder, "--scene", session.scene, "--script", script],
                                   env=env, stdout=log, stderr=subprocess.STDOUT)
        time.sleep(delay)
        confirmed = 0
        confirmed_placements = 0
        # What a reader finds in the file just before the kill is confirmed.
        try:
            _, seen = read_store(store, uri_ro=True)
            confirmed_placements = placements(match_rows(seen))
            names = roster_of(seen)
            if session.kind == "roster":
                matches = [i for i, state in enumerate(session.states) if state == names]
                confirmed = matches[0] if matches else 0
                if not matches:
                    problems.append("a reader saw roster %r, no state of the session" % names)
        except sqlite3.Error:
            pass
        killed = process.poll() is None
        if killed:
            process.send_signal(signal.SIGKILL)
        process.wait()
    with open(log_path, "rb") as log:
        report = sanitizer_report(log.read().decode("utf-8", "replace"))
    if report:
        problems.append("sanitizer report during the session: " + report)
    # A roster session must play through; in the others a tap may find the
    # screen in another state than the script guessed (status 1), as a
    # player's tap would. Anything else is a fault of the game.
    allowed = (0,) if session.kind == "roster" else (0, 1)
    if not killed and process.returncode not in allowed:
        problems.append("the session ended with status %d" % process.returncode)

    # 2. The store the kill left.
    try:
        verdict, rows = read_store(store)
    except sqlite3.Error as error:
        return session.kind, killed, ["store unreadable after the kill: %s" % error], folder
    if verdict != "ok":
        problems.append("integrity_check: " + verdict)
    names = check_store(rows, session, confirmed, problems, colours)
    stored_match = match_rows(rows)
    if session.kind == "match":
        check_match(stored_match, session.turns, confirmed_placements, problems)
        if not killed and process.returncode == 0 and stored_match:
            problems.append("a match played to its end left %d stored keys" % len(stored_match))
    if not killed and session.kind == "roster" and names != session.states[-1]:
        problems.append("a finished session left roster %r, not %r" % (names, session.states[-1]))

    # 3. The game starts again on it and keeps it.
    restart = run_game(game, folder, ["--quit-at-rest"], env)
    text = restart.stdout.decode("utf-8", "replace")
    if restart.returncode != 0:
        problems.append("the restart ended with status %d: %s" % (restart.returncode, text[-300:]))
    if sanitizer_report(text):
        problems.append("sanitizer report on restart: " + sanitizer_report(text))
    # The restart takes a stored match up exactly as the store holds it.
    resumed = [line.split("Resumed: ", 1)[1].strip() for line in text.splitlines() if "[Match] Resumed: " in line]
    if stored_match and resumed != [match_summary(stored_match)]:
        problems.append("the restart resumed %r, the store holds %r" % (resumed, match_summary(stored_match)))
    if not stored_match and resumed:
        problems.append("the restart resumed a match the store does not hold: %r" % resumed)
    try:
        verdict, after = read_store(store)
        # A match stored after its last placement ends as it is taken up
        # (its scores show, and a finished match leaves nothing); any other
        # is kept as it was until the next placement.
        finished_at_once = bool(stored_match) and not refs(stored_match.get("match/deck", ""))
        if match_rows(after) != ({} if finished_at_once else stored_match):
            problems.append("the restart changed the stored match")
        if verdict != "ok":
            problems.append("integrity_check after the restart: " + verdict)
        if roster_of(after) != names:
            problems.append("the restart changed the roster %r -> %r" % (names, roster_of(after)))
        check_store(after, session, 0, problems, colours) if session.kind != "roster" else None
    except sqlite3.Error as error:
        problems.append("store unreadable after the restart: %s" % error)
    if session.kind == "match" and killed and stored_match and placements(stored_match) > 0:
        session.kind = "match-mid"
    if session.kind == "roster" and killed:
        reached = [i for i in range(confirmed, len(session.states)) if session.states[i] == names]
        if reached and 0 < reached[0] < len(session.states) - 1:
            session.kind = "roster-mid"
    return session.kind, killed, problems, folder


def contention_checks(game, work, env, master):
    """The game saving while another program holds the store's write lock:
    a session under the lock shows its changes, tells the player, and writes
    them whole once the lock is let go; one killed under the lock leaves the
    file exactly as it was before the session."""
    problems = []
    timings = {}
    for variant in ("released", "killed"):
        rng = random.Random(master.random())
        session = roster_session(rng)
        folder = tempfile.mkdtemp(prefix="contention-%s-" % variant, dir=work)
        store = os.path.join(folder, "halcyra.db")
        seed(store, session.rows)
        # The game's first open turns the file to WAL mode: do it before taking the lock.
        run_game(game, folder, ["--quit-at-rest"], env)
        _, before = read_store(store)
        script = os.path.join(folder, "session.txt")
        with open(script, "w", encoding="utf-8") as f:
            # Off screen a scripted run does not pace its frames: the closing wait
            # keeps the game running (stopped below once it has saved) so the lock
            # is always let go while it still plays, however loaded the machine.
            f.write(session.script + ("wait 600\n" if variant == "released" else "wait 2\n"))
        holder = sqlite3.connect(store, timeout=5, isolation_level=None)
        holder.execute("BEGIN IMMEDIATE")
        log_path = os.path.join(folder, "game.log")
        started = time.monotonic()
        with open(log_path, "wb") as log:
            process = subprocess.Popen([game, "--data-dir", folder, "--scene", "Players", "--script", script],
                                       env=env, stdout=log, stderr=subprocess.STDOUT)
            if variant == "killed":
                time.sleep(rng.uniform(0.5, 1.0))
                process.send_signal(signal.SIGKILL)
                process.wait()
                holder.execute("COMMIT")
            else:
                # The lock is let go a little after the player was told; the
                # file must not have changed until then. The script ends with
                # a wait, in whose frames the game tries again.
                told = None
                while process.poll() is None and time.monotonic() - started < 60:
                    with open(log_path, "rb") as peek:
                        if told is None and b"not being saved" in peek.read():
                            told = time.monotonic()
                    if told is not None and time.monotonic() - told > 0.2:
                        break
                    time.sleep(0.02)
                _, seen = read_store(store, uri_ro=True)
                if seen != before:
                    problems.append("a change reached the file while another program held the lock")
                holder.execute("COMMIT")
                # Once the session's changes are in the file and the player was
                # told so, the rest of the closing wait has nothing to show.
                deadline = time.monotonic() + 30
                while process.poll() is None and time.monotonic() < deadline:
                    with open(log_path, "rb") as peek:
                        saved_again = b"being saved again" in peek.read()
                    if saved_again and roster_of(read_store(store, uri_ro=True)[1]) == session.states[-1]:
                        break
                    time.sleep(0.05)
                stopped_by_us = process.poll() is None
                if stopped_by_us:
                    process.send_signal(signal.SIGKILL)
                process.wait(timeout=60)
                timings["session under the lock"] = time.monotonic() - started
        holder.close()
        with open(log_path, "rb") as log:
            text = log.read().decode("utf-8", "replace")
        if sanitizer_report(text):
            problems.append("sanitizer report under contention: " + sanitizer_report(text))
        verdict, rows = read_store(store)
        if verdict != "ok":
            problems.append("integrity_check after contention: " + verdict)
        if variant == "killed":
            if rows != before:
                problems.append("a session killed under the lock changed the file: roster %r" % roster_of(rows))
            continue
        if not stopped_by_us and process.returncode != 0:
            problems.append("the session under the lock ended with status %d" % process.returncode)
        if roster_of(rows) != session.states[-1]:
            problems.append("after the lock was let go the file holds roster %r, not %r"
                            % (roster_of(rows), session.states[-1]))
        for line in ("Toast: Your changes are not being saved", "Toast: Your changes are being saved again"):
            if text.count(line) != 1:
                problems.append("the player was told %r %d times" % (line, text.count(line)))
    return problems, timings


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("runs", type=int)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--keep", action="store_true")
    options = parser.parse_args()

    env = dict(os.environ)
    env.update({"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy",
                "ASAN_OPTIONS": "detect_leaks=0:abort_on_error=0:halt_on_error=1",
                "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1"})
    env.pop("HALCYRA_SHOW_WINDOW", None)
    master = random.Random(options.seed if options.seed is not None else time.time_ns())
    work = tempfile.mkdtemp(prefix="halcyra-crash-")

    # How long each kind of session takes when nobody kills it: the kills land
    # anywhere in that span. The full run must also end in the session's last state.
    durations = {}
    folder = tempfile.mkdtemp(prefix="reference-", dir=work)
    seed(os.path.join(folder, "halcyra.db"), DONE_ROWS)
    started = time.monotonic()
    run_game(options.game, folder, ["--quit-at-rest"], env)
    durations["startup"] = time.monotonic() - started
    for make in set(KINDS):
        rng = random.Random(master.random())
        session = make(rng)
        folder = tempfile.mkdtemp(prefix="reference-", dir=work)
        seed(os.path.join(folder, "halcyra.db"), session.rows)
        script = os.path.join(folder, "session.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(session.script)
        started = time.monotonic()
        finished = run_game(options.game, folder, ["--scene", session.scene, "--script", script], env, timeout=120)
        durations[session.kind] = max(time.monotonic() - started, 0.3)
        if session.kind == "roster":
            _, rows = read_store(os.path.join(folder, "halcyra.db"))
            if roster_of(rows) != session.states[-1] or finished.returncode != 0:
                print("crash test: the roster session does not play as modelled (status %d, roster %r, expected %r)"
                      % (finished.returncode, roster_of(rows), session.states[-1]))
                print(finished.stdout.decode("utf-8", "replace")[-600:])
                sys.exit(2)

    print("crash test: sessions take " + ", ".join("%s %.1f s" % item for item in sorted(durations.items())))
    problems, timings = contention_checks(options.game, work, env, master)
    for problem in problems:
        print("crash test FAILED under contention: " + problem)
    print("crash test: contention checks %s (%s)" % ("failed" if problems else "passed",
          ", ".join("%s %.1f s" % item for item in timings.items())))
    failures = 1 if problems else 0
    kills = 0
    by_kind = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        futures = [pool.submit(one_run, n, options.game, work, env, durations, master.random())
                   for n in range(options.runs)]
        # And two games on one store, a quarter as many runs again.
        futures += [pool.submit(two_games_run, n, options.game, work, env, durations, master.random())
                    for n in range(max(2, options.runs // 4))]
        for future in concurrent.futures.as_completed(futures):
            kind, killed, problems, folder = future.result()
            kills += killed
            by_kind[kind] = by_kind.get(kind, 0) + 1
            if problems:
                failures += 1
                print("crash test FAILED in %s (%s, %s):" % (folder, kind, "killed" if killed else "ran to the end"))
                for problem in problems:
                    print("  " + problem)
            elif not options.keep:
                shutil.rmtree(folder, ignore_errors=True)
    # roster-mid: a roster session killed between its first and last step.
    kinds = ", ".join("%s %d" % item for item in sorted(by_kind.items()))
    print("crash test: %d runs (%d killed mid-session; %s), %d failed" % (len(futures), kills, kinds, failures))
    if failures == 0 and not options.keep:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
