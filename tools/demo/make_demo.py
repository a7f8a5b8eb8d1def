#!/usr/bin/env python3
"""Writes Skald's demo working folder: sample battle logs, a unit production
table and one picture per unit type.

Everything here is invented. The output is fully determined by this script
(fixed seeds, no clock, no environment), so running it again gives the same
bytes; the results are committed because the tool's users never run this.

    python3 tools/demo/make_demo.py            # writes demo/ at the repo root
    python3 tools/demo/make_demo.py --out DIR  # writes elsewhere (for checks)

The game writes its files in Windows-1252 with CR LF line ends, so every text
file here is encoded that way.
"""

import argparse
import math
import random
import struct
import sys
import zlib
from dataclasses import dataclass, field
from pathlib import Path

SEED = 20030614
ENCODING = "cp1252"
EOL = "\r\n"
MAX_SOLDIERS = 120

# Fates, in the order the counts are kept below.
VICTORIOUS, WITHDREW, ROUTED, CAPTURED, DEAD = range(5)
FATE_TEXT = ("VICTORIOUS", "WITHDREW", "ROUTED", "CAPTURED", "DEAD")

# Unit categories; they also choose the picture's colours and glyph.
BODYGUARD = "Bodyguard"
HEAVY = "Heavy Infantry"
SPEAR = "Spearmen"
SHOCK = "Shock Troops"
MISSILE = "Missile"
SKIRMISH = "Skirmishers"
CAVALRY = "Cavalry"
LEVY = "Levy"


@dataclass(frozen=True)
class UnitKind:
    """One row of the unit production table."""

    name: str
    category: str
    faction: str
    cost: int  # florins for `men` soldiers
    men: int  # soldiers at the game's standard unit size of 60
    honour: int
    armour: int
    weapon: int
    speed: int
    morale: int
    arms: str
    note: str


CATALOGUE = [
    # Norse raiders
    UnitKind("Hirdmen", BODYGUARD, "Viking", 800, 20, 3, 3, 2, 5, 10, "Sword",
             "Sworn companions of the jarl"),
    UnitKind("Huscarls", HEAVY, "Viking", 900, 60, 2, 3, 2, 4, 8, "Dane axe",
             "Household warriors in mail"),
    UnitKind("Jomsvikings", HEAVY, "Viking", 1100, 60, 3, 3, 3, 4, 10, "Sword",
             "Brotherhood of the sea fort"),
    UnitKind("Bondi Spearmen", SPEAR, "Viking", 350, 60, 0, 1, 1, 4, 5, "Spear",
             "Free farmers called to the levy"),
    UnitKind("Berserkers", SHOCK, "Viking", 700, 40, 2, 0, 3, 6, 12, "Bearded axe",
             "Fight in a rage without mail"),
    UnitKind("Norse Bowmen", MISSILE, "Viking", 400, 60, 0, 0, 1, 5, 4, "Self bow",
             "Hunters and ship archers"),
    UnitKind("Thralls", LEVY, "Viking", 150, 100, 0, 0, 0, 4, 2, "Club",
             "Unfree labourers given clubs"),
    UnitKind("Raider Horse", CAVALRY, "Viking", 650, 40, 1, 1, 1, 8, 6, "Spear",
             "Raiders on captured horses"),
    # English kingdoms
    UnitKind("Ealdorman Guard", BODYGUARD, "Saxon", 850, 20, 3, 3, 2, 5, 10, "Sword",
             "Retinue of the ealdorman"),
    UnitKind("Thegns", HEAVY, "Saxon", 850, 60, 2, 3, 2, 4, 8, "Sword",
             "Landed warriors of the shire"),
    UnitKind("Fyrd Spearmen", SPEAR, "Saxon", 300, 60, 0, 1, 1, 4, 5, "Spear",
             "The select fyrd"),
    UnitKind("Saxon Archers", MISSILE, "Saxon", 380, 60, 0, 0, 1, 5, 4, "Bow",
             "Archers of the great fyrd"),
    UnitKind("Mounted Thegns", CAVALRY, "Saxon", 900, 40, 2, 2, 2, 8, 7, "Lance",
             "Thegns who keep their horses"),
    UnitKind("Peasant Levy", LEVY, "Saxon", 120, 100, 0, 0, 0, 4, 2, "Billhook",
             "Every free man of the hundred"),
    # Irish kingdoms
    UnitKind("Lucht Tighe", BODYGUARD, "Irish", 750, 20, 3, 2, 2, 6, 10, "Sword",
             "Household of the king"),
    UnitKind("Irish Axemen", SHOCK, "Irish", 600, 60, 1, 1, 2, 5, 7, "Axe",
             "Heavy axes learned from the Ostmen"),
    UnitKind("Ostmen Spearmen", SPEAR, "Irish", 380, 60, 1, 1, 1, 4, 6, "Spear",
             "Town levies of Dublin and Waterford"),
    UnitKind("Kerns", SKIRMISH, "Irish", 280, 60, 0, 0, 1, 7, 4, "Javelins",
             "Light foot with darts"),
    UnitKind("Irish Horse", CAVALRY, "Irish", 550, 40, 1, 0, 1, 8, 5, "Javelins",
             "Horsemen who throw and ride off"),
    # Franks
    UnitKind("Paladins", BODYGUARD, "Frankish", 1000, 20, 3, 4, 3, 6, 10, "Lance",
             "Companions of the count"),
    UnitKind("Frankish Knights", CAVALRY, "Frankish", 1200, 40, 2, 4, 3, 7, 9, "Lance",
             "Armoured horsemen"),
    UnitKind("Milites", HEAVY, "Frankish", 800, 60, 1, 3, 2, 4, 7, "Sword",
             "Foot soldiers of the march"),
    UnitKind("Frankish Spearmen", SPEAR, "Frankish", 350, 60, 0, 2, 1, 4, 5, "Spear",
             "Spearmen of the lantweri"),
    UnitKind("Crossbowmen", MISSILE, "Frankish", 500, 60, 0, 1, 2, 4, 4, "Crossbow",
             "Hired bolt shooters"),
    # Norse spelled the old way: these names hold letters beyond ASCII, which the
    # game writes as single Windows-1252 bytes.
    UnitKind("Hirðmenn", BODYGUARD, "Norse", 820, 20, 3, 3, 2, 5, 10, "Sverð",
             "Hirð of the konungr"),
    UnitKind("Húskarl", HEAVY, "Norse", 920, 60, 2, 3, 2, 4, 8, "Breiðøx",
             "Húskarlar of the jarl"),
    UnitKind("Jómsvíkingar", HEAVY, "Norse", 1100, 60, 3, 3, 3, 4, 10, "Sverð",
             "Men of Jómsborg"),
    UnitKind("Væringjar", HEAVY, "Norse", 1150, 60, 3, 4, 3, 4, 10, "Øx",
             "Back from Miklagarðr"),
    UnitKind("Bóndi Spjótmenn", SPEAR, "Norse", 360, 60, 0, 1, 1, 4, 5, "Spjót",
             "Bændr with spears"),
    UnitKind("Skjaldmær", SHOCK, "Norse", 680, 40, 2, 1, 3, 6, 11, "Sverð",
             "Shield maidens"),
    UnitKind("Bogmaðr", MISSILE, "Norse", 410, 60, 0, 0, 1, 5, 4, "Bogi",
             "Bowmen of the fleet"),
    UnitKind("Þrælar", LEVY, "Norse", 150, 100, 0, 0, 0, 4, 2, "Kylfa",
             "Thralls of the farms"),
]
KINDS = {kind.name: kind for kind in CATALOGUE}

