'use strict';
// The zone boundary outlines: the borders between different codes of the
// zone mask, traced along pixel edges, chained into polylines and fitted to
// the table's fixed layout of polylines and vertex counts.

const G = require('./grid');

// Rows of the table where a polyline starts; the end marker follows the last.
const START_ROWS = [1, 88, 124, 147, 151, 154, 169, 182, 204, 209, 214, 258, 273, 298, 316, 325, 357,
  360, 387, 393, 404, 407, 429, 441, 505, 542, 571, 593, 601, 610, 636, 640, 654, 657, 661, 665, 668,
  671, 680, 688, 704, 741, 762, 797, 854, 907, 931, 954, 969, 980, 1010, 1032, 1070, 1078];
const END_ROW = 1139;
const FIRST_FILL_LAST_ROW = 541;

const SLOT_SIZES = START_ROWS.map((row, k) => (k + 1 < START_ROWS.length ? START_ROWS[k + 1] : END_ROW) - row - 1);

// Polylines whose vertices are fixed in whole ([longitude, latitude]).
const FIXED_SLOTS = new Map([
  // A box round the Andaman and Nicobar Islands (India's +5:30 at sea).
  [18, [[91.5, 14.118], [91.5, 7.941], [93.75, 7.941], [93.75, 14.118], [91.5, 14.118]]],
  // The border of the hours -11 and -12 in the open Pacific, up to the date line...
  [34, [[-172.5, -7.353], [-172.5, 47.941], [-180, 48.824]]],
  // ...and on from the other edge of the map.
  [35, [[180, 48.824], [177.3, 49.4]]],
]);
// Polylines traced from the mask along one border, with fixed vertices at an end.
const FIRST_SLOT = 0;      // +2 / +3 from the top edge at 37.5 E
const AMUR_SLOT = 24;      // +8 / +9 ending on the Amur, the last row of the first fill
const LAST_SLOT = 53;      // +1 / +2 ending down the 22.5 E meridian to the bottom edge

const NX = G.W + 1;  // corners per row

function vertexId(c, k) { return k * NX + c; }
function vertexC(v) { return v % NX; }
function vertexK(v) { return (v - (v % NX)) / NX; }

// The border edges between pixels of different codes.
function borderGraph(codes) {
  const edges = [];  // { a, b, pair }
  const incident = new Map();  // vertex -> edge ids
  const add = (a, b, p, q) => {
    const id = edges.length;
    edges.push({ a, b, pair: p < q ? `${p}/${q}` : `${q}/${p}` });
    for (const v of [a, b]) {
      if (!incident.has(v)) incident.set(v, []);
      incident.get(v).push(id);
    }
  };
  for (let r = 0; r < G.H; r++) {
    for (let c = 1; c < G.W; c++) {
      const p = codes[r * G.W + c - 1];
      const q = codes[r * G.W + c];
      if (p !== q) add(vertexId(c, r), vertexId(c, r + 1), p, q);
    }
  }
  for (let r = 1; r < G.H; r++) {
    for (let c = 0; c < G.W; c++) {
      const p = codes[(r - 1) * G.W + c];
      const q = codes[r * G.W + c];
      if (p !== q) add(vertexId(c, r), vertexId(c + 1, r), p, q);
    }
  }
  return { edges, incident };
}

const other = (e, v) => (e.a === v ? e.b : e.a);
const direction = (from, to) => [vertexC(to) - vertexC(from), vertexK(to) - vertexK(from)];

// The pixels on the left and on the right of the edge from corner v to w
// (rows run downwards, so moving right the left hand points up).
function sides(v, w) {
  const c = vertexC(v);
  const k = vertexK(v);
  const [dx, dy] = direction(v, w);
  if (dx === 1) return [[c, k - 1], [c, k]];
  if (dx === -1) return [[c - 1, k], [c - 1, k - 1]];
  if (dy === 1) return [[c, k], [c - 1, k]];
  return [[c - 1, k - 1], [c, k - 1]];
}

