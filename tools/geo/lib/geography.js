'use strict';
// Land, lakes, countries and ground colours on the 960 by 510 grid of the
// maps; land, lakes and countries also on the grid the zone lookup reads.

const topojson = require('topojson-client');
const G = require('./grid');
const R = require('./raster');
const { isWaterColour } = require('./imagery');

// A pixel is land when at least 5 of its 16 samples fall on land: slightly
// generous, so that islands of a pixel's size (Oahu, Bermuda) stay on the map.
const LAND_SHARE = 5 / 16;
// Inland water taken from the imagery: a blue patch of at least this many
// imagery pixels (about 20 km square each) that does not touch the sea.
const MIN_LAKE_PIXELS = 12;

function ringsOf(geometry, toX, toY) {
  const rings = [];
  for (const poly of R.polygonsOf(geometry)) {
    for (const ring of poly) {
      for (const copy of R.unwrapRing(ring)) rings.push(copy.map(([lon, lat]) => [toX(lon), toY(lat)]));
    }
  }
  return rings;
}

function landGeometry() {
  const topo = require('world-atlas/land-50m.json');
  const fc = topojson.feature(topo, topo.objects.land);
  return fc.features.map((f) => f.geometry);
}

// Flood-fill labelling of the 4-connected components of the set pixels.
function components(set, width, height) {
  const label = new Int32Array(width * height).fill(-1);
  const sizes = [];
  const stack = [];
  for (let i = 0; i < set.length; i++) {
    if (!set[i] || label[i] >= 0) continue;
    const id = sizes.length;
    let size = 0;
    label[i] = id;
    stack.push(i);
    while (stack.length) {
      const p = stack.pop();
      size++;
      const x = p % width;
      const y = (p - x) / width;
      const next = [];
      if (x > 0) next.push(p - 1);
      if (x < width - 1) next.push(p + 1);
      if (y > 0) next.push(p - width);
      if (y < height - 1) next.push(p + width);
      for (const q of next) {
        if (set[q] && label[q] < 0) { label[q] = id; stack.push(q); }
      }
    }
    sizes.push(size);
  }
  return { label, sizes };
}

// Inland water on the imagery's own grid: water-coloured pixels inside the
// land polygons, in patches that are large and do not touch the sea.
function imageryLakes(earth, landGeoms) {
  const { width, height, rgb } = earth;
  const toX = (lon) => ((lon + 180) * width) / 360;
  const toY = (lat) => ((90 - lat) * height) / 180;
  const rings = landGeoms.flatMap((g) => ringsOf(g, toX, toY));
  const cov = R.coverage(rings, width, height, 2);
  const land = new Uint8Array(width * height);
  const water = new Uint8Array(width * height);
  for (let i = 0; i < land.length; i++) {
    land[i] = cov[i] >= 0.5 ? 1 : 0;
    water[i] = land[i] && isWaterColour(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]) ? 1 : 0;
  }
  const { label, sizes } = components(water, width, height);
  const touchesSea = new Uint8Array(sizes.length);
  for (let i = 0; i < label.length; i++) {
    if (label[i] < 0) continue;
    const x = i % width;
    const y = (i - x) / width;
    for (let dy = -1; dy <= 1; dy++) {
      for (let dx = -1; dx <= 1; dx++) {
        const xx = (x + dx + width) % width;
        const yy = y + dy;
        if (yy < 0 || yy >= height) continue;
        if (!land[yy * width + xx]) touchesSea[label[i]] = 1;
      }
    }
  }
  const lake = new Uint8Array(width * height);
  for (let i = 0; i < label.length; i++) {
    const id = label[i];
    if (id >= 0 && !touchesSea[id] && sizes[id] >= MIN_LAKE_PIXELS) lake[i] = 1;
  }
  return { land, lake };
}

// Sample points of pixel (c, r) of a grid on the imagery grid, 3 by 3.
function imagerySamples(earth, c, r, grid = G) {
  const pts = [];
  for (let j = 0; j < 3; j++) {
    const lat = grid.yToLat(r + (j + 0.5) / 3);
    const y = Math.min(earth.height - 1, Math.floor(((90 - lat) * earth.height) / 180));
    for (let i = 0; i < 3; i++) {
      const lon = grid.xToLon(c + (i + 0.5) / 3);
      // A grid whose first column straddles -180 samples across the edge.
      const x = (Math.floor(((lon + 180) * earth.width) / 360) + earth.width) % earth.width;
      pts.push(y * earth.width + x);
    }
  }
  return pts;
}