HOMES = {
    "Viking": ["Hedeby", "Kaupang", "Birka", "Ribe", "Jorvik", "Uppsala", "Lade"],
    "Saxon": ["Winchester", "Wareham", "Tamworth", "Lundenwic", "Exeter", "Bath"],
    "Irish": ["Cashel", "Armagh", "Kells", "Dublin", "Clonmacnoise", "Tara"],
    "Frankish": ["Rouen", "Paris", "Laon", "Aachen", "Tours", "Reims"],
    "Norse": ["Árós", "Hróarskelda", "Óðinsey", "Þrándheimr", "Björgvin", "Vébjörg"],
}
DEFAULT_RANKS = ["Captain", "Sergeant", "Veteran", "Warrior", "Recruit"]
RANKS = {"Norse": ["Hersir", "Stýrimaðr", "Drengr", "Þegn", "Ungr"]}
SHIELDS = {BODYGUARD: "Kite", HEAVY: "Round", SPEAR: "Round", SHOCK: "None",
           MISSILE: "None", SKIRMISH: "Buckler", CAVALRY: "Kite", LEVY: "None"}
HELMS = ["Spangen", "Nasal", "Cap", "None"]
SOLDIER_HEADING = ["Soldier", "Rank", "Honour", "Age", "Wounds", "Shield", "Armour",
                   "Helm", "Weapon", "Arms", "Kills", "Home", "Battles", "", "", "", "Fate"]

# How likely each category is to do the killing on its side.
KILL_WEIGHT = {BODYGUARD: 1.3, HEAVY: 1.2, SPEAR: 0.9, SHOCK: 1.5, MISSILE: 1.4,
               SKIRMISH: 1.0, CAVALRY: 1.3, LEVY: 0.35}


@dataclass
class Unit:
    kind: UnitKind
    soldiers: int
    honour: int
    armour: int
    weapon: int
    is_general: bool
    fates: list  # counts indexed by VICTORIOUS .. DEAD
    kills: int = 0
    soldier_kills: list = field(default_factory=list)

    @property
    def cost(self):
        per_man = self.kind.cost / self.kind.men
        upgrades = (1 + 0.12 * max(0, self.honour - self.kind.honour)
                    + 0.08 * max(0, self.armour - self.kind.armour)
                    + 0.08 * max(0, self.weapon - self.kind.weapon))
        return int(math.floor(per_man * self.soldiers * upgrades / 5 + 0.5)) * 5


@dataclass
class Player:
    name: str
    stance: str
    faction: str
    rank: str
    units: list
    allocated: int = 0
    enemy_captured: int = 0

    def total(self, fate):
        return sum(unit.fates[fate] for unit in self.units)


@dataclass
class Battle:
    file_name: str
    header: list  # (key, value) pairs in the order the game writes them
    players: list


# ---------------------------------------------------------------- armies ----

