#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it plays by itself, and checks after each
kill that what the account store holds agrees with itself: the finished parts, their likes and
rewards, the energy spent and the resume record of a started part.

Each episode is a new player on a fresh data folder, played with --autoplay until the energy is
short and the set's diamond pack is bought. The game plays against a development server of its own
(brickyard-server beside the game, on a free port, with a fresh state folder), which logs the
player in, pays for the purchase and checks its receipt. The first episode runs without kills and
gives the reference: the likes, keys, level and part progress after each number of finished parts,
and the energy left. A torn save shows as a state that the reference never passes through; a
purchase lost or granted twice as diamonds that do not match the granted orders, or an order the
store recorded that is still not granted when its episode ends.

    scripts/kill-loop.py --game build/release/apps/brickyard --kills 200 --seed 7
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
import time

START_COST = 30
# Energy regenerates one point per 120 s of play; runs here are short, so allow a few points.
REGEN_SLACK = 3


def start_server(server, root):
    """The development server on a free port with a fresh state folder: (process, port, folder)."""
    data = tempfile.mkdtemp(prefix="server-", dir=root)
    ready = os.path.join(data, "port")
    log = open(os.path.join(data, "server.log"), "a")
    process = subprocess.Popen([server, "--port", "0", "--data", data, "--ready-file", ready],
                               stdout=log, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 30
    while not (os.path.exists(ready) and open(ready).read().strip()):
        if process.poll() is not None or time.monotonic() > deadline:
            process.kill()
            sys.exit(f"the development server did not start; see {data}/server.log")
        time.sleep(0.05)
    return process, int(open(ready).read().strip()), data


def read_store(folder):
    """The logged-in account's values, or None when there is no account yet."""
    path = os.path.join(folder, "account.sqlite")
    if not os.path.exists(path):
        return None
    db = sqlite3.connect(path, timeout=5)
    try:
        row = db.execute("SELECT user_id FROM login WHERE slot = 0").fetchone()
        if not row:
            return None
        return dict(db.execute("SELECT key, value FROM account_values WHERE user_id = ?", (row[0],)))
    except sqlite3.OperationalError as error:
        if "no such table" in str(error):
            return None  # killed while the new store was being set up: no account yet
        return {"__error__": str(error)}
    except sqlite3.DatabaseError as error:
        return {"__error__": str(error)}
    finally:
        db.close()


def number(values, key):
    try:
        return int(values.get(key, "0") or "0")
    except ValueError:
        return None


def state_of(values):
    """(finished parts, likes, keys, level, part progress, energy, resume record present)."""
    progress = 0
    for key, value in values.items():
        if key.startswith("5_stage_datas_"):
            progress += json.loads(value).get("stageID", 0)
    info = json.loads(values.get("5_playerInfo", "{}") or "{}")
    record = values.get("5_stageRecordData", "")
    return {
        "parts": number(values, "9_PartFinish"),
        "likes": number(values, "0_currency_like"),
        "keys": number(values, "0_currency_key"),
        "level": info.get("playerLevel", 0),
        "progress": progress,
        "energy": number(values, "0_currency_power"),
        "resume": bool(record) and json.loads(record).get("maxWaves", 0) > 0,
        "diamonds": number(values, "0_currency_diamond"),
        "granted": len(granted_orders(values)),
    }


def granted_orders(values):
    return set(json.loads(values.get("1_payGrantedOrders", "[]") or "[]"))


def paid_orders(server_data):
    """The order ids the development server paid, for every episode."""
    db = sqlite3.connect(os.path.join(server_data, "server.sqlite"), timeout=5)
    try:
        return [row[0] for row in db.execute("SELECT order_id FROM store_orders")]
    finally:
        db.close()


def store_rows(folder, sql):
    """The first column of a query of the store's file, [] without the file."""
    path = os.path.join(folder, "store.sqlite")
    if not os.path.exists(path):
        return []
    db = sqlite3.connect(path, timeout=5)
    try:
        return [row[0] for row in db.execute(sql)]
    except sqlite3.DatabaseError:
        return []
    finally:
        db.close()


def store_orders(folder):
    """The order ids the store has recorded, in order."""
    return store_rows(folder, "SELECT order_id FROM issued_orders ORDER BY number")


def run(game, folder, port, seed, kill_after=None, frames=200000):
    """Plays with --autoplay SEED (only starts the game when seed is None); the exit code, None when killed."""
    args = [game, "--data", folder, "--server", f"http://127.0.0.1:{port}", "--frames", str(frames)]
    if seed is not None:
        args += ["--autoplay", str(seed)]
    with open(os.path.join(folder, "run.log"), "a") as log:
        process = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT)
        try:
            process.wait(timeout=kill_after)
            return process.returncode
        except subprocess.TimeoutExpired:
            process.send_signal(signal.SIGKILL)
            process.wait()
            return None


