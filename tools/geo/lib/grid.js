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

// The grid on which the program's zone lookup reads the mask: a box 956
// pixels wide with the scale (956, 80)-(0, -70), where a place's pixel is its
// x and y in that scale rounded to the nearest whole number (halves to even).
// Column c (0 to 955) is therefore centred on longitude -180 + 360 c / 956
// and row r on latitude 80 - r / 3.4: the 956 columns go once round the
// world, and the mask's last four columns are never read. Same interface as
// the map grid above; integer coordinates are pixel corners.
const LOOKUP_W = 956;
const LOOKUP_DEG_PER_COL = 360 / LOOKUP_W;
const LOOKUP = {
  W: LOOKUP_W,
  H,
  lonToX: (lon) => (lon + 180) / LOOKUP_DEG_PER_COL + 0.5,
  latToY: (lat) => (LAT_TOP - lat) * ROWS_PER_DEG + 0.5,
  xToLon: (x) => -180 + LOOKUP_DEG_PER_COL * (x - 0.5),
  yToLat: (y) => LAT_TOP - (y - 0.5) / ROWS_PER_DEG,
};

module.exports = { W, H, DEG_PER_COL, ROWS_PER_DEG, LAT_TOP, lonToX, latToY, xToLon, yToLat,
  pixelOf, cornerLat, cornerLon, LOOKUP };