PROFILES = {
    # name: ranges of shares for (VICTORIOUS, WITHDREW, ROUTED, CAPTURED, DEAD)
    "unscathed": ((1, 1), (0, 0), (0, 0), (0, 0), (0, 0)),
    "held": ((0.7, 0.92), (0, 0.05), (0, 0.06), (0, 0), (0.05, 0.2)),
    "bloodied": ((0.35, 0.6), (0, 0.1), (0.03, 0.15), (0, 0.05), (0.25, 0.4)),
    "withdrew": ((0, 0.15), (0.45, 0.75), (0.03, 0.12), (0, 0.03), (0.1, 0.3)),
    "routed": ((0, 0.08), (0, 0.05), (0.4, 0.7), (0.05, 0.15), (0.15, 0.35)),
    "broken": ((0, 0.05), (0, 0), (0.2, 0.4), (0.1, 0.2), (0.3, 0.5)),
    "wiped": ((0, 0), (0, 0), (0, 0), (0, 0.15), (0.85, 1)),
}
WINNER_PROFILES = ["unscathed", "held", "held", "held", "bloodied", "bloodied", "withdrew"]
LOSER_PROFILES = ["routed", "routed", "broken", "wiped", "bloodied", "withdrew", "broken"]


def split_counts(rng, soldiers, profile):
    """Turns a profile's share ranges into whole fate counts summing to soldiers."""
    shares = [rng.uniform(low, high) for low, high in PROFILES[profile]]
    scale = sum(shares)
    exact = [soldiers * share / scale for share in shares]
    counts = [int(value) for value in exact]
    # Largest remainders first, so the counts add up without bias.
    order = sorted(range(5), key=lambda i: (counts[i] - exact[i], i))
    for i in order[: soldiers - sum(counts)]:
        counts[i] += 1
    return counts


def random_unit(rng, kind, unit_size, full_strength, is_general, winner):
    scale = unit_size / 60 * (1 if full_strength else rng.choice([1, 1, 1, 0.75, 0.5]))
    soldiers = max(1, min(MAX_SOLDIERS, round(kind.men * scale)))
    honour = min(9, kind.honour + rng.choice([0, 0, 0, 1, 1, 2]))
    armour = min(5, kind.armour + rng.choice([0, 0, 1]))
    weapon = min(5, kind.weapon + rng.choice([0, 0, 1]))
    profile = rng.choice(WINNER_PROFILES if winner else LOSER_PROFILES)
    return Unit(kind, soldiers, honour, armour, weapon, is_general,
                split_counts(rng, soldiers, profile))


def random_army(rng, faction, size, unit_size, winner, full_strength=False, general=None,
                include=()):
    """A general's unit first, then the named kinds, then a mix weighted towards
    the line infantry."""
    kinds = [k for k in CATALOGUE if k.faction == faction]
    guard = next((k for k in kinds if k.category == BODYGUARD), None)
    if general is None:
        general = guard
    line = [k for k in kinds if k.category != BODYGUARD]
    if full_strength:
        line = [k for k in line if k.men * unit_size / 60 >= MAX_SOLDIERS]
    weights = [{SPEAR: 4, HEAVY: 3, MISSILE: 3, LEVY: 2}.get(k.category, 2) for k in line]
    units = [random_unit(rng, general, unit_size, full_strength, True, winner)]
    for name in include:
        units.append(random_unit(rng, KINDS[name], unit_size, full_strength, False, winner))
    while len(units) < size:
        kind = rng.choices(line, weights)[0]
        units.append(random_unit(rng, kind, unit_size, full_strength, False, winner))
    return units


def scripted_unit(name, honour, armour, weapon, fates, is_general=False):
    """A unit with hand-chosen figures, so its worth can be checked by hand."""
    return Unit(KINDS[name], sum(fates), honour, armour, weapon, is_general, list(fates))


def share_out(rng, total, weights):
    """Splits a whole number into parts proportional to weights."""
    if not weights:
        return []
    scale = sum(weights)
    exact = [total * w / scale for w in weights]
    parts = [int(value) for value in exact]
    order = sorted(range(len(parts)), key=lambda i: (parts[i] - exact[i], i))
    for i in order[: total - sum(parts)]:
        parts[i] += 1
    return parts


def assign_kills(rng, players):
    """Hands each side the enemy dead as kills, so that a side's 'Total Enemy
    Killed' matches the other sides' 'Total Men Killed'. A third party (a player
    on neither side) shares the dead of each side with the remaining one, in
    proportion to the soldiers each brought."""
    groups = sorted({p.stance for p in players})
    troops = {g: sum(u.soldiers for p in players if p.stance == g for u in p.units)
              for g in groups}
    pool = {g: 0 for g in groups}
    captured = {g: 0 for g in groups}
    for g in groups:
        others = [h for h in groups if h != g]
        weights = [troops[h] for h in others]
        dead = sum(p.total(DEAD) for p in players if p.stance == g)
        taken = sum(p.total(CAPTURED) for p in players if p.stance == g)
        for h, part in zip(others, share_out(rng, dead, weights)):
            pool[h] += part
        for h, part in zip(others, share_out(rng, taken, weights)):
            captured[h] += part
    for g in groups:
        side = [p for p in players if p.stance == g]
        units = [u for p in side for u in p.units]
        weights = [u.soldiers * KILL_WEIGHT[u.kind.category]
                   * (0.4 + (u.fates[VICTORIOUS] + u.fates[WITHDREW]) / u.soldiers)
                   * rng.uniform(0.5, 1.5) for u in units]
        for unit, kills in zip(units, share_out(rng, pool[g], weights)):
            unit.kills = kills
        for player, taken in zip(side, share_out(rng, captured[g], [1] * len(side))):
            player.enemy_captured = taken
    for player in players:
        for unit in player.units:
            alive = [1.3 if f in (VICTORIOUS, WITHDREW) else 0.8
                     for f in range(5) for _ in range(unit.fates[f])]
            unit.soldier_kills = [0] * unit.soldiers
            if unit.kills:
                for i in rng.choices(range(unit.soldiers), alive, k=unit.kills):
                    unit.soldier_kills[i] += 1


