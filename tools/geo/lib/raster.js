'use strict';
// Scanline rasterisation of polygons (even-odd rule) with supersampling.

// rings: arrays of [x, y] points in pixel coordinates of a width x height
// grid (integer values are pixel corners). Returns a Float32Array of the
// covered fraction of each pixel, from s x s samples per pixel.
function coverage(rings, width, height, s) {
  const rowsSub = height * s;
  const crossings = new Array(rowsSub);
  for (const ring of rings) {
    const n = ring.length;
    for (let i = 0; i < n; i++) {
      const [x0, y0] = ring[i];
      const [x1, y1] = ring[(i + 1) % n];
      if (y0 === y1) continue;
      const yMin = Math.min(y0, y1);
      const yMax = Math.max(y0, y1);
      // Sample rows j sit at y = (j + 0.5) / s; an edge covers [yMin, yMax).
      let j0 = Math.ceil(yMin * s - 0.5);
      let j1 = Math.ceil(yMax * s - 0.5) - 1;
      if (j0 < 0) j0 = 0;
      if (j1 > rowsSub - 1) j1 = rowsSub - 1;
      for (let j = j0; j <= j1; j++) {
        const y = (j + 0.5) / s;
        const x = x0 + ((y - y0) * (x1 - x0)) / (y1 - y0);
        (crossings[j] || (crossings[j] = [])).push(x);
      }
    }
  }
  const out = new Float32Array(width * height);
  const colsSub = width * s;
  const weight = 1 / (s * s);
  for (let j = 0; j < rowsSub; j++) {
    const xs = crossings[j];
    if (!xs) continue;
    xs.sort((a, b) => a - b);
    const rowBase = Math.floor(j / s) * width;
    for (let k = 0; k + 1 < xs.length; k += 2) {
      // Sample columns i sit at x = (i + 0.5) / s.
      let i0 = Math.ceil(xs[k] * s - 0.5);
      let i1 = Math.ceil(xs[k + 1] * s - 0.5) - 1;
      if (i0 < 0) i0 = 0;
      if (i1 > colsSub - 1) i1 = colsSub - 1;
      for (let i = i0; i <= i1; i++) out[rowBase + Math.floor(i / s)] += weight;
    }
  }
  return out;
}

// The rings of a GeoJSON Polygon or MultiPolygon geometry, as lists of polygons.
function polygonsOf(geometry) {
  if (geometry.type === 'Polygon') return [geometry.coordinates];
  if (geometry.type === 'MultiPolygon') return geometry.coordinates;
  return [];
}

// A ring of [lon, lat] points made continuous across the 180th meridian: a
// step of more than 180 degrees between neighbours is taken the short way
// round. A ring that goes round a pole (its longitudes end 360 degrees from
// where they began) is closed over that pole. Returns the copies of the ring
// shifted by -360, 0 and +360 degrees so that every part lands on the map.
function unwrapRing(ring) {
  const out = [];
  let shift = 0;
  let prev = null;
  for (const [lon, lat] of ring) {
    if (prev !== null) {
      const d = lon + shift - prev;
      if (d > 180) shift -= 360;
      else if (d < -180) shift += 360;
    }
    prev = lon + shift;
    out.push([prev, lat]);
  }
  const first = out[0];
  const last = out[out.length - 1];
  if (Math.abs(last[0] - first[0]) > 180) {
    // Round a pole: the side the ring's mean latitude lies on.
    const meanLat = out.reduce((a, p) => a + p[1], 0) / out.length;
    const pole = meanLat < 0 ? -90 : 90;
    out.push([last[0], pole], [first[0], pole]);
  }
  return [-360, 0, 360].map((d) => out.map(([lon, lat]) => [lon + d, lat]));
}

module.exports = { coverage, polygonsOf, unwrapRing };
