'use strict';
// The time-zone mask: every pixel coloured by the standard zone in force
// there, its red component the zone's mask code.

// geo-tz traces the zones' real borders (timezone-boundary-builder, from
// OpenStreetMap); its "now" set merges zones that have kept the same clocks
// since today, which is all a standard offset needs.
const geoTz = require('geo-tz/now');
const G = require('./grid');
const { spreadIntoNearest } = require('./geography');
const { isEastOfDateLine } = require('./program-tables');
const { standardOffset } = require('./standard-offset');

// The whole-hour codes: 0 for Greenwich, 10 h for h hours West (240 for
// twelve), 240 - 10 h for h hours East; and the six fractional zones.
const FRACTIONAL_CODES = new Map([[3.5, 205], [4.5, 195], [5.5, 185], [5.75, 182], [6.5, 175], [9.5, 145]]);

function wholeHourCode(hoursEast) {
  if (hoursEast === 0) return 0;
  if (hoursEast < 0) return -hoursEast === 12 ? 240 : -10 * hoursEast;
  return 240 - 10 * hoursEast;
}

// Mask code of a standard offset (hours East) at a place.
function codeOfOffset(hoursEast, lon, lat) {
  let h = hoursEast;
  if (h > 12) h = isEastOfDateLine(lon, lat) ? h - 24 : 12;
  if (FRACTIONAL_CODES.has(h)) return FRACTIONAL_CODES.get(h);
  // Other fractional zones (Newfoundland -3:30, Marquesas -9:30, Eucla +8:45,
  // Lord Howe +10:30, Chatham +12:45) take the whole hour of the zone that
  // surrounds them, which is the hour below in every case.
  h = Math.floor(h);
  if (h > 12) h = isEastOfDateLine(lon, lat) ? h - 24 : 12;
  return wholeHourCode(h);
}

// Sea: the whole-hour band of the nearest meridian at a multiple of 15 degrees.
function seaCode(lon) {
  return wholeHourCode(Math.round(lon / 15));
}

// Green and blue of each code: neighbouring hours alternate between two
// families of colours so that adjacent zones always look different.
function maskColour(code) {
  const tones = [
    [40, 200], [200, 60], [120, 240], [230, 150], [80, 110], [160, 20],
    [250, 250], [20, 140], [180, 200], [100, 30], [210, 100], [60, 60], [140, 160],
  ];
  const t = tones[Math.round(code / 10) % tones.length];
  const frac = code % 10 !== 0 ? 35 : 0;  // the fractional zones a shade apart
  return [code, (t[0] + frac) % 256, (t[1] + 2 * frac) % 256];
}

// codes per pixel of a grid (the maps' by default); ocean: 1 where the maps'
// land leaves the pixel to the sea; countryId: the country of each land pixel
// (-1 elsewhere).
// Land and lakes take the zone in force at the pixel's centre; where the zone
// data has only a nautical zone (its coast lies a little off the map's), the
// nearest land pixel's zone. With coastalMargin, sea pixels take the zone of
// the coast they lie off (coastalWaters below); without it, the open sea's
// band, as the outlines drawn on the maps want.
function buildZoneMask(ocean, countryId = null, grid = G, { coastalMargin = 0 } = {}) {
  const n = grid.W * grid.H;
  const codes = new Int32Array(n);
  const have = new Uint8Array(n);
  const want = new Uint8Array(n);
  const zoneNames = new Set();
  geoTz.setCache({ preload: true });
  for (let r = 0; r < grid.H; r++) {
    const lat = grid.yToLat(r + 0.5);
    for (let c = 0; c < grid.W; c++) {
      const i = r * grid.W + c;
      const lon = grid.xToLon(c + 0.5);
      if (ocean[i]) { codes[i] = seaCode(lon); continue; }
      want[i] = 1;
      const zone = geoTz.find(lat, lon)[0];
      if (zone.startsWith('Etc/')) continue;
      zoneNames.add(zone);
      codes[i] = codeOfOffset(standardOffset(zone), lon, lat);
      have[i] = 1;
    }
  }
  const values = Float64Array.from(codes);
  spreadIntoNearestOrSea(values, have, want, ocean, grid);
  for (let i = 0; i < n; i++) codes[i] = values[i];
  const smallAreas = countryId ? followCountryBorders(codes, countryId, grid) : [];
  if (coastalMargin > 0) coastalWaters(codes, ocean, grid, coastalMargin);
  return { codes, zoneCount: zoneNames.size, smallAreas };
}