def budget(players):
    """Each side gets the same allowance: the dearest army, rounded up."""
    for stance in {p.stance for p in players}:
        side = [p for p in players if p.stance == stance]
        top = max(sum(u.cost for u in p.units) for p in side)
        for player in side:
            player.allocated = (top // 1000 + 1) * 1000


# ---------------------------------------------------------------- logs ------

def header(battle_type, date, time, host, attackers, defenders, victory, game_time, map_name,
           battle_name, att_florins, def_florins, season, difficulty, time_limit, style,
           unit_size, ammo, fatigue, morale, camera, terminated):
    """Header lines in the game's order. "Date::", "Time::" and "Host::" keep a
    blank before the value, and so does "Map Name::"; the untrimmed text keys
    ("Battle Type::", "Season::", "Difficulty::") carry their value right after
    the key, since any blank there would show on screen."""
    return [
        f"Battle Type::{battle_type}",
        f"Date:: {date}",
        f"Time:: {time}",
        f"Host:: {host}",
        f"Attackers:: {', '.join(attackers)}",
        f"Defenders:: {', '.join(defenders)}",
        f"Victory for:: {victory}",
        f"Game Time:: {game_time}",
        f"Map Name:: {map_name}",
        f"Battle Name:: {battle_name}",
        f"Attackers' Florins:: {att_florins}",
        f"Defenders' Florins:: {def_florins}",
        f"Season::{season}",
        f"Difficulty::{difficulty}",
        f"Time Limit:: {time_limit}",
        f"Game Style:: {style}",
        f"Unit Size:: {unit_size}",
        f"Limited Ammo:: {ammo}",
        f"Fatigue:: {fatigue}",
        f"Morale:: {morale}",
        f"Restricted Camera:: {camera}",
        f"Battle Terminated How?:: {terminated}",
    ]


def soldier_rows(rng, unit, ranks, homes):
    fates = [f for f in range(5) for _ in range(unit.fates[f])]
    rng.shuffle(fates)
    wounds = {VICTORIOUS: (0, 1), WITHDREW: (0, 2), ROUTED: (0, 2), CAPTURED: (1, 2),
              DEAD: (3, 3)}
    rows = []
    for number, fate in enumerate(fates, start=1):
        if number == 1:
            rank, honour = ranks[0], unit.honour
        elif number <= 3:
            rank, honour = ranks[1], unit.honour
        else:
            honour = max(0, min(9, unit.honour + rng.choice([-1, 0, 0, 0, 1])))
            rank = ranks[2 if honour > unit.honour else 3 if honour == unit.honour else 4]
        row = [
            str(number), rank, str(honour), str(rng.randint(16, 47)),
            str(rng.randint(*wounds[fate])), SHIELDS[unit.kind.category], str(unit.armour),
            rng.choice(HELMS), str(unit.weapon), unit.kind.arms,
            str(unit.soldier_kills[number - 1]), rng.choice(homes), str(rng.randint(0, 12)),
            "", "", "", FATE_TEXT[fate],
        ]
        rows.append("\t".join(row))
    return rows


def log_lines(battle):
    rng = random.Random(SEED ^ zlib.crc32(battle.file_name.encode()))
    lines = list(battle.header) + [""]
    for player in battle.players:
        lines += [
            f"Player Name:: {player.name}",
            "Player Type:: Human",
            f"Stance:: {player.stance}",
            f"Florins Allocated:: {player.allocated}",
            f"Florins Spent:: {sum(u.cost for u in player.units)}",
            f"Number of Units:: {len(player.units)}",
            f"Total Troop Count:: {sum(u.soldiers for u in player.units)}",
            f"Total Men Killed:: {player.total(DEAD)}",
            f"Total Men Captured:: {player.total(CAPTURED)}",
            f"Total Men Routed:: {player.total(ROUTED)}",
            f"Total Enemy Killed:: {sum(u.kills for u in player.units)}",
            f"Total Enemy Captured:: {player.enemy_captured}",
            f"General's Rank:: {player.rank}",
            "",
        ]
        for unit in player.units:
            lines += [
                f"Unit Type: {unit.kind.name}",
                f"Is General: {'Yes' if unit.is_general else 'No'}",
                f"Kills This Battle: {unit.kills}",
                f"Losses This Battle: {unit.fates[DEAD]}",
                f"Inital Cost of Unit: {unit.cost}",
                "\t".join(SOLDIER_HEADING),
            ]
            lines += soldier_rows(rng, unit, RANKS.get(player.faction, DEFAULT_RANKS),
                                  HOMES[player.faction])
            lines.append("")
        lines.append("")
    return lines


def encode_lines(lines):
    return "".join(line + EOL for line in lines).encode(ENCODING)


def make_battle(file_name, players, winners, **settings):
    """Completes the armies (kills, budgets) and builds the header around them."""
    rng = random.Random(SEED + zlib.crc32(file_name.encode()))
    assign_kills(rng, players)
    budget(players)
    attackers = [p for p in players if p.stance == "Attacker"]
    defenders = [p for p in players if p.stance == "Defender"]
    lines = header(
        attackers=[p.name for p in attackers], defenders=[p.name for p in defenders],
        victory=winners, att_florins=attackers[0].allocated,
        def_florins=defenders[0].allocated, **settings)
    return Battle(file_name, lines, players)


def battles():
    """The demo battles. Each draws from its own seeded generator, so changing
    one battle leaves the others as they were."""
    result = []

    # 1. A duel with hand-chosen figures: every unit's worth can be worked out by hand.
    asgeir = Player("[Wolf]Asgeir", "Attacker", "Viking", "3 Stars", [
        scripted_unit("Hirdmen", 4, 3, 2, (18, 0, 0, 0, 2), is_general=True),
        scripted_unit("Huscarls", 2, 3, 2, (41, 3, 9, 0, 7)),
        scripted_unit("Huscarls", 2, 3, 3, (60, 0, 0, 0, 0)),
        scripted_unit("Bondi Spearmen", 1, 1, 1, (35, 5, 12, 0, 8)),
        scripted_unit("Norse Bowmen", 0, 0, 1, (52, 0, 0, 0, 8)),
        scripted_unit("Berserkers", 3, 0, 3, (22, 0, 0, 0, 18)),
        scripted_unit("Thralls", 0, 0, 0, (40, 0, 27, 8, 25)),
        scripted_unit("Raider Horse", 1, 1, 2, (30, 6, 0, 0, 4)),
    ])
    eadric = Player("Eadric_of_Wessex", "Defender", "Saxon", "2 Stars", [
        scripted_unit("Ealdorman Guard", 3, 3, 2, (0, 0, 3, 8, 9), is_general=True),
        scripted_unit("Thegns", 2, 3, 2, (5, 0, 31, 0, 24)),
        scripted_unit("Thegns", 3, 4, 2, (0, 0, 0, 0, 60)),
        scripted_unit("Fyrd Spearmen", 0, 1, 1, (0, 0, 45, 3, 12)),
        scripted_unit("Fyrd Spearmen", 1, 1, 1, (0, 20, 15, 0, 25)),
        scripted_unit("Saxon Archers", 0, 0, 1, (0, 38, 10, 0, 12)),
        scripted_unit("Peasant Levy", 0, 0, 0, (0, 0, 61, 9, 30)),
        scripted_unit("Mounted Thegns", 2, 2, 2, (9, 0, 11, 3, 17)),
    ])
    result.append(make_battle(
        "internet_2003-06-14_2130.log", [asgeir, eadric], "Attackers",
        battle_type="Custom Battle", date="14/06/03", time="21:30:05", host="[Wolf]Asgeir",
        game_time="0:27:41", map_name="Wessex", battle_name="Ford of the Avon",
        season="Summer", difficulty="Normal", time_limit="60 Minutes", style="Historical",
        unit_size=60, ammo="Yes", fatigue="On", morale="On", camera="Off",
        terminated="Enemy routed from the field"))

    # 2. Two against two; one defender's name holds a greeting name.
    rng = random.Random(SEED + 2)
    players = [
        Player("[Wolf]Asgeir", "Attacker", "Viking", "3 Stars",
               random_army(rng, "Viking", 9, 60, winner=False)),
        Player("[Wolf]Bjarki", "Attacker", "Viking", "1 Star",
               random_army(rng, "Viking", 8, 60, winner=False)),
        Player("[Mercia]Hrokulf", "Defender", "Saxon", "4 Stars",
               random_army(rng, "Saxon", 10, 60, winner=True)),
        Player("[Mercia]Wulfstan", "Defender", "Saxon", "2 Stars",
               random_army(rng, "Saxon", 8, 60, winner=True)),
    ]
    result.append(make_battle(
        "internet_2003-06-21_2015.log", players, "Defenders",
        battle_type="Custom Battle", date="21/06/03", time="20:15:42", host="[Mercia]Hrokulf",
        game_time="0:38:09", map_name="Mercia", battle_name="Hrokulf holds Tamworth",
        season="Autumn", difficulty="Hard", time_limit="90 Minutes", style="Historical",
        unit_size=60, ammo="Yes", fatigue="On", morale="On", camera="On",
        terminated="Enemy routed from the field"))

    # 3. Four against four, sixteen units each. Ulfr's units are all at the full
    #    120 soldiers, the largest army a log can hold.
    rng = random.Random(SEED + 3)
    jomsvikings = KINDS["Jomsvikings"]
    players = [
        Player("[Jarl]Ulfr_the_Tall", "Attacker", "Viking", "5 Stars",
               random_army(rng, "Viking", 16, 120, winner=False, full_strength=True,
                           general=jomsvikings)),
        Player("[Jarl]Ketil Flatnose", "Attacker", "Viking", "3 Stars",
               random_army(rng, "Viking", 16, 120, winner=False)),
        Player("[Raven]Gormax_the_Red", "Attacker", "Irish", "4 Stars",
               random_army(rng, "Irish", 16, 120, winner=False)),
        Player("[Raven]Orm", "Attacker", "Viking", "1 Star",
               random_army(rng, "Viking", 16, 120, winner=False)),
        Player("[Wessex]Aelfric", "Defender", "Saxon", "4 Stars",
               random_army(rng, "Saxon", 16, 120, winner=True)),
        Player("[Wessex]Godwine", "Defender", "Saxon", "2 Stars",
               random_army(rng, "Saxon", 16, 120, winner=True)),
        Player("[Neustria]Odo", "Defender", "Frankish", "3 Stars",
               random_army(rng, "Frankish", 16, 120, winner=True)),
        Player("[Neustria]Robert", "Defender", "Frankish", "2 Stars",
               random_army(rng, "Frankish", 16, 120, winner=True)),
    ]
    result.append(make_battle(
        "internet_2003-07-05_1945.log", players, "Defenders",
        battle_type="Custom Battle", date="05/07/03", time="19:45:18", host="[Wessex]Aelfric",
        game_time="1:12:55", map_name="Neustria", battle_name="Siege of the Seine Bridge",
        season="Spring", difficulty="Expert", time_limit="No Limit", style="Historical",
        unit_size=120, ammo="Yes", fatigue="On", morale="On", camera="Off",
        terminated="Enemy routed from the field"))

    # 4. Names, unit types and places in Windows-1252 letters; the battle name
    #    also holds a typographic apostrophe (byte 0x92).
    rng = random.Random(SEED + 4)
    players = [
        Player("Sígurd Ærøskøbing", "Attacker", "Norse", "4 Stars",
               random_army(rng, "Norse", 8, 80, winner=True, include=["Bogmaðr"])),
        Player("Þórvaldr", "Attacker", "Norse", "2 Stars",
               random_army(rng, "Norse", 8, 80, winner=True)),
        Player("[Éire]Donnchadh Ó Briain", "Defender", "Irish", "3 Stars",
               random_army(rng, "Irish", 8, 80, winner=False)),
        Player("[Éire]Máel Sechnaill", "Defender", "Irish", "2 Stars",
               random_army(rng, "Irish", 7, 80, winner=False)),
    ]
    result.append(make_battle(
        "internet_2003-07-12_2200.log", players, "Attackers",
        battle_type="Custom Battle", date="12/07/03", time="22:00:37",
        host="Sígurd Ærøskøbing", game_time="0:44:02", map_name="Connacht",
        battle_name="Þórvaldr’s Revenge at Áth Lúain", season="Winter",
        difficulty="Normal", time_limit="60 Minutes", style="Historical", unit_size=80,
        ammo="No", fatigue="On", morale="On", camera="Off",
        terminated="Time limit reached"))

    # 5. Three against one, with a fifth player whose stance is neither side.
    rng = random.Random(SEED + 5)
    players = [
        Player("[Frank]Hugues", "Attacker", "Frankish", "2 Stars",
               random_army(rng, "Frankish", 6, 60, winner=False)),
        Player("[Frank]Baldwin", "Attacker", "Frankish", "1 Star",
               random_army(rng, "Frankish", 5, 60, winner=False)),
        Player("[Frank]Eudes", "Attacker", "Frankish", "1 Star",
               random_army(rng, "Frankish", 6, 60, winner=False)),
        Player("[Wolf]Hastein", "Defender", "Viking", "5 Stars",
               random_army(rng, "Viking", 16, 60, winner=True)),
        Player("Stray_Kern", "Neutral", "Irish", "1 Star",
               random_army(rng, "Irish", 3, 60, winner=False)),
    ]
    result.append(make_battle(
        "internet_2003-08-02_2340.log", players, "Defenders",
        battle_type="Custom Battle", date="02/08/03", time="23:40:11", host="[Wolf]Hastein",
        game_time="0:51:30", map_name="Frisia", battle_name="Hastein at the Dyke",
        season="Summer", difficulty="Hard", time_limit="60 Minutes", style="Historical",
        unit_size=60, ammo="Yes", fatigue="Off", morale="On", camera="Off",
        terminated="All enemy units destroyed or routed"))
    return result


# ---------------------------------------------------------------- unit table -

def unit_prod_lines():
    lines = [
        "Skald demo unit production table",
        "Invented figures for the demo battles; one row per unit type.",
        "Columns: Unit type, Category, Cost, Men, Honour, Armour, Weapon, Speed, Morale, "
        "Faction, Arms, Notes",
        "DATA START",
    ]
    for k in CATALOGUE:
        cells = [k.name, k.category, k.cost, k.men, k.honour, k.armour, k.weapon, k.speed,
                 k.morale, k.faction, k.arms, k.note]
        lines.append("".join(f"{cell}\t" for cell in cells))
        lines.append("")
    lines.append("KHorse\tend of table\t")
    return lines


# ---------------------------------------------------------------- pictures --

SIZE = 48
FIELD = {BODYGUARD: (90, 26, 74), HEAVY: (139, 26, 26), SPEAR: (31, 78, 140),
         SHOCK: (32, 32, 32), MISSILE: (46, 107, 46), SKIRMISH: (46, 122, 122),
         CAVALRY: (107, 63, 160), LEVY: (140, 106, 46)}
BACKDROP = {"Viking": (74, 90, 106), "Saxon": (106, 90, 58), "Irish": (58, 90, 58),
            "Frankish": (58, 58, 106), "Norse": (90, 74, 106)}
METAL = {"Viking": (200, 160, 64), "Saxon": (208, 208, 208), "Irish": (200, 160, 64),
         "Frankish": (208, 208, 208), "Norse": (200, 160, 64)}
INK = (20, 20, 20)
GLYPH = (242, 238, 220)
GOLD = (232, 192, 64)


def on_segment(x, y, x1, y1, x2, y2, radius):
    dx, dy = x2 - x1, y2 - y1
    t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - x1 - t * dx, y - y1 - t * dy) <= radius


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def in_polygon(x, y, points):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def on_arc(x, y, cx, cy, r, start, end, width):
    angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
    return start <= angle <= end and abs(math.hypot(x - cx, y - cy) - r) <= width


