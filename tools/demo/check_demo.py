#!/usr/bin/env python3
"""Checks the demo folder written by make_demo.py: the logs' layout (CR LF
lines, header keys, player and unit blocks, 17-column soldier rows ended by an
empty line), that each player's totals agree with the soldiers' fates, the unit
production table's shape, and one well-formed picture per unit type.

    python3 tools/demo/check_demo.py [DEMO_DIR]

Prints what it found and exits with status 1 on the first list of problems.
"""

import struct
import sys
from pathlib import Path

HEADER_KEYS = [
    "Battle Type::", "Date::", "Time::", "Host::", "Attackers::", "Defenders::",
    "Victory for::", "Game Time::", "Map Name::", "Battle Name::", "Attackers' Florins::",
    "Defenders' Florins::", "Season::", "Difficulty::", "Time Limit::", "Game Style::",
    "Unit Size::", "Limited Ammo::", "Fatigue::", "Morale::", "Restricted Camera::",
    "Battle Terminated How?::",
]
PLAYER_KEYS = [
    "Player Type::", "Stance::", "Florins Allocated::", "Florins Spent::", "Number of Units::",
    "Total Troop Count::", "Total Men Killed::", "Total Men Captured::", "Total Men Routed::",
    "Total Enemy Killed::", "Total Enemy Captured::", "General's Rank::",
]
UNIT_KEYS = ["Unit Type:", "Is General:", "Kills This Battle:", "Losses This Battle:",
             "Inital Cost of Unit:"]
FATES = ["VICTORIOUS", "WITHDREW", "ROUTED", "CAPTURED", "DEAD"]


class Problems(list):
    def need(self, condition, message):
        if not condition:
            self.append(message)
        return condition


def split_crlf(data, name, problems):
    problems.need(data.endswith(b"\r\n"), f"{name}: does not end in CR LF")
    lines = data.split(b"\r\n")[:-1]
    for number, line in enumerate(lines, 1):
        problems.need(b"\r" not in line and b"\n" not in line,
                      f"{name}:{number}: lone CR or LF")
    return [line.decode("cp1252") for line in lines]


def check_soldier_row(row, where, problems):
    cols = row.split("\t")
    if not problems.need(len(cols) == 17, f"{where}: {len(cols)} columns, not 17"):
        return None
    problems.need(cols[0] != "", f"{where}: column 1 empty")
    problems.need(cols[13:16] == ["", "", ""], f"{where}: columns 14 to 16 not empty")
    problems.need(cols[16] in FATES, f"{where}: fate {cols[16]!r}")
    for col, top in ((3, 9), (7, 5), (9, 5), (5, 20), (11, 99), (13, 99)):
        text = cols[col - 1]
        problems.need(text.isdigit() and int(text) <= top,
                      f"{where}: column {col} is {text!r}")
    return cols[16]


def check_log(path, problems):
    name = path.name
    lines = split_crlf(path.read_bytes(), name, problems)
    for i, key in enumerate(HEADER_KEYS):
        problems.need(i < len(lines) and lines[i].startswith(key),
                      f"{name}:{i + 1}: header key {key!r} expected")
    for key in ("Date::", "Time::"):
        line = next(l for l in lines if l.startswith(key))
        problems.need(line[6] == " " and len(line) == 15, f"{name}: {line!r}")
    players = []
    n = len(HEADER_KEYS)
    while n < len(lines):
        line = lines[n]
        if line.startswith("Player Name::"):
            keys = {}
            for k, key in enumerate(PLAYER_KEYS):
                text = lines[n + 1 + k]
                problems.need(text.startswith(key + " "), f"{name}:{n + 2 + k}: {key!r}")
                keys[key] = text[len(key) + 1:]
            players.append({"name": line[14:].strip(), "keys": keys, "units": []})
            n += 1 + len(PLAYER_KEYS)
            continue
        if line.startswith("Unit Type:"):
            unit = {}
            for k, key in enumerate(UNIT_KEYS):
                text = lines[n + k]
                problems.need(text.startswith(key + " "), f"{name}:{n + 1 + k}: {key!r}")
                unit[key] = text[len(key):].strip()
            problems.need(all(c.isalnum() or c in " _" for c in unit["Unit Type:"]),
                          f"{name}:{n + 1}: unit type unfit for a file name")
            n += len(UNIT_KEYS)
            problems.need(lines[n].startswith("Soldier\t"), f"{name}:{n + 1}: heading expected")
            n += 1
            fates = dict.fromkeys(FATES, 0)
            start = n
            while n < len(lines) and len(lines[n]) >= 2:
                fate = check_soldier_row(lines[n], f"{name}:{n + 1}", problems)
                if fate:
                    fates[fate] += 1
                n += 1
            problems.need(n < len(lines) and lines[n] == "",
                          f"{name}:{n + 1}: soldier table not ended by an empty line")
            unit["soldiers"] = n - start
            unit["fates"] = fates
            problems.need(0 < unit["soldiers"] <= 120, f"{name}:{start}: {n - start} soldiers")
            players[-1]["units"].append(unit)
        n += 1
    problems.need(0 < len(players) <= 8, f"{name}: {len(players)} players")
    for p in players:
        units, keys = p["units"], p["keys"]
        problems.need(len(units) <= 16, f"{name}: {p['name']} has {len(units)} units")

        def total(f):
            return sum(u["fates"][f] for u in units)
        expected = {
            "Number of Units::": len(units),
            "Total Troop Count::": sum(u["soldiers"] for u in units),
            "Total Men Killed::": total("DEAD"),
            "Total Men Captured::": total("CAPTURED"),
            "Total Men Routed::": total("ROUTED"),
            "Total Enemy Killed::": sum(int(u["Kills This Battle:"]) for u in units),
            "Florins Spent::": sum(int(u["Inital Cost of Unit:"]) for u in units),
        }
        for key, value in expected.items():
            problems.need(int(keys[key]) == value,
                          f"{name}: {p['name']} {key} {keys[key]} but the units give {value}")
        problems.need(int(keys["Florins Spent::"]) <= int(keys["Florins Allocated::"]),
                      f"{name}: {p['name']} overspent")
        problems.need(sum(int(u["Inital Cost of Unit:"]) for u in units) < 32768,
                      f"{name}: {p['name']} costs do not fit 16 bits")
    return players