// Follows the border of the zone `inside`, kept on the left hand, along
// unused edges whose other side is one of `others`; at a corner it turns
// left before going straight and straight before turning right. Marks the
// edges used.
function walkBorder(graph, codes, used, v, inside, others, firstStep = null) {
  const codeAt = ([c, k]) => (c >= 0 && c < G.W && k >= 0 && k < G.H ? codes[k * G.W + c] : -1);
  const fits = (id, from) => {
    if (used[id]) return false;
    const [left, right] = sides(from, other(graph.edges[id], from));
    return codeAt(left) === inside && others.includes(codeAt(right));
  };
  const path = [v];
  let dir = firstStep;
  for (;;) {
    const options = (graph.incident.get(v) || []).filter((id) => fits(id, v));
    if (options.length === 0) break;
    const rank = (id) => {
      if (!dir) return 0;
      const [dx, dy] = direction(v, other(graph.edges[id], v));
      if (dx === dir[1] && dy === -dir[0]) return 0;  // left
      if (dx === dir[0] && dy === dir[1]) return 1;   // straight
      return 2;
    };
    const pick = options.slice().sort((x, y) => rank(x) - rank(y) || x - y)[0];
    used[pick] = 1;
    const next = other(graph.edges[pick], v);
    dir = direction(v, next);
    path.push(next);
    v = next;
  }
  return path;
}

// The longest start of a path that `slotSize` vertices still draw to within
// `tol` pixels.
function prefixFitting(points, slotSize, tol) {
  let lo = Math.min(points.length, slotSize);
  let hi = points.length;
  const fits = (pts) => complexity(pts, tol, slotSize + 1) <= slotSize;
  if (fits(points)) return points;
  while (lo < hi) {
    const mid = Math.ceil((lo + hi) / 2);
    if (fits(points.slice(0, mid))) lo = mid;
    else hi = mid - 1;
  }
  return points.slice(0, lo);
}

// Chains: runs of unused edges between vertices where other than two unused
// edges meet; then the closed loops that remain.
function chains(graph, used) {
  const degree = new Map();
  graph.edges.forEach((e, id) => {
    if (used[id]) return;
    for (const v of [e.a, e.b]) degree.set(v, (degree.get(v) || 0) + 1);
  });
  const taken = Uint8Array.from(used);
  const out = [];
  const follow = (start, firstEdge) => {
    const path = [start];
    let v = start;
    let id = firstEdge;
    for (;;) {
      taken[id] = 1;
      v = other(graph.edges[id], v);
      path.push(v);
      if (degree.get(v) !== 2) break;
      const next = graph.incident.get(v).find((x) => !taken[x]);
      if (next === undefined) break;
      id = next;
    }
    return path;
  };
  const vertices = [...degree.keys()].sort((a, b) => a - b);
  for (const v of vertices) {
    if (degree.get(v) === 2) continue;
    for (const id of graph.incident.get(v)) if (!taken[id]) out.push(follow(v, id));
  }
  graph.edges.forEach((e, id) => { if (!taken[id]) out.push(follow(e.a, id)); });
  return out;
}

