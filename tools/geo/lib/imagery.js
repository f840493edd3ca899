'use strict';
// The natural ground colours: the whole-globe equirectangular picture earth.jpg
// (2048 by 1024, 90 N at the top, 180 W at the left edge) from Debian's
// xplanet-images.

const fs = require('fs');
const jpeg = require('jpeg-js');

const EARTH_JPG = '/usr/share/xplanet/images/earth.jpg';

function loadEarth(file = EARTH_JPG) {
  if (!fs.existsSync(file)) {
    throw new Error(`${file} is missing: apt-get install xplanet-images`);
  }
  const img = jpeg.decode(fs.readFileSync(file), { useTArray: true, formatAsRGBA: false });
  if (img.width !== 2048 || img.height !== 1024) {
    throw new Error(`${file}: expected 2048 x 1024, found ${img.width} x ${img.height}`);
  }
  return { width: img.width, height: img.height, rgb: img.data };
}

// Open water in the imagery: clearly bluer than it is red or green. Forest is
// green, desert red-yellow, ice and cloud grey-white, so none passes.
function isWaterColour(r, g, b) {
  return b > r + 28 && b > g + 4;
}

module.exports = { loadEarth, isWaterColour, EARTH_JPG };