def in_shield(x, y):
    """A heater shield: straight sides, then curving to a point at the bottom."""
    if y < 5 or y > 44:
        return False
    if y <= 23:
        return 9 <= x <= 39
    t = (y - 23) / 21
    return abs(x - 24) <= 15 * math.sqrt(max(0.0, 1 - t * t))


def tip(x1, y1, x2, y2, length, half):
    """A triangular point at (x2, y2) on the line from (x1, y1)."""
    d = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / d, (y2 - y1) / d
    bx, by = x2 - ux * length, y2 - uy * length
    return [(x2, y2), (bx - uy * half, by + ux * half), (bx + uy * half, by - ux * half)]


def glyph_spear(x, y):
    return (on_segment(x, y, 24, 40, 24, 15, 1.2) or on_segment(x, y, 20.5, 16, 27.5, 16, 0.8)
            or in_polygon(x, y, [(24, 7), (20.5, 15.5), (27.5, 15.5)]))


def glyph_bow(x, y):
    ends = [(29 + 14 * math.cos(math.radians(a)), 23 - 14 * math.sin(math.radians(a)))
            for a in (115, 245)]
    return (on_arc(x, y, 29, 23, 14, 115, 245, 1.3)
            or on_segment(x, y, *ends[0], *ends[1], 0.6)
            or on_segment(x, y, 13, 23, 34, 23, 0.9)
            or in_polygon(x, y, tip(13, 23, 38, 23, 5, 3))
            or on_segment(x, y, 13, 23, 11, 20, 0.7) or on_segment(x, y, 13, 23, 11, 26, 0.7))


