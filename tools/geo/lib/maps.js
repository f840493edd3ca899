'use strict';
// The four stored maps: natural and political, by day and by night.

const G = require('./grid');

const SEA_DAY = [0, 119, 225];
const SEA_NIGHT = [0, 10, 54];
const SEA_POLIT_NIGHT = [0, 0, 3];
// "About a third darker".
const NIGHT_FACTOR = 2 / 3;

// Median cut: splits the colour set, box by box, along its widest channel at
// the median until there are `count` boxes. Returns the palette (box means)
// and the box of every input colour. Sorting is stable, so runs agree.
function medianCut(colours, count) {
  let boxes = [colours.map((_, i) => i)];
  const range = (box, k) => {
    let lo = 255;
    let hi = 0;
    for (const i of box) { const v = colours[i][k]; if (v < lo) lo = v; if (v > hi) hi = v; }
    return hi - lo;
  };
  while (boxes.length < count) {
    let pick = -1;
    let pickScore = 0;
    boxes.forEach((box, b) => {
      if (box.length < 2) return;
      const score = Math.max(range(box, 0), range(box, 1), range(box, 2)) * Math.sqrt(box.length);
      if (score > pickScore) { pickScore = score; pick = b; }
    });
    if (pick < 0) break;
    const box = boxes[pick];
    const widths = [0, 1, 2].map((k) => range(box, k));
    const k = widths.indexOf(Math.max(...widths));
    const sorted = box.slice().sort((a, b) => colours[a][k] - colours[b][k]);
    const half = sorted.length >> 1;
    boxes.splice(pick, 1, sorted.slice(0, half), sorted.slice(half));
  }
  const which = new Int32Array(colours.length);
  const palette = boxes.map((box, b) => {
    const s = [0, 0, 0];
    for (const i of box) { which[i] = b; for (let k = 0; k < 3; k++) s[k] += colours[i][k]; }
    return s.map((v) => Math.round(v / box.length));
  });
  return { palette, which };
}

const darker = (rgb) => rgb.map((v) => Math.round(v * NIGHT_FACTOR));

// Natural style: the ground colours quantised to 255 land colours, palette
// entry 0 the sea.
function naturalMaps(geo) {
  const n = G.W * G.H;
  const landIdx = [];
  const colours = [];
  for (let i = 0; i < n; i++) {
    if (!geo.land[i]) continue;
    landIdx.push(i);
    colours.push([0, 1, 2].map((k) => Math.max(0, Math.min(255, Math.round(geo.ground[3 * i + k])))));
  }
  const { palette, which } = medianCut(colours, 255);
  const indices = new Uint8Array(n);  // 0: sea
  landIdx.forEach((p, j) => { indices[p] = which[j] + 1; });
  return {
    day: { indices, palette: [SEA_DAY, ...palette] },
    night: { indices, palette: [SEA_NIGHT, ...palette.map(darker)] },
  };
}

// Flat pastel country colours; the greedy colouring below keeps neighbours apart.
const PASTELS = [
  [246, 206, 150],  // sand
  [196, 228, 162],  // green
  [246, 188, 196],  // rose
  [184, 208, 246],  // sky
  [244, 238, 150],  // lemon
  [226, 190, 232],  // lilac
  [166, 222, 210],  // teal
];
const ICE = [236, 239, 243];
const BORDER = [64, 52, 52];
const SHADES = 16;
const SHADE_LOW = 0.8;
const SHADE_HIGH = 1.1;

// Colours the countries so that no two neighbours share a colour: smallest-
// last order (a planar map then needs at most six), each country taking the
// free colour used least so far, so the colours spread evenly.
function colourCountries(count, adjacency) {
  const degree = adjacency.map((s) => s.size);
  const removed = new Uint8Array(count);
  const order = [];
  for (let step = 0; step < count; step++) {
    let pick = -1;
    for (let k = 0; k < count; k++) {
      if (!removed[k] && (pick < 0 || degree[k] < degree[pick])) pick = k;
    }
    removed[pick] = 1;
    order.push(pick);
    for (const m of adjacency[pick]) if (!removed[m]) degree[m]--;
  }
  order.reverse();
  const colour = new Int32Array(count).fill(-1);
  const used = new Array(PASTELS.length).fill(0);
  for (const k of order) {
    const taken = new Set([...adjacency[k]].map((m) => colour[m]));
    let best = -1;
    for (let c = 0; c < PASTELS.length; c++) {
      if (!taken.has(c) && (best < 0 || used[c] < used[best])) best = c;
    }
    if (best < 0) throw new Error(`country ${k}: no free colour`);
    colour[k] = best;
    used[best]++;
  }
  return colour;
}