// Joins chains into strokes: at every meeting point the two chain ends that
// run on most nearly straight through it are joined, then the next two.
function strokes(chainList) {
  const ends = new Map();  // vertex -> [{ chain, atStart }]
  chainList.forEach((path, k) => {
    if (path[0] === path[path.length - 1]) return;  // a closed loop stays alone
    for (const atStart of [true, false]) {
      const v = atStart ? path[0] : path[path.length - 1];
      if (!ends.has(v)) ends.set(v, []);
      ends.get(v).push({ chain: k, atStart });
    }
  });
  const heading = (path, atStart) => {
    const n = Math.min(8, path.length - 1);
    const from = atStart ? path[0] : path[path.length - 1];
    const to = atStart ? path[n] : path[path.length - 1 - n];
    const [dx, dy] = direction(from, to);
    const len = Math.hypot(dx, dy) || 1;
    return [dx / len, dy / len];
  };
  const partner = new Map();  // "k:s" -> { chain, atStart }
  const key = (e) => `${e.chain}:${e.atStart ? 's' : 'e'}`;
  for (const v of [...ends.keys()].sort((a, b) => a - b)) {
    const list = ends.get(v);
    const pairs = [];
    for (let i = 0; i < list.length; i++) {
      for (let j = i + 1; j < list.length; j++) {
        if (list[i].chain === list[j].chain) continue;
        const hi = heading(chainList[list[i].chain], list[i].atStart);
        const hj = heading(chainList[list[j].chain], list[j].atStart);
        pairs.push([hi[0] * hj[0] + hi[1] * hj[1], i, j]);
      }
    }
    pairs.sort((x, y) => x[0] - y[0] || x[1] - y[1] || x[2] - y[2]);
    const done = new Set();
    for (const [cos, i, j] of pairs) {
      if (cos > -0.3 || done.has(i) || done.has(j)) continue;
      done.add(i);
      done.add(j);
      partner.set(key(list[i]), list[j]);
      partner.set(key(list[j]), list[i]);
    }
  }
  const placed = new Uint8Array(chainList.length);
  const out = [];
  const oriented = (k, atStart) => (atStart ? chainList[k] : chainList[k].slice().reverse());
  const build = (k, atStart) => {
    // Chain k entered at its start (atStart) or its end.
    let path = [];
    let cur = { chain: k, atStart };
    while (cur && !placed[cur.chain]) {
      placed[cur.chain] = 1;
      const seg = oriented(cur.chain, cur.atStart);
      path = path.length ? path.concat(seg.slice(1)) : seg.slice();
      cur = partner.get(key({ chain: cur.chain, atStart: !cur.atStart }));
    }
    return path;
  };
  chainList.forEach((path, k) => {
    if (placed[k]) return;
    if (path[0] === path[path.length - 1]) { placed[k] = 1; out.push(path.slice()); return; }
    // Start from a free end of the stroke this chain belongs to.
    if (!partner.has(key({ chain: k, atStart: true }))) out.push(build(k, true));
    else if (!partner.has(key({ chain: k, atStart: false }))) out.push(build(k, false));
  });
  chainList.forEach((path, k) => { if (!placed[k]) out.push(build(k, true)); });  // rings of chains
  return out;
}

// Orders a path's vertices for keeping: the two ends first (and, for a
// closed path, the vertex farthest from its start), then each time the vertex
// that lies farthest from the line its kept neighbours draw. Returns the
// order and, for each vertex added, how far it lay off that line (pixels).
function keepOrder(points, limit) {
  const N = points.length;
  const dist = (p, a, b) => {
    const dx = b[0] - a[0];
    const dy = b[1] - a[1];
    const len2 = dx * dx + dy * dy;
    let t = len2 > 0 ? ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2 : 0;
    t = Math.max(0, Math.min(1, t));
    return Math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
  };
  const keep = new Uint8Array(N);
  const order = [0, N - 1];
  const offBy = [Infinity, Infinity];
  keep[0] = 1;
  keep[N - 1] = 1;
  const closed = N > 2 && points[0][0] === points[N - 1][0] && points[0][1] === points[N - 1][1];
  if (closed) {
    let far = 1;
    for (let i = 1; i < N - 1; i++) if (dist(points[i], points[0], points[0]) > dist(points[far], points[0], points[0])) far = i;
    keep[far] = 1;
    order.push(far);
    offBy.push(Infinity);
  }
  while (order.length < Math.min(N, limit)) {
    let best = -1;
    let bestD = -1;
    let lo = 0;
    for (let i = 1; i < N; i++) {
      if (!keep[i]) continue;
      for (let j = lo + 1; j < i; j++) {
        const d = dist(points[j], points[lo], points[i]);
        if (d > bestD) { bestD = d; best = j; }
      }
      lo = i;
    }
    keep[best] = 1;
    order.push(best);
    offBy.push(bestD);
  }
  return { order, offBy };
}