// The waters off a coast keep the coast's clocks: the time-zone database's
// own areas take in each country's territorial sea (12 nautical miles, about
// 22 km), and a port, a pier or a town on a spit whose pixel the land raster
// leaves to the sea must still select the zone of its shore. A sea pixel
// whose centre lies in a zone of the database (not a nautical Etc/ zone)
// takes that zone; any other sea pixel within `margin` pixels (Euclidean, in
// pixels) of a land or lake pixel takes the zone of the nearest such pixel,
// the first in reading order among equals. Farther out the open sea keeps its
// whole-hour band.
function coastalWaters(codes, ocean, grid, margin) {
  const n = grid.W * grid.H;
  const coastal = Int32Array.from(codes);
  for (let r = 0; r < grid.H; r++) {
    const lat = grid.yToLat(r + 0.5);
    for (let c = 0; c < grid.W; c++) {
      const i = r * grid.W + c;
      if (!ocean[i]) continue;
      const lon = grid.xToLon(c + 0.5);
      const zone = geoTz.find(lat, lon)[0];
      if (!zone.startsWith('Etc/')) { coastal[i] = codeOfOffset(standardOffset(zone), lon, lat); continue; }
      let best = Infinity;
      for (let dy = -margin; dy <= margin; dy++) {
        const y = r + dy;
        if (y < 0 || y >= grid.H) continue;
        for (let dx = -margin; dx <= margin; dx++) {
          const d = dx * dx + dy * dy;
          if (d > margin * margin || d >= best) continue;
          const q = y * grid.W + ((c + dx + grid.W) % grid.W);
          if (ocean[q]) continue;
          best = d;
          coastal[i] = codes[q];
        }
      }
    }
  }
  for (let i = 0; i < n; i++) codes[i] = coastal[i];
}

// The zone data's borders and the map's country borders come from different
// surveys and part by a pixel or two here and there: along a border, land
// that the map gives to one country can lie in the zone of the country
// across it. Within each piece of a country (a 4-connected patch of its
// land) the zones that may be such slivers are those other than one that
// holds nine tenths of the piece, or else those with a tiny share of it;
// of their pixels, those within SLIVER_PIXELS of the land of another
// country in the same zone give way to the piece's zones around them. A
// zone's pixels farther from such a border are an area of its own (a state,
// an island joined to its neighbour in the land raster, a district that
// keeps other clocks) and keep their zone, however small their share.
// Returns those small areas: the 4-connected patches of such zones that
// stay, each an array of its pixels, the largest first.
const WHOLE_SHARE = 0.9;
const MINOR_SHARE = 0.03;
const MINOR_PIXELS = 40;
const SLIVER_PIXELS = 2;
function followCountryBorders(codes, countryId, grid) {
  const n = grid.W * grid.H;
  const before = Int32Array.from(codes);
  // Whether land of another country in zone `code` lies within
  // SLIVER_PIXELS (in both directions) of pixel p.
  const foreignZoneNear = (p, id, code) => {
    const x = p % grid.W;
    const y = (p - x) / grid.W;
    for (let dy = -SLIVER_PIXELS; dy <= SLIVER_PIXELS; dy++) {
      const yy = y + dy;
      if (yy < 0 || yy >= grid.H) continue;
      for (let dx = -SLIVER_PIXELS; dx <= SLIVER_PIXELS; dx++) {
        const q = yy * grid.W + ((x + dx + grid.W) % grid.W);
        if (countryId[q] >= 0 && countryId[q] !== id && before[q] === code) return true;
      }
    }
    return false;
  };
  const seen = new Uint8Array(n);
  const smallAreas = [];
  for (let i = 0; i < n; i++) {
    if (countryId[i] < 0 || seen[i]) continue;
    const id = countryId[i];
    const members = patchAround(i, seen, grid, (q) => countryId[q] === id);
    const counts = new Map();
    for (const p of members) counts.set(codes[p], (counts.get(codes[p]) || 0) + 1);
    const ranked = [...counts.entries()].sort((a, b) => b[1] - a[1] || a[0] - b[0]);
    const minor = ranked[0][1] >= WHOLE_SHARE * members.length
      ? new Set(ranked.slice(1).map(([code]) => code))
      : new Set(ranked.filter(([, k]) => k < MINOR_SHARE * members.length && k < MINOR_PIXELS)
        .map(([code]) => code));
    if (minor.size === 0) continue;
    const giveWay = members.filter((p) => minor.has(codes[p]) && foreignZoneNear(p, id, codes[p]));
    if (giveWay.length === members.length) continue;
    const staying = new Set(members.filter((p) => minor.has(codes[p])));
    for (const p of giveWay) staying.delete(p);
    smallAreas.push(...patchesOf(staying, codes, grid));
    if (giveWay.length === 0) continue;
    const inPiece = new Uint8Array(n);
    const have = new Uint8Array(n);
    const values = new Float64Array(n);
    for (const p of members) {
      inPiece[p] = 1;
      values[p] = codes[p];
      have[p] = 1;
    }
    for (const p of giveWay) have[p] = 0;
    spreadIntoNearest(values, have, inPiece, grid);
    for (const p of members) codes[p] = values[p];
  }
  return smallAreas.sort((a, b) => b.length - a.length || a[0] - b[0]);
}