// The mean land-coloured imagery around map pixel i, for an island too small
// to show any: the imagery's islands lie a little off the land polygons'.
function islandColour(earth, i) {
  const c = i % G.W;
  const r = (i - c) / G.W;
  const x0 = Math.floor(((G.xToLon(c + 0.5) + 180) * earth.width) / 360);
  const y0 = Math.floor(((90 - G.yToLat(r + 0.5)) * earth.height) / 180);
  const sum = [0, 0, 0];
  let m = 0;
  for (let dy = -4; dy <= 4; dy++) {
    for (let dx = -4; dx <= 4; dx++) {
      const y = Math.min(earth.height - 1, Math.max(0, y0 + dy));
      const x = (x0 + dx + earth.width) % earth.width;
      const p = y * earth.width + x;
      const rgb = [earth.rgb[3 * p], earth.rgb[3 * p + 1], earth.rgb[3 * p + 2]];
      if (isWaterColour(...rgb)) continue;
      for (let k = 0; k < 3; k++) sum[k] += rgb[k];
      m++;
    }
  }
  return m > 0 ? sum.map((v) => v / m) : ISLAND_GREEN;
}
// An island in a picture that shows only sea around it: green-brown.
const ISLAND_GREEN = [112, 122, 78];

// Fills every pixel where want is set and have is not from the mean of its
// filled 8-neighbours, pass after pass, so colours spread inward from the
// nearest known ones.
function spreadInto(values, channels, have, want, width, height, fallback) {
  let missing = 0;
  for (let i = 0; i < want.length; i++) if (want[i] && !have[i]) missing++;
  while (missing > 0) {
    const filledNow = [];
    for (let i = 0; i < want.length; i++) {
      if (!want[i] || have[i]) continue;
      const x = i % width;
      const y = (i - x) / width;
      const sum = new Array(channels).fill(0);
      let n = 0;
      for (let dy = -1; dy <= 1; dy++) {
        for (let dx = -1; dx <= 1; dx++) {
          const xx = (x + dx + width) % width;
          const yy = y + dy;
          if (yy < 0 || yy >= height) continue;
          const q = yy * width + xx;
          if (!have[q]) continue;
          for (let k = 0; k < channels; k++) sum[k] += values[q * channels + k];
          n++;
        }
      }
      if (n > 0) filledNow.push([i, sum.map((s) => s / n)]);
    }
    if (filledNow.length === 0) {
      // Islands with no known colour anywhere on them.
      for (let i = 0; i < want.length; i++) {
        if (want[i] && !have[i]) filledNow.push([i, fallback(i)]);
      }
    }
    for (const [i, v] of filledNow) {
      for (let k = 0; k < channels; k++) values[i * channels + k] = v[k];
      have[i] = 1;
      missing--;
    }
  }
}

// Land, sea and lakes on a grid:
//   ocean: 1 where the land polygons leave the pixel to the sea;
//   lake:  1 where inland water from the imagery covers the pixel;
//   land:  1 elsewhere (neither ocean nor lake).
// The imagery's land and lakes come back too, for the ground colours.
function landAndWater(earth, grid = G) {
  const landGeoms = landGeometry();
  const rings = landGeoms.flatMap((g) => ringsOf(g, grid.lonToX, grid.latToY));
  const cov = R.coverage(rings, grid.W, grid.H, 4);
  const n = grid.W * grid.H;
  const ocean = new Uint8Array(n);
  for (let i = 0; i < n; i++) ocean[i] = cov[i] >= LAND_SHARE ? 0 : 1;

  const { land: eLand, lake: eLake } = imageryLakes(earth, landGeoms);
  const lake = new Uint8Array(n);
  const land = new Uint8Array(n);
  for (let r = 0; r < grid.H; r++) {
    for (let c = 0; c < grid.W; c++) {
      const i = r * grid.W + c;
      if (ocean[i]) continue;
      const pts = imagerySamples(earth, c, r, grid);
      let lakeCount = 0;
      for (const p of pts) if (eLake[p]) lakeCount++;
      if (2 * lakeCount > pts.length) { lake[i] = 1; continue; }
      land[i] = 1;
    }
  }
  return { ocean, lake, land, eLand, eLake };
}