def glyph_horse(x, y):
    return (in_ellipse(x, y, 21.5, 27, 9.5, 4.5)
            or in_polygon(x, y, [(25, 25.5), (30.5, 26), (32.5, 17), (28, 15.5)])
            or in_polygon(x, y, [(28, 15), (32, 12.5), (37.5, 18), (36, 20.5), (31.5, 19)])
            or in_polygon(x, y, [(28.5, 14), (29, 10), (31.5, 13)])
            or on_segment(x, y, 15, 30, 14, 38, 1.1) or on_segment(x, y, 18.5, 31, 18.5, 38, 1.1)
            or on_segment(x, y, 25, 31, 26, 38, 1.1) or on_segment(x, y, 28.5, 30, 30.5, 37, 1.1)
            or on_segment(x, y, 12.5, 25.5, 10.5, 33, 1.2))


def axe_head(x, y, shaft_x, top_y, facing):
    """A bearded axe head on a shaft at shaft_x, its edge towards facing (+1 or -1)."""
    dx = (x - shaft_x) * facing
    return (in_polygon(dx, y, [(-0.5, top_y + 1), (5.5, top_y - 1), (7, top_y + 4),
                               (5.5, top_y + 9.5), (-0.5, top_y + 6)])
            or in_ellipse(dx, y, 6, top_y + 4.2, 1.8, 5.6))