// Exactly n of the path's vertices, in path order.
function fitExact(points, n) {
  if (points.length < n) throw new Error(`fitExact: ${points.length} points for ${n} vertices`);
  const { order } = keepOrder(points, n);
  return order.slice().sort((a, b) => a - b).map((i) => points[i]);
}

// How many vertices a path needs so that none of the rest lies more than
// `tol` pixels off the simplified line (at most 100).
function complexity(points, tol, limit = 100) {
  const { order, offBy } = keepOrder(points, limit);
  for (let n = 2; n < order.length; n++) if (offBy[n] <= tol) return n;
  return order.length;
}

// Pixel-corner coordinates of a vertex path, and the table's degrees of a corner.
const cornersOf = (path) => path.map((v) => [vertexC(v), vertexK(v)]);
const degreesOf = ([c, k]) => [G.cornerLon(c), G.cornerLat(k)];

// Marks the border edges that run along a fixed polyline's pixel-grid
// segments, so that no traced polyline repeats them.
function markFixed(graph, used, lonLatLine) {
  const onGrid = ([lon, lat]) => {
    const c = G.lonToX(lon);
    const k = G.latToY(lat);
    return Number.isInteger(c) && Math.abs(k - Math.round(k)) < 0.002 ? [c, Math.round(k)] : null;
  };
  for (let i = 0; i + 1 < lonLatLine.length; i++) {
    const a = onGrid(lonLatLine[i]);
    const b = onGrid(lonLatLine[i + 1]);
    if (!a || !b || (a[0] !== b[0] && a[1] !== b[1])) continue;
    const c0 = Math.min(a[0], b[0]);
    const c1 = Math.max(a[0], b[0]);
    const k0 = Math.min(a[1], b[1]);
    const k1 = Math.max(a[1], b[1]);
    const inside = (v) => vertexC(v) >= c0 && vertexC(v) <= c1 && vertexK(v) >= k0 && vertexK(v) <= k1;
    graph.edges.forEach((e, id) => { if (inside(e.a) && inside(e.b)) used[id] = 1; });
  }
}

// Edges inside a box of the map (corner columns and rows), marked used.
function markBox(graph, used, [lon0, lat0, lon1, lat1]) {
  const c0 = G.lonToX(lon0);
  const c1 = G.lonToX(lon1);
  const k0 = G.latToY(lat1);
  const k1 = G.latToY(lat0);
  graph.edges.forEach((e, id) => {
    for (const v of [e.a, e.b]) {
      const c = vertexC(v);
      const k = vertexK(v);
      if (c >= c0 && c <= c1 && k >= k0 - 0.01 && k <= k1 + 0.01) used[id] = 1;
    }
  });
}

function pairKey(p, q) { return p < q ? `${p}/${q}` : `${q}/${p}`; }

// The runs of a stroke (pixel corners) along the land border of an area (a
// set of pixel indices): [first, last] vertex indices of each longest
// stretch of edges with a pixel of the area on one side and land (ocean 0)
// on the other; its coast is the open sea's band's line, not its own.
function runsAlong(stroke, area, ocean) {
  const runs = [];
  let from = -1;
  for (let i = 0; i + 1 < stroke.length; i++) {
    const v = vertexId(stroke[i][0], stroke[i][1]);
    const w = vertexId(stroke[i + 1][0], stroke[i + 1][1]);
    const [a, b] = sides(v, w).map(([c, k]) => (c >= 0 && c < G.W && k >= 0 && k < G.H ? k * G.W + c : -1));
    const along = (area.has(a) && b >= 0 && !ocean[b]) || (area.has(b) && a >= 0 && !ocean[a]);
    if (along && from < 0) from = i;
    if (!along && from >= 0) { runs.push([from, i]); from = -1; }
  }
  if (from >= 0) runs.push([from, stroke.length - 1]);
  return runs;
}

// Slots of at most this many vertices are given first to the borders of the
// small areas that keep clocks of their own (a state, an island, a district),
// which the longest strokes would otherwise always outbid.
const SMALL_SLOT_VERTICES = 4;