// Mean of v over the land pixels within `radius` of each land pixel.
function landMean(v, land, radius) {
  const out = new Float64Array(v.length);
  for (let r = 0; r < G.H; r++) {
    for (let c = 0; c < G.W; c++) {
      const i = r * G.W + c;
      if (!land[i]) continue;
      let s = 0;
      let m = 0;
      for (let dy = -radius; dy <= radius; dy++) {
        const yy = r + dy;
        if (yy < 0 || yy >= G.H) continue;
        for (let dx = -radius; dx <= radius; dx++) {
          const q = yy * G.W + ((c + dx + G.W) % G.W);
          if (land[q]) { s += v[q]; m++; }
        }
      }
      out[i] = s / m;
    }
  }
  return out;
}

// Relief from the imagery: its brightness, smoothed a little, against the
// mean of a wider neighbourhood (mountain slopes lit on one side and shaded
// on the other), plus a little of the brightness itself.
function reliefShade(geo) {
  const fine = landMean(geo.bright, geo.land, 1);
  const wide = landMean(geo.bright, geo.land, 5);
  const shade = new Float64Array(G.W * G.H);
  for (let i = 0; i < shade.length; i++) {
    if (!geo.land[i]) continue;
    const v = 0.97 + 1.4 * (fine[i] - wide[i]) + 0.2 * (fine[i] - 0.35);
    shade[i] = Math.max(SHADE_LOW, Math.min(SHADE_HIGH, v));
  }
  return shade;
}

// Ice and snow in the imagery: bright and nearly grey.
function isIce(rgb) {
  const mx = Math.max(...rgb);
  const mn = Math.min(...rgb);
  return mx > 175 && (mx - mn) / mx < 0.14;
}

function politicalMaps(geo, countries) {
  const n = G.W * G.H;
  const count = countries.names.length;
  const adjacency = Array.from({ length: count }, () => new Set());
  countries.neighbours.forEach((list, k) => list.forEach((m) => { adjacency[k].add(m); adjacency[m].add(k); }));
  // Countries whose pixels touch count as neighbours too (the map's own view).
  for (let r = 0; r < G.H; r++) {
    for (let c = 0; c < G.W; c++) {
      const i = r * G.W + c;
      if (!geo.land[i]) continue;
      for (const q of [r * G.W + ((c + 1) % G.W), r + 1 < G.H ? i + G.W : -1]) {
        if (q >= 0 && geo.land[q] && countries.id[q] !== countries.id[i]) {
          adjacency[countries.id[i]].add(countries.id[q]);
          adjacency[countries.id[q]].add(countries.id[i]);
        }
      }
    }
  }
  const colour = colourCountries(count, adjacency);
  const shade = reliefShade(geo);

  // Palette: 0 sea, 1 border, then SHADES levels of ice, then SHADES levels of
  // each pastel.
  const level = (f) => Math.round(((f - SHADE_LOW) / (SHADE_HIGH - SHADE_LOW)) * (SHADES - 1));
  const factorOf = (l) => SHADE_LOW + ((SHADE_HIGH - SHADE_LOW) * l) / (SHADES - 1);
  const shaded = (rgb, l) => rgb.map((v) => Math.min(255, Math.round(v * factorOf(l))));
  const base = [BORDER];
  for (let l = 0; l < SHADES; l++) base.push(shaded(ICE, l));
  for (const p of PASTELS) for (let l = 0; l < SHADES; l++) base.push(shaded(p, l));

  const indices = new Uint8Array(n);
  for (let r = 0; r < G.H; r++) {
    for (let c = 0; c < G.W; c++) {
      const i = r * G.W + c;
      if (!geo.land[i]) continue;
      const id = countries.id[i];
      // A border pixel where the land to the right or below is another country.
      let border = false;
      for (const q of [r * G.W + ((c + 1) % G.W), r + 1 < G.H ? i + G.W : -1]) {
        if (q >= 0 && geo.land[q] && countries.id[q] !== id) border = true;
      }
      if (border) { indices[i] = 1; continue; }
      const rgb = [0, 1, 2].map((k) => geo.ground[3 * i + k]);
      const l = level(shade[i]);
      const polar = Math.abs(G.yToLat(r + 0.5)) >= 58;
      indices[i] = polar && isIce(rgb) ? 2 + l : 2 + SHADES * (1 + colour[id]) + l;
    }
  }
  return {
    day: { indices, palette: [SEA_DAY, ...base] },
    night: { indices, palette: [SEA_POLIT_NIGHT, ...base.map(darker)] },
    colour,
  };
}

module.exports = { naturalMaps, politicalMaps, SEA_DAY, SEA_NIGHT, SEA_POLIT_NIGHT };