def glyph_axe(x, y):
    return on_segment(x, y, 19, 39, 25, 11, 1.2) or axe_head(x, y, 25, 12, 1)


def glyph_crossed_axes(x, y):
    return (on_segment(x, y, 14, 39, 30, 11, 1.1) or on_segment(x, y, 34, 39, 18, 11, 1.1)
            or axe_head(x, y, 29.5, 12, 1) or axe_head(x, y, 18.5, 12, -1))


def glyph_pitchfork(x, y):
    return (on_segment(x, y, 24, 40, 24, 19, 1.2) or on_segment(x, y, 18, 19, 30, 19, 1.1)
            or on_segment(x, y, 18, 19, 18, 9, 1) or on_segment(x, y, 24, 19, 24, 8, 1)
            or on_segment(x, y, 30, 19, 30, 9, 1))


def glyph_crown(x, y):
    return ((15 <= x <= 33 and 26 <= y <= 31)
            or in_polygon(x, y, [(15, 26.5), (15, 16), (19.5, 22), (24, 13), (28.5, 22),
                                 (33, 16), (33, 26.5)])
            or math.hypot(x - 15, y - 14.5) <= 1.8 or math.hypot(x - 24, y - 11.5) <= 1.8
            or math.hypot(x - 33, y - 14.5) <= 1.8)


def glyph_javelins(x, y):
    for dx in (-6, 0, 6):
        x1, y1, x2, y2 = 16 + dx, 39, 30 + dx, 11
        if on_segment(x, y, x1, y1, x2, y2, 0.8) or in_polygon(x, y, tip(x1, y1, x2, y2, 5, 2)):
            return True
    return False


GLYPHS = {BODYGUARD: glyph_crown, HEAVY: glyph_axe, SPEAR: glyph_spear,
          SHOCK: glyph_crossed_axes, MISSILE: glyph_bow, SKIRMISH: glyph_javelins,
          CAVALRY: glyph_horse, LEVY: glyph_pitchfork}


def division(pattern, x, y):
    """The per-type mark on the shield, so that types of one category differ."""
    if pattern == 1:
        return y < 13  # chief
    if pattern == 2:
        return abs((x - 9) - (y - 5)) < 4  # bend
    if pattern == 3:
        return not in_shield_inner(x, y, 3)  # bordure
    if pattern == 4:
        return y > 33  # base
    return False