# Log lines that mark where a run has got to; the last one seen before a kill names its phase.
PHASES = (("scene HomeScene", "home"), ("scene ScenePexo", "build"), ("AddPlayerExp", "part finish"),
          ("autoplay: purchase", "purchase"))


def phase_of_last_run(folder):
    """Where the last run in the folder's log had got to: boot, home, build, part finish or purchase."""
    with open(os.path.join(folder, "run.log")) as log:
        lines = log.read().splitlines()
    starts = [i for i, line in enumerate(lines) if line.startswith("Brickyard ") and "data folder" in line]
    lines = lines[starts[-1]:] if starts else lines
    phase = "boot"
    for line in lines:
        for marker, name in PHASES:
            if marker in line:
                phase = name
    return phase


def out_of_energy(folder):
    with open(os.path.join(folder, "run.log")) as log:
        return "autoplay: out of energy" in log.read()


def played_out(folder, last_parts, pack):
    """Whether the episode has finished every part the reference reached, with no part started, and
    made its purchase."""
    values = read_store(folder)
    if not values or "__error__" in values:
        return False
    state = state_of(values)
    return state["parts"] >= last_parts and not state["resume"] and (not pack or state["granted"] > 0)


def settle(game, folder, port, pack, granted):
    """Starts the game once more on an episode's folder without playing: every order the store
    recorded must be granted then, and the diamonds must be the granted packs. Adds the granted
    orders to `granted`; the faults, as texts."""
    code = run(game, folder, port, None, frames=900)
    values = read_store(folder)
    if code != 0 or not values or "__error__" in values:
        return [f"{folder}: the settling start failed (exit {code})"]
    granted |= granted_orders(values)
    lost = [order for order in store_orders(folder) if order not in granted_orders(values)]
    faults = [f"{folder}: order {order} recorded but never granted" for order in lost]
    unsettled = store_rows(folder, "SELECT request_id FROM purchase_requests")
    faults += [f"{folder}: purchase request {request} never settled" for request in unsettled]
    state = state_of(values)
    if pack and state["diamonds"] != state["granted"] * pack:
        faults.append(f"{folder}: {state['diamonds']} diamonds for {state['granted']} granted orders of {pack}")
    return faults


def check(state, reference, starting_energy, pack):
    """The faults of one state against the reference, as texts."""
    faults = []
    parts = state["parts"]
    ref = reference.get(parts)
    if ref is None:
        return [f"{parts} finished parts never seen in the reference"]
    if pack and state["diamonds"] != state["granted"] * pack:
        faults.append(f"{state['diamonds']} diamonds for {state['granted']} granted orders of {pack}")
    for key in ("likes", "keys", "level", "progress"):
        if state[key] != ref[key]:
            faults.append(f"{key} {state[key]} after {parts} parts, expected {ref[key]}")
    # Every start spends 30 energy; a started part that is not finished keeps its resume record.
    expected = ref["energy"] - (START_COST if state["resume"] else 0)
    if not 0 <= state["energy"] - expected <= REGEN_SLACK and state["energy"] != starting_energy:
        faults.append(f"energy {state['energy']} with resume={state['resume']} after {parts} parts, "
                      f"expected {expected}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--server", help="development server (default: brickyard-server beside the game)")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=8.0, help="longest run before a kill, in seconds")
    parser.add_argument("--keep", help="folder for the episodes (default: a new temporary folder)")
    options = parser.parse_args()
    rng = random.Random(options.seed)
    root = options.keep or tempfile.mkdtemp(prefix="kill-loop-")
    os.makedirs(root, exist_ok=True)
    server_path = options.server or os.path.join(os.path.dirname(os.path.abspath(options.game)), "brickyard-server")
    server, port, server_data = start_server(server_path, root)
    try:
        return kill_loop(options, rng, root, port, server_data)
    finally:
        server.terminate()
        server.wait()


