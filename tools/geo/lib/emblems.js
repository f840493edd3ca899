'use strict';
// The splash picture (553 by 165: the name with a small world by day and by
// night) and the 32 by 32 icon (a globe, half lit).

const fs = require('fs');
const opentype = require('opentype.js');
const G = require('./grid');
const R = require('./raster');

const FONT_FILE = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf';

// RGB of a stored map at a point, bilinear between pixel centres.
function mapSampler(map) {
  const rgb = (i) => map.palette[map.indices[i]];
  return (lon, lat) => {
    const x = Math.min(G.W - 1.001, Math.max(0, G.lonToX(lon) - 0.5));
    const y = Math.min(G.H - 1.001, Math.max(0, G.latToY(lat) - 0.5));
    const x0 = Math.floor(x);
    const y0 = Math.floor(y);
    const fx = x - x0;
    const fy = y - y0;
    const out = [0, 0, 0];
    const corners = [[x0, y0, (1 - fx) * (1 - fy)], [x0 + 1, y0, fx * (1 - fy)],
      [x0, y0 + 1, (1 - fx) * fy], [x0 + 1, y0 + 1, fx * fy]];
    for (const [cx, cy, w] of corners) {
      const c = rgb(cy * G.W + cx);
      for (let k = 0; k < 3; k++) out[k] += w * c[k];
    }
    return out;
  };
}

const smooth = (e0, e1, x) => {
  const t = Math.max(0, Math.min(1, (x - e0) / (e1 - e0)));
  return t * t * (3 - 2 * t);
};

// Sunlight at a point for a sun overhead at (sunLon, sunLat): 1 by day, 0 by
// night, a soft twilight band between.
function daylight(lon, lat, sunLon, sunLat) {
  const d = Math.PI / 180;
  const cosZ = Math.sin(lat * d) * Math.sin(sunLat * d)
    + Math.cos(lat * d) * Math.cos(sunLat * d) * Math.cos((lon - sunLon) * d);
  return smooth(-0.1, 0.1, cosZ);
}

function flattenPath(path) {
  const rings = [];
  let ring = [];
  let x = 0;
  let y = 0;
  const STEPS = 10;
  for (const cmd of path.commands) {
    if (cmd.type === 'M') {
      if (ring.length) rings.push(ring);
      ring = [[cmd.x, cmd.y]];
    } else if (cmd.type === 'L') {
      ring.push([cmd.x, cmd.y]);
    } else if (cmd.type === 'Q') {
      for (let s = 1; s <= STEPS; s++) {
        const t = s / STEPS;
        const u = 1 - t;
        ring.push([u * u * x + 2 * u * t * cmd.x1 + t * t * cmd.x, u * u * y + 2 * u * t * cmd.y1 + t * t * cmd.y]);
      }
    } else if (cmd.type === 'C') {
      for (let s = 1; s <= STEPS; s++) {
        const t = s / STEPS;
        const u = 1 - t;
        ring.push([u * u * u * x + 3 * u * u * t * cmd.x1 + 3 * u * t * t * cmd.x2 + t * t * t * cmd.x,
          u * u * u * y + 3 * u * u * t * cmd.y1 + 3 * u * t * t * cmd.y2 + t * t * t * cmd.y]);
      }
    } else if (cmd.type === 'Z') {
      if (ring.length) rings.push(ring);
      ring = [];
      continue;
    }
    x = cmd.x;
    y = cmd.y;
  }
  if (ring.length) rings.push(ring);
  return rings;
}

function blend(rgba, i, rgb, alpha) {
  for (let k = 0; k < 3; k++) rgba[4 * i + k] = Math.round(rgba[4 * i + k] * (1 - alpha) + rgb[k] * alpha);
}