def in_shield_inner(x, y, inset):
    return all(in_shield(x + dx, y + dy) for dx, dy in
               ((inset, 0), (-inset, 0), (0, inset), (0, -inset)))


def draw_unit_picture(kind):
    pattern = zlib.crc32(kind.name.encode("utf-8")) % 5
    glyph = GLYPHS[kind.category]
    glyph_colour = GOLD if kind.category == BODYGUARD else GLYPH

    def centre(i):
        return i + 0.5

    shield = [[in_shield(centre(x), centre(y)) for x in range(SIZE)] for y in range(SIZE)]
    mark = [[glyph(centre(x), centre(y)) for x in range(SIZE)] for y in range(SIZE)]

    def near(grid, x, y, reach):
        return any(0 <= x + dx < SIZE and 0 <= y + dy < SIZE and grid[y + dy][x + dx]
                   for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))

    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            if x in (0, SIZE - 1) or y in (0, SIZE - 1):
                colour = INK
            elif not shield[y][x]:
                colour = BACKDROP[kind.faction]
            elif not all(shield[y + dy][x + dx] for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                colour = INK
            elif mark[y][x]:
                colour = glyph_colour
            elif near(mark, x, y, 1):
                colour = INK
            elif division(pattern, centre(x), centre(y)):
                colour = METAL[kind.faction]
            else:
                colour = FIELD[kind.category]
            row.append(colour)
        pixels.append(row)
    return pixels


def bmp_bytes(pixels):
    """An uncompressed 24-bit bitmap: rows stored bottom-up, blue-green-red."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) // 4 * 4
    body = bytearray()
    for row in reversed(pixels):
        line = b"".join(bytes((b, g, r)) for r, g, b in row)
        body += line + b"\0" * (stride - len(line))
    file_header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(body), 0, 0, 14 + 40)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body),
                              2835, 2835, 0, 0)
    return file_header + info_header + bytes(body)


# ---------------------------------------------------------------- output ----

README = """\
# Skald demo folder

A working folder to try Skald in: start the tool with this folder as its working
folder and pick one of the battle logs.

- `internet_*.log`: invented battle logs, as the game writes them (Windows-1252
  text, CR LF line ends): a one-against-one duel, a two-against-two, a full
  four-against-four of sixteen units each, a battle whose names and unit types use
  Windows-1252 letters, and a three-against-one with a fifth, neutral player.
- `VIKINGS_UNIT_PROD.txt`: the unit production table read at start-up, one row
  for every unit type in the logs.
- `unitbmp/`: one 48 x 48 picture per unit type, named after the type. The file
  names are spelled in UTF-8; the tool decodes a log's Windows-1252 unit type
  before it looks for the picture.

Everything here is generated; do not edit it by hand. To regenerate it:

    python3 tools/demo/make_demo.py
"""


def write_demo(out):
    out.mkdir(parents=True, exist_ok=True)
    pictures = out / "unitbmp"
    pictures.mkdir(exist_ok=True)
    # Stale outputs of an earlier run would otherwise linger after a rename.
    for old in list(out.glob("internet*.log")) + list(pictures.glob("*.bmp")):
        old.unlink()

    all_battles = battles()
    for battle in all_battles:
        (out / battle.file_name).write_bytes(encode_lines(log_lines(battle)))
    (out / "VIKINGS_UNIT_PROD.txt").write_bytes(encode_lines(unit_prod_lines()))
    # A log names its unit types in Windows-1252 bytes; the tool decodes them
    # before it opens "unitbmp/<type>.bmp", so on a UTF-8 file system the
    # picture is named with the type's UTF-8 spelling, not the raw bytes.
    for kind in CATALOGUE:
        (pictures / f"{kind.name}.bmp").write_bytes(bmp_bytes(draw_unit_picture(kind)))
    (out / "README.md").write_text(README, encoding="utf-8", newline="\n")
    return all_battles


def describe(all_battles):
    """A short account of what was written, with hand-checkable worth figures."""
    for battle in all_battles:
        sizes = ", ".join(f"{p.name} ({p.stance}) {len(p.units)} units/"
                          f"{sum(u.soldiers for u in p.units)} men" for p in battle.players)
        print(f"{battle.file_name}: {len(battle.players)} players: {sizes}")
    duel = all_battles[0]
    print(f"\nUnits of {duel.file_name} (fates V/W/R/C/D):")
    for player in duel.players:
        for slot, u in enumerate(player.units):
            survivors = round(u.fates[VICTORIOUS] + u.fates[WITHDREW] + 0.5 * u.fates[ROUTED])
            worth = round(survivors / u.soldiers * u.cost)
            victorious_worth = round(u.fates[VICTORIOUS] / u.soldiers * u.cost)
            print(f"  {player.name} slot {slot} {u.kind.name}: {u.soldiers} men "
                  f"{'/'.join(map(str, u.fates))} cost {u.cost} kills {u.kills} "
                  f"survivors {survivors} worth {worth} victoriousWorth {victorious_worth}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path,
                        default=Path(__file__).resolve().parents[2] / "demo",
                        help="folder to write (default: demo/ at the repository root)")
    parser.add_argument("--quiet", action="store_true", help="print no summary")
    args = parser.parse_args()
    all_battles = write_demo(args.out)
    if not args.quiet:
        describe(all_battles)
    return 0


if __name__ == "__main__":
    sys.exit(main())