// Builds the table's rows: [[lon, lat] | 'start' | 'end'] in order.
// smallAreas: arrays of the pixels of such areas, the largest first; ocean:
// 1 for each pixel of sea.
function buildOutlines(codes, smallAreas = [], ocean = null) {
  const graph = borderGraph(codes);
  const used = new Uint8Array(graph.edges.length);
  const slots = new Array(START_ROWS.length).fill(null);
  for (const [slot, line] of FIXED_SLOTS) {
    slots[slot] = line;
    markFixed(graph, used, line);
  }
  markBox(graph, used, [91.5, 7.941, 93.75, 14.118]);

  // Marks as used again every edge of a traced path that a cut left out.
  const release = (path, from) => {
    for (let i = from; i + 1 < path.length; i++) {
      const id = (graph.incident.get(path[i]) || []).find((e) => other(graph.edges[e], path[i]) === path[i + 1]);
      if (id !== undefined) used[id] = 0;
    }
  };
  const TRACE_TOL = 1.0;
  // First polyline: down 37.5 E from the top edge with +3 on its left, then
  // on along the western border of +3.
  {
    const start = vertexId(G.lonToX(37.5), 0);
    const full = walkBorder(graph, codes, used, start, 210, [220, 230]);
    const corners = cornersOf(full);
    const k69 = Math.round(G.latToY(69.118));
    // The run down the meridian, to 69.118 N, is the polyline's first segment.
    let j = 0;
    while (j + 1 < corners.length && corners[j + 1][0] === corners[0][0] && corners[j + 1][1] <= k69) j++;
    const tail = prefixFitting(corners.slice(j), SLOT_SIZES[FIRST_SLOT] - 1, TRACE_TOL);
    release(full, j + tail.length - 1);
    tail[0] = [corners[0][0], k69];
    slots[FIRST_SLOT] = [[37.5, 80], ...fitExact(tail, SLOT_SIZES[FIRST_SLOT] - 1).map(degreesOf)];
  }
  // Last polyline: up 22.5 E from the bottom edge with +1 on its left, on
  // along the border of +1 and +2, then reversed to end at the bottom edge.
  {
    const start = vertexId(G.lonToX(22.5), G.H);
    const full = walkBorder(graph, codes, used, start, 230, [220]);
    const corners = cornersOf(full);
    let j = 0;
    while (j + 1 < corners.length && corners[j + 1][0] === corners[0][0]) j++;
    const tail = prefixFitting(corners.slice(j), SLOT_SIZES[LAST_SLOT] - 2 + 1, TRACE_TOL);
    release(full, j + tail.length - 1);
    const fitted = fitExact(tail, SLOT_SIZES[LAST_SLOT] - 1).reverse();
    // The coast point where the border leaves the meridian gives way to the
    // fixed pair that ends the table.
    slots[LAST_SLOT] = [...fitted.slice(0, -1).map(degreesOf), [22.5, -33.3], [22.5, -70]];
  }
  // The +8 / +9 border ending on the Amur at 128.625 E, 49.706 N.
  {
    const target = [G.lonToX(128.625), Math.round(G.latToY(49.706))];
    let best = -1;
    let bestD = Infinity;
    graph.edges.forEach((e, id) => {
      if (used[id] || e.pair !== pairKey(160, 150)) return;
      for (const v of [e.a, e.b]) {
        const d = Math.hypot(vertexC(v) - target[0], vertexK(v) - target[1]);
        if (d < bestD) { bestD = d; best = v; }
      }
    });
    if (bestD > 4) throw new Error(`Amur: nearest +8/+9 corner is ${bestD} pixels away`);
    // Both ways from there: +9 on the left, then +8 on the left; keep the longer.
    const saved = Uint8Array.from(used);
    const a = walkBorder(graph, codes, used, best, 150, [160]);
    const usedA = Uint8Array.from(used);
    used.set(saved);
    const b = walkBorder(graph, codes, used, best, 160, [150]);
    const full = a.length >= b.length ? a : b;
    if (a.length >= b.length) used.set(usedA);
    const corners = cornersOf(full);
    const head = prefixFitting(corners, SLOT_SIZES[AMUR_SLOT], TRACE_TOL);
    release(full, head.length - 1);
    const path = head.reverse();
    path[path.length - 1] = target;
    slots[AMUR_SLOT] = fitExact(path, SLOT_SIZES[AMUR_SLOT]).map(degreesOf);
  }

  // The other slots, largest first: each takes the longest piece that its
  // vertices draw to within TRACE_TOL pixels, cut from the start or the end
  // of one of the longest strokes left; what remains of that stroke goes
  // back to the pool.
  const free = [];
  slots.forEach((line, k) => { if (!line) free.push(k); });
  const pool = strokes(chains(graph, used)).map(cornersOf).filter((p) => p.length >= 3);
  const longestFirst = (x, y) => y.length - x.length || x[0][0] - y[0][0] || x[0][1] - y[0][1];
  // Each small area, while small slots last, gets the one whose vertices
  // draw the longest stretch of its border within TRACE_TOL pixels.
  for (const pixels of smallAreas) {
    const area = new Set(pixels);
    const smallFree = free.filter((k) => !slots[k] && SLOT_SIZES[k] <= SMALL_SLOT_VERTICES);
    let best = null;
    pool.forEach((stroke, j) => {
      for (const [i0, i1] of runsAlong(stroke, area, ocean)) {
        for (const slot of smallFree) {
          const size = SLOT_SIZES[slot];
          if (i1 - i0 + 1 < size) continue;
          const piece = prefixFitting(stroke.slice(i0, i1 + 1), size, TRACE_TOL);
          const better = !best || piece.length > best.piece.length
            || (piece.length === best.piece.length && size < SLOT_SIZES[best.slot]);
          if (better) best = { j, i0, slot, piece };
        }
      }
    });
    if (!best) continue;
    const stroke = pool[best.j];
    pool.splice(best.j, 1);
    for (const rest of [stroke.slice(0, best.i0 + 1), stroke.slice(best.i0 + best.piece.length - 1)]) {
      if (rest.length >= 3) pool.push(rest);
    }
    slots[best.slot] = fitExact(best.piece, SLOT_SIZES[best.slot]).map(degreesOf);
  }
  const CANDIDATES = 4;
  const bySize = free.filter((k) => !slots[k]).sort((x, y) => SLOT_SIZES[y] - SLOT_SIZES[x] || x - y);
  for (const slot of bySize) {
    const size = SLOT_SIZES[slot];
    pool.sort(longestFirst);
    let best = null;
    for (let j = 0; j < Math.min(CANDIDATES, pool.length); j++) {
      for (const fromEnd of [false, true]) {
        const stroke = fromEnd ? pool[j].slice().reverse() : pool[j];
        if (stroke.length < size) continue;
        const piece = prefixFitting(stroke, size, TRACE_TOL);
        if (!best || piece.length > best.piece.length) best = { j, stroke, piece };
      }
    }
    if (!best) throw new Error(`slot ${slot}: no stroke of ${size} vertices left`);
    pool.splice(best.j, 1);
    const rest = best.stroke.slice(best.piece.length - 1);
    if (rest.length >= 3) pool.push(rest);
    slots[slot] = fitExact(best.piece, size).map(degreesOf);
  }
  const all = pool;

  const rows = [];
  slots.forEach((line, k) => {
    if (rows.length + 1 !== START_ROWS[k]) throw new Error(`slot ${k} starts at ${rows.length + 1}`);
    if (line.length !== SLOT_SIZES[k]) throw new Error(`slot ${k}: ${line.length} for ${SLOT_SIZES[k]}`);
    rows.push('start', ...line);
  });
  rows.push('end');
  if (rows.length !== END_ROW) throw new Error(`end marker at ${rows.length}`);
  return { rows, leftOver: all.length };
}


module.exports = { buildOutlines, FIRST_FILL_LAST_ROW, START_ROWS, END_ROW, SLOT_SIZES, fitExact };
