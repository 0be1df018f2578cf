// Parses the files sgf_bench generated with the npm package @sabaki/sgf and
// prints its figures as JSON: MB/s and games/s on the 50 MB collection and
// on the 10,000 single-game files (CPU time of this process), and the peak
// resident size after parsing the collection.
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, scratch, mode] = process.argv.slice(2);
const sgf = require(path.join(modules, 'node_modules', '@sabaki', 'sgf'));

function cpuSeconds(start) {
  const used = process.cpuUsage(start);
  return (used.user + used.system) / 1e6;
}

function countGames(trees) {
  return trees.length;
}

if (mode === 'peak') {
  const text = fs.readFileSync(path.join(scratch, 'sgf', 'collection-50mb.sgf'), 'utf8');
  const trees = sgf.parse(text);
  console.log(JSON.stringify({games: countGames(trees), peakKb: process.resourceUsage().maxRSS}));
  process.exit(0);
}

const collection = path.join(scratch, 'sgf', 'collection-50mb.sgf');
let start = process.cpuUsage();
const bytes = fs.statSync(collection).size;
const text = fs.readFileSync(collection, 'utf8');
const trees = sgf.parse(text);
const collectionSeconds = cpuSeconds(start);

const dir = path.join(scratch, 'sgf', 'singles');
const files = fs.readdirSync(dir).sort();
let singleBytes = 0;
start = process.cpuUsage();
for (const f of files) {
  const content = fs.readFileSync(path.join(dir, f), 'utf8');
  singleBytes += Buffer.byteLength(content);
  sgf.parse(content);
}
const singlesSeconds = cpuSeconds(start);

console.log(JSON.stringify({
  collectionMBps: bytes / 1048576 / collectionSeconds,
  collectionGamesPerS: countGames(trees) / collectionSeconds,
  singlesMBps: singleBytes / 1048576 / singlesSeconds,
  singlesGamesPerS: files.length / singlesSeconds,
}));
