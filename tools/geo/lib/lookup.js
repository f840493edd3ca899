'use strict';
// How the program's Configure dialog reads the time-zone mask at a place:
// the place as its degree and minute lists hold it, then the pixel of the
// mask's 956-pixel box that this place's x and y round to.

const f = Math.fround;
const BOX_WIDTH = 956;       // the mask's box and the x scale's width
const BOX_HEIGHT = 510;
const LAT_TOP = 80;
const LAT_SPAN = 150;

// A coordinate as the lists hold it: whole degrees and the minutes of
// Int((|v| + 0.005 - Int(|v|)) * 60), as the city pick takes them (a minute
// of 60 carries into the degree), at most lastDeg degrees 59 minutes.
function toListMinutes(v, lastDeg) {
  const a = Math.abs(v);
  let deg = Math.floor(a);
  let min = Math.floor((a + 0.005 - deg) * 60);
  if (min > 59) { min = 0; deg++; }
  if (deg > lastDeg) { deg = lastDeg; min = 59; }
  const value = deg + min / 60;
  return v >= 0 ? value : -value;
}

// Round to the nearest whole number, halves to the even one.
function roundHalfEven(v) {
  const fl = Math.floor(v);
  const d = v - fl;
  if (d > 0.5) return fl + 1;
  if (d < 0.5) return fl;
  return fl % 2 === 0 ? fl : fl + 1;
}

// The mask pixel { c, r } the dialog reads for a place given in degrees
// (East and North positive), or null where it reads nothing: the lists'
// values as 32-bit floats, x = (180 - longitude) * 956 / 360 in 32-bit
// floats, the box's scale (956, 80)-(0, -70) and halves to even.
function lookupPixel(lon, lat) {
  const longitude = f(toListMinutes(lon, 179));
  const latitude = f(toListMinutes(lat, lat >= 0 ? 79 : 69));
  const x = f(f(f(180 - longitude) * BOX_WIDTH) / 360);
  const c = roundHalfEven((x - BOX_WIDTH) * -1);
  const r = roundHalfEven((latitude - LAT_TOP) * (BOX_HEIGHT / -LAT_SPAN));
  if (c < 0 || c >= BOX_WIDTH || r < 0 || r >= BOX_HEIGHT) return null;
  return { c, r };
}

module.exports = { lookupPixel, toListMinutes, roundHalfEven, BOX_WIDTH };