// The land of the maps and the colours of the ground under it: landAndWater
// on the maps' grid, with
//   ground: RGB per pixel (floats), meaningful on land;
//   bright: mean luminance of the imagery per pixel, meaningful on land.
function buildGeography(earth) {
  const { ocean, lake, land, eLand, eLake } = landAndWater(earth);
  const n = G.W * G.H;
  const ground = new Float64Array(n * 3);
  const have = new Uint8Array(n);
  for (let i = 0; i < n; i++) {
    if (!land[i]) continue;
    const c = i % G.W;
    const pts = imagerySamples(earth, c, (i - c) / G.W);
    let m = 0;
    const sum = [0, 0, 0];
    for (const p of pts) {
      if (eLake[p]) continue;
      const [cr, cg, cb] = [earth.rgb[3 * p], earth.rgb[3 * p + 1], earth.rgb[3 * p + 2]];
      if (!eLand[p] || isWaterColour(cr, cg, cb)) continue;
      sum[0] += cr; sum[1] += cg; sum[2] += cb;
      m++;
    }
    if (m > 0) {
      for (let k = 0; k < 3; k++) ground[3 * i + k] = sum[k] / m;
      have[i] = 1;
    }
  }
  spreadInto(ground, 3, have, land, G.W, G.H, (i) => islandColour(earth, i));
  const bright = new Float64Array(n);
  for (let i = 0; i < n; i++) {
    if (!land[i]) continue;
    bright[i] = (0.299 * ground[3 * i] + 0.587 * ground[3 * i + 1] + 0.114 * ground[3 * i + 2]) / 255;
  }
  return { ocean, lake, land, ground, bright };
}

// Country of every land pixel of a grid: the country covering most of it;
// land that no country covers takes its nearest neighbour's.
function buildCountries(land, grid = G) {
  const topo = require('world-atlas/countries-50m.json');
  const fc = topojson.feature(topo, topo.objects.countries);
  const n = grid.W * grid.H;
  const best = new Float32Array(n);
  const id = new Int32Array(n).fill(-1);
  fc.features.forEach((f, k) => {
    const cov = R.coverage(ringsOf(f.geometry, grid.lonToX, grid.latToY), grid.W, grid.H, 4);
    for (let i = 0; i < n; i++) {
      if (land[i] && cov[i] > best[i]) { best[i] = cov[i]; id[i] = k; }
    }
  });
  const values = new Float64Array(n);
  const have = new Uint8Array(n);
  for (let i = 0; i < n; i++) { values[i] = id[i]; have[i] = id[i] >= 0 ? 1 : 0; }
  spreadIntoNearest(values, have, land, grid);
  for (let i = 0; i < n; i++) if (land[i]) id[i] = values[i];
  const names = fc.features.map((f) => f.properties.name);
  const neighbours = topojson.neighbors(topo.objects.countries.geometries);
  return { id, names, neighbours };
}

// Like spreadInto for labels: a missing pixel takes the smallest label among
// its filled 4-neighbours, pass after pass (the grid wraps round from east to
// west).
function spreadIntoNearest(values, have, want, grid = G) {
  let missing = 0;
  for (let i = 0; i < want.length; i++) if (want[i] && !have[i]) missing++;
  while (missing > 0) {
    const filledNow = [];
    for (let i = 0; i < want.length; i++) {
      if (!want[i] || have[i]) continue;
      const x = i % grid.W;
      const y = (i - x) / grid.W;
      let v = Infinity;
      for (const [dx, dy] of [[-1, 0], [1, 0], [0, -1], [0, 1]]) {
        const xx = (x + dx + grid.W) % grid.W;
        const yy = y + dy;
        if (yy < 0 || yy >= grid.H) continue;
        const q = yy * grid.W + xx;
        if (have[q] && values[q] < v) v = values[q];
      }
      if (v !== Infinity) filledNow.push([i, v]);
    }
    if (filledNow.length === 0) throw new Error('spreadIntoNearest: pixels with no filled neighbour');
    for (const [i, v] of filledNow) { values[i] = v; have[i] = 1; missing--; }
  }
}

module.exports = { buildGeography, landAndWater, buildCountries, components, spreadIntoNearest };