def check_unit_prod(path, problems):
    lines = split_crlf(path.read_bytes(), path.name, problems)
    start = next((i for i, l in enumerate(lines) if l.startswith("DATA START")), None)
    if not problems.need(start is not None, "no DATA START line"):
        return set()
    types = set()
    n = start + 1
    while problems.need(n < len(lines), "unit table ends before KHorse"):
        row = lines[n]
        if row.startswith("KHorse"):
            break
        cols = row.split("\t")
        if problems.need(len(cols) >= 12 and cols[-1] == "", f"unit table row {row!r}"):
            for text in cols[2:9]:
                problems.need(text.lstrip("-").isdigit() and -32768 <= int(text) <= 32767,
                              f"unit table number {text!r}")
            types.add(cols[0])
        problems.need(n + 1 < len(lines) and lines[n + 1] == "",
                      f"unit table line {n + 2} should be empty")
        n += 2
    problems.need(len(types) <= 150, "more than 150 unit table rows")
    return types


def check_picture(path, problems):
    data = path.read_bytes()
    magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    info, width, height, planes, bits, compression, image = struct.unpack_from(
        "<IiiHHII", data, 14)
    problems.need(magic == b"BM" and size == len(data) and offset == 54 and info == 40
                  and (width, height, planes, bits, compression) == (48, 48, 1, 24, 0)
                  and image == 48 * 48 * 3 and len(data) == 54 + image,
                  f"{path.name}: not a 48 x 48 24-bit bitmap")


def main():
    demo = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "demo"
    problems = Problems()
    logs = sorted(p for p in demo.iterdir() if p.name.lower().startswith("internet")
                  and p.name.lower().endswith(".log"))
    problems.need(len(logs) >= 4, f"only {len(logs)} logs")
    all_units, names, wide = [], [], False
    for log in logs:
        players = check_log(log, problems)
        data = log.read_bytes()
        try:
            data.decode("utf-8")
        except UnicodeDecodeError:
            wide = True
            problems.need(any(b >= 0x80 for b in data), f"{log.name}: no byte above 0x7F")
        names += [p["name"] for p in players]
        all_units += [u for p in players for u in p["units"]]
        sizes = ", ".join(f"{len(p['units'])}" for p in players)
        print(f"{log.name}: {len(players)} players, units per player {sizes}, "
              f"{sum(u['soldiers'] for p in players for u in p['units'])} soldier rows")
    problems.need(wide, "no log with Windows-1252 letters (all are valid UTF-8)")
    problems.need(any("Hrok" in n or "Gormax" in n for n in names), "no greeting name")

    def has(test, what):
        problems.need(any(test(u["fates"], u["soldiers"]) for u in all_units), f"no {what} unit")
    has(lambda f, n: f["VICTORIOUS"] == n, "all-victorious")
    has(lambda f, n: f["DEAD"] + f["CAPTURED"] == n, "wiped-out")
    has(lambda f, n: 2 * f["ROUTED"] > n, "routed-heavy")
    has(lambda f, n: f["ROUTED"] % 2 == 1, "odd-routed")
    has(lambda f, n: n == 120, "120-soldier")

    table = check_unit_prod(demo / "VIKINGS_UNIT_PROD.txt", problems)
    for unit_type in sorted({u["Unit Type:"] for u in all_units}):
        problems.need(unit_type in table, f"{unit_type}: not in the unit table")
        picture = demo / "unitbmp" / f"{unit_type}.bmp"
        if problems.need(picture.is_file(), f"{unit_type}: no picture"):
            check_picture(picture, problems)
    print(f"{len(table)} unit types in the table, "
          f"{len({u['Unit Type:'] for u in all_units})} used in the logs")
    for problem in problems:
        print("PROBLEM:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