// The 4-connected patches of one code among a set of pixels.
function patchesOf(pixels, codes, grid) {
  const patches = [];
  const done = new Uint8Array(grid.W * grid.H);
  for (const start of [...pixels].sort((a, b) => a - b)) {
    if (done[start]) continue;
    const patch = patchAround(start, done, grid, (q) => pixels.has(q) && codes[q] === codes[start]);
    patches.push(patch.sort((a, b) => a - b));
  }
  return patches;
}

// The 4-connected patch around `start` of the pixels that `belongs` takes,
// on a grid that wraps round from east to west; each pixel taken is marked
// in `seen` and not taken again.
function patchAround(start, seen, grid, belongs) {
  const patch = [];
  const stack = [start];
  seen[start] = 1;
  while (stack.length) {
    const p = stack.pop();
    patch.push(p);
    const x = p % grid.W;
    const y = (p - x) / grid.W;
    for (const [dx, dy] of [[-1, 0], [1, 0], [0, -1], [0, 1]]) {
      const yy = y + dy;
      if (yy < 0 || yy >= grid.H) continue;
      const q = yy * grid.W + ((x + dx + grid.W) % grid.W);
      if (!seen[q] && belongs(q)) { seen[q] = 1; stack.push(q); }
    }
  }
  return patch;
}

// Land where the database knows no zone anywhere nearby (a lone island)
// keeps the sea's band.
function spreadIntoNearestOrSea(values, have, want, ocean, grid) {
  const island = new Uint8Array(want.length);
  // Islands first: components of wanted pixels with no known pixel.
  const seen = new Uint8Array(want.length);
  for (let i = 0; i < want.length; i++) {
    if (!want[i] || seen[i]) continue;
    const members = patchAround(i, seen, grid, (q) => want[q] && !ocean[q]);
    if (!members.some((p) => have[p])) for (const p of members) island[p] = 1;
  }
  for (let i = 0; i < want.length; i++) {
    if (island[i]) { have[i] = 1; }  // values[i] already holds 0; give it the sea band
  }
  for (let i = 0; i < want.length; i++) {
    if (island[i]) values[i] = seaCode(grid.xToLon((i % grid.W) + 0.5));
  }
  spreadIntoNearest(values, have, want, grid);
}

// The zone of each named place in the pixel it is read at: a pixel some
// 40 km wide can hold two zones' land (Singapore and Batam, Abadan on the
// Shatt al-Arab), and the zone at the pixel's centre is then the other
// place's. places: { name, lon, lat, c, r }, the pixel (c, r) of the grid.
// Two places in one pixel must agree.
function pinPlaces(codes, grid, places) {
  const pinnedBy = new Map();
  let changed = 0;
  for (const p of places) {
    const zone = geoTz.find(p.lat, p.lon)[0];
    if (zone.startsWith('Etc/')) throw new Error(`${p.name}: no zone of the database at its place (${zone})`);
    const code = codeOfOffset(standardOffset(zone), p.lon, p.lat);
    const i = p.r * grid.W + p.c;
    const other = pinnedBy.get(i);
    if (other && other.code !== code) throw new Error(`${p.name} and ${other.name} share a pixel but not a zone`);
    pinnedBy.set(i, { name: p.name, code });
    if (codes[i] !== code) changed++;
    codes[i] = code;
  }
  return changed;
}

module.exports = { buildZoneMask, pinPlaces, maskColour, codeOfOffset, seaCode, wholeHourCode };
