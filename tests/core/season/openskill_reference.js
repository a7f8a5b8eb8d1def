// The reference for Skald's ratings: reads a season written by openskill_agreement_test,
// rates it with the openskill package (its defaults), and prints each rated player's final
// rating as "name<TAB>mu<TAB>sigma". Which battles are rated, their order and their teams are
// worked out here afresh, as the rules say, not taken from Skald.
'use strict';
const fs = require('fs');
const path = require('path');
const { rate, rating } = require(path.join(process.argv[2], 'node_modules', 'openskill'));
const season = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));

const trimmed = (text) => text.replace(/^[ \t]+|[ \t]+$/g, '');
const pad = (n, width) => String(n).padStart(width, '0');

function isoDate(text) {
  const m = /^(\d\d)\/(\d\d)\/(\d\d)$/.exec(trimmed(text));
  if (!m) return '';
  const [day, month, yy] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const year = yy >= 70 ? 1900 + yy : 2000 + yy;
  const leap = (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
  const days = [31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
  if (month < 1 || month > 12 || day < 1 || day > days[month - 1]) return '';
  return `${pad(year, 4)}-${pad(month, 2)}-${pad(day, 2)}`;
}

const nameOf = (name) => season.aliases[name] ?? name;

function teams(battle) {
  if (battle.victoryFor !== 'Attackers' && battle.victoryFor !== 'Defenders') return null;
  const side = (stance) => [...new Set(battle.armies.filter((a) => a.stance === stance)
                                                    .map((a) => nameOf(a.name)))];
  const attackers = side('Attacker'), defenders = side('Defender');
  if (!attackers.length || !defenders.length) return null;
  if (attackers.some((name) => defenders.includes(name))) return null;
  return battle.victoryFor === 'Attackers' ? [attackers, defenders] : [defenders, attackers];
}

const rated = season.battles
  .map((b) => ({ ...b, iso: isoDate(b.date), time: trimmed(b.time),
                 fileName: b.file.split(/[\/\\]/).pop(), teams: teams(b) }))
  .filter((b) => b.iso !== '' && b.teams !== null);
const key = (b) => [b.iso, b.time, b.fileName, b.file];
const compare = (x, y) => (x < y ? -1 : x > y ? 1 : 0);
rated.sort((a, b) => {
  const ka = key(a), kb = key(b);
  for (let i = 0; i < ka.length; ++i) if (ka[i] !== kb[i]) return compare(ka[i], kb[i]);
  return 0;
});

const ratings = new Map();
for (const battle of rated) {
  const before = battle.teams.map((team) => team.map((name) => ratings.get(name) ?? rating()));
  const after = rate(before);
  battle.teams.forEach((team, t) => team.forEach((name, p) => ratings.set(name, after[t][p])));
}
for (const [name, r] of ratings) console.log(`${name}\t${r.mu}\t${r.sigma}`);
