'use strict';
// The geometry every stored picture shares: an equirectangular map 960 by 510
// pixels, column c covering longitudes -180 + 0.375 c .. -180 + 0.375 (c + 1),
// row r covering latitudes 80 - 150 r / 510 .. 80 - 150 (r + 1) / 510.

const W = 960;
const H = 510;
const DEG_PER_COL = 0.375;
const ROWS_PER_DEG = H / 150;  // 3.4
const LAT_TOP = 80;

// Continuous pixel coordinates of a point: integer values are pixel corners.
function lonToX(lon) { return (lon + 180) / DEG_PER_COL; }
function latToY(lat) { return (LAT_TOP - lat) * ROWS_PER_DEG; }
function xToLon(x) { return -180 + DEG_PER_COL * x; }
function yToLat(y) { return LAT_TOP - y / ROWS_PER_DEG; }

// The pixel that holds a point (the tests look pixels up the same way).
function pixelOf(lon, lat) {
  return {
    c: Math.min(W - 1, Math.max(0, Math.floor(lonToX(lon)))),
    r: Math.min(H - 1, Math.max(0, Math.floor(latToY(lat)))),
  };
}

// Latitude of pixel corner row k, to three decimals, as the outline tables hold it.
function cornerLat(k) { return Math.round((LAT_TOP - (5 * k) / 17) * 1000) / 1000; }
function cornerLon(c) { return -180 + DEG_PER_COL * c; }

module.exports = { W, H, DEG_PER_COL, ROWS_PER_DEG, LAT_TOP, lonToX, latToY, xToLon, yToLat,
  pixelOf, cornerLat, cornerLon };