function makeSplash(dayMap, nightMap) {
  const W = 553;
  const H = 165;
  const rgba = new Uint8Array(W * H * 4);
  // Background: deep night blue, a little lighter towards the top.
  for (let y = 0; y < H; y++) {
    for (let x = 0; x < W; x++) {
      const i = y * W + x;
      const t = y / (H - 1);
      rgba[4 * i] = Math.round(18 - 8 * t);
      rgba[4 * i + 1] = Math.round(32 - 12 * t);
      rgba[4 * i + 2] = Math.round(70 - 26 * t);
      rgba[4 * i + 3] = 255;
    }
  }
  // The world, day on the right and night on the left of a curved terminator.
  const day = mapSampler(dayMap);
  const night = mapSampler(nightMap);
  const MW = 232;
  const MH = Math.round((MW * G.H) / G.W);  // 136
  const MX = 16;
  const MY = Math.round((H - MH) / 2);
  const SS = 3;
  for (let y = 0; y < MH; y++) {
    for (let x = 0; x < MW; x++) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < SS; sy++) {
        for (let sx = 0; sx < SS; sx++) {
          const lon = -180 + (360 * (x + (sx + 0.5) / SS)) / MW;
          const lat = 80 - (150 * (y + (sy + 0.5) / SS)) / MH;
          const f = daylight(lon, lat, 40, 12);
          const d = day(lon, lat);
          const n = night(lon, lat).map((v) => v * 0.55);
          for (let k = 0; k < 3; k++) sum[k] += (f * d[k] + (1 - f) * n[k]) / (SS * SS);
        }
      }
      const i = (MY + y) * W + MX + x;
      for (let k = 0; k < 3; k++) rgba[4 * i + k] = Math.round(sum[k]);
    }
  }
  // A thin light frame round the map.
  for (let x = MX - 1; x <= MX + MW; x++) {
    for (const y of [MY - 1, MY + MH]) blend(rgba, y * W + x, [200, 210, 230], 0.6);
  }
  for (let y = MY - 1; y <= MY + MH; y++) {
    for (const x of [MX - 1, MX + MW]) blend(rgba, y * W + x, [200, 210, 230], 0.6);
  }
  // The name.
  const font = opentype.parse(fs.readFileSync(FONT_FILE).buffer);
  const text = 'Lumora';
  const textLeft = MX + MW + 20;
  const room = W - 18 - textLeft;
  const unitWidth = [...text].reduce((a, ch) => a + font.charToGlyph(ch).advanceWidth, 0) / font.unitsPerEm;
  const size = Math.min(78, Math.floor(room / unitWidth));
  // Glyph by glyph with the font's kerning (no shaping: plain Latin letters).
  const glyphs = [...text].map((ch) => font.charToGlyph(ch));
  const scale = size / font.unitsPerEm;
  const advances = glyphs.map((g, k) => g.advanceWidth * scale
    + (k + 1 < glyphs.length ? font.getKerningValue(g, glyphs[k + 1]) * scale : 0));
  const width = advances.reduce((a, b) => a + b, 0);
  const left = textLeft + Math.max(0, (W - 14 - textLeft - width) / 2);
  const baseline = Math.round(H / 2 + size * 0.36);
  const rings = [];
  let pen = left;
  glyphs.forEach((g, k) => {
    rings.push(...flattenPath(g.getPath(pen, baseline, size)));
    pen += advances[k];
  });
  const cov = R.coverage(rings, W, H, 8);
  for (let i = 0; i < W * H; i++) if (cov[i] > 0) blend(rgba, i, [246, 236, 204], Math.min(1, cov[i]));
  return { width: W, height: H, rgba };
}

function makeIcon(dayMap, nightMap) {
  const S = 32;
  const rgba = new Uint8Array(S * S * 4);
  const day = mapSampler(dayMap);
  const night = mapSampler(nightMap);
  const SS = 6;
  const radius = 15.2;
  const cx = 16;
  const cy = 16;
  const lon0 = 10;   // centre of the visible face
  const lat0 = 20;
  const d = Math.PI / 180;
  for (let py = 0; py < S; py++) {
    for (let px = 0; px < S; px++) {
      const sum = [0, 0, 0];
      let inside = 0;
      for (let sy = 0; sy < SS; sy++) {
        for (let sx = 0; sx < SS; sx++) {
          const u = (px + (sx + 0.5) / SS - cx) / radius;
          const v = (cy - (py + (sy + 0.5) / SS)) / radius;
          const rr = u * u + v * v;
          if (rr > 1) continue;
          inside++;
          const w = Math.sqrt(1 - rr);
          // Orthographic view: rotate the view point back to latitude lat0.
          const y3 = v * Math.cos(lat0 * d) + w * Math.sin(lat0 * d);
          const z3 = -v * Math.sin(lat0 * d) + w * Math.cos(lat0 * d);
          const lat = Math.asin(Math.max(-1, Math.min(1, y3))) / d;
          let lon = lon0 + Math.atan2(u, z3) / d;
          if (lon > 180) lon -= 360;
          if (lon < -180) lon += 360;
          let c;
          if (lat > 80) c = [0, 119, 225];
          else if (lat < -70) c = [236, 239, 243];
          else c = day(lon, lat);
          // Lit from the right: the right half by day, the left half by night.
          const lit = smooth(-0.12, 0.12, u);
          const n = lat > 80 || lat < -70 ? c.map((x) => x * 0.3) : night(lon, lat).map((x) => x * 0.6);
          // A touch of limb darkening so the ball reads as round.
          const limb = 0.75 + 0.25 * w;
          for (let k = 0; k < 3; k++) sum[k] += (lit * c[k] + (1 - lit) * n[k]) * limb;
        }
      }
      const i = py * S + px;
      if (inside === 0) continue;
      for (let k = 0; k < 3; k++) rgba[4 * i + k] = Math.round(sum[k] / inside);
      rgba[4 * i + 3] = Math.round((255 * inside) / (SS * SS));
    }
  }
  return { width: S, height: S, rgba };
}

module.exports = { makeSplash, makeIcon, FONT_FILE };