def kill_loop(options, rng, root, port, server_data):
    # The reference: one episode in steps, a state read at home after every part.
    folder = tempfile.mkdtemp(prefix="reference-", dir=root)
    reference = {}
    starting_energy = None
    previous = None
    pack = None  # the diamonds one purchase grants
    if run(options.game, folder, port, None, frames=600) != 0 or not read_store(folder):
        sys.exit(f"first start failed; see {folder}/run.log")
    reference[0] = state_of(read_store(folder))  # the new player, nothing started
    for _ in range(40):
        code = run(options.game, folder, port, 0, frames=900)
        values = read_store(folder)
        if code != 0 or values is None:
            sys.exit(f"reference run failed (exit {code}); see {folder}/run.log")
        state = state_of(values)
        if starting_energy is None:
            starting_energy = state["energy"]
        if not state["resume"]:
            reference.setdefault(state["parts"], state)
        if state["granted"] == 1:
            pack = state["diamonds"]
        if out_of_energy(folder) or state == previous:  # nothing left to play
            break
        previous = state
    if pack is None:
        sys.exit(f"the reference episode bought nothing; see {folder}/run.log")
    print(f"reference: {sorted(reference)} finished parts seen, starting energy {starting_energy}, "
          f"one purchase grants {pack} diamonds", flush=True)
    last_parts = max(reference)
    reference_folder = folder

    kills = 0
    episodes = 0
    faults = []
    seen_parts = {}
    phases = {}  # kills by the phase they hit
    ungranted = 0  # kills after which the store held an order not granted yet
    granted = set()  # the orders granted in any episode
    faults += settle(options.game, reference_folder, port, pack, granted)
    folder = None
    while kills < options.kills:
        if folder is None or out_of_energy(folder) or played_out(folder, last_parts, pack):
            if folder is not None:
                faults += settle(options.game, folder, port, pack, granted)
            folder = tempfile.mkdtemp(prefix="episode-", dir=root)
            episodes += 1
        seed = rng.randrange(1 << 30)
        code = run(options.game, folder, port, seed, kill_after=rng.uniform(0.2, options.longest))
        if code is not None:
            if code != 0:
                faults.append(f"{folder}: exit {code} without a kill")
            continue
        kills += 1
        phase = phase_of_last_run(folder)
        phases[phase] = phases.get(phase, 0) + 1
        values = read_store(folder)
        if values is None:
            continue
        if "__error__" in values:
            faults.append(f"{folder}: store unreadable after kill {kills}: {values['__error__']}")
            continue
        if not values:
            continue
        state = state_of(values)
        seen_parts[state["parts"]] = seen_parts.get(state["parts"], 0) + 1
        orders = len(store_orders(folder))
        if orders > state["granted"]:
            ungranted += 1
        if state["granted"] > orders:
            faults.append(f"kill {kills} ({folder}): {state['granted']} orders granted, {orders} recorded")
        for fault in check(state, reference, starting_energy, pack):
            faults.append(f"kill {kills} ({folder}): {fault}")
        if kills % 20 == 0:
            print(f"{kills} kills, {episodes} episodes, {len(faults)} faults", flush=True)

    faults += settle(options.game, folder, port, pack, granted)
    paid = paid_orders(server_data)
    # The reference episode's orders count too: it settles like the others.
    faults += [f"order {order} paid at the server but granted in no episode" for order in paid if order not in granted]
    print(f"kills: {kills}; episodes: {episodes}; states by finished parts: {dict(sorted(seen_parts.items()))}")
    print(f"kills by phase: {phases}")
    print(f"kills leaving an order recorded but not yet granted: {ungranted}")
    print(f"purchases paid at the server: {len(paid)}; granted: {len(granted)}")
    print(f"faults: {len(faults)}")
    for fault in faults:
        print("  " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
