#!/usr/bin/env node
'use strict';
// Writes the zones the program's zone lookup must select, taken from the
// time-zone database and never from the mask:
//   tests/app/CityZoneExpectations.inc   every entry of the built-in city table;
//   tests/app/PlaceZoneExpectations.inc  110 places outside that table:
//                                        coasts, islands, border towns and
//                                        small areas of their own clocks on
//                                        every continent;
//   tests/app/EdgeZoneExpectations.inc   places at the ends of the mask.
// For each place: the IANA zone that geo-tz (the timezone-boundary-builder
// areas, OpenStreetMap; its full data, which keeps apart every zone of the
// database, also those that keep the same clocks today) gives at its
// coordinates, that zone's standard
// offset (the smaller of its January and July offsets, from the tz database
// inside Node's ICU) and the row of the zone list that carries that offset.
// The city coordinates, the zone list and the date line are read from the
// program's own tables in core/tables/.
//
// Usage (from this folder): npm ci && node zone-expectations.js
// As generate.js, a rerun with the same Node.js writes the same files.

const fs = require('fs');
const path = require('path');
const geoTz = require('geo-tz/all');
const { ROOT, readCities, readZoneList, rowOfOffset } = require('./lib/program-tables');
const { standardOffset, offsetText } = require('./lib/standard-offset');

const TESTS = path.join(ROOT, 'tests', 'app');

// Places outside the city table: [name, longitude, latitude], degrees East
// and North, typed from general knowledge (town centres, to about a
// kilometre). A place on a border line between two zones carries the
// coordinates of its neighbour across that line: the lookup reads a pixel
// some 40 km wide, so such a place may select either zone, and the test
// accepts both.
const PLACES = [
  // Europe
  ['Brest, France', -4.49, 48.39],
  ['Cadiz, Spain', -6.29, 36.53],
  ['Ponta Delgada, Azores', -25.67, 37.74],
  ['Funchal, Madeira', -16.91, 32.65],
  ['Las Palmas, Canary Islands', -15.43, 28.10],
  ['Torshavn, Faroe Islands', -6.77, 62.01],
  ['Tromso, Norway', 18.96, 69.65],
  ['Longyearbyen, Svalbard', 15.63, 78.22],
  ['Haparanda, Sweden', 24.14, 65.84, { across: ['Tornio, Finland', 24.15, 65.85] }],
  ['Narva, Estonia', 28.19, 59.38, { across: ['Ivangorod, Russia', 28.22, 59.37] }],
  ['Gdansk, Poland', 18.65, 54.35],
  ['Klaipeda, Lithuania', 21.13, 55.71],
  ['Visby, Sweden', 18.29, 57.64],
  ['Valletta, Malta', 14.51, 35.90],
  ['Heraklion, Greece', 25.14, 35.34],
  ['Palermo, Italy', 13.36, 38.12],
  ['Ajaccio, France', 8.74, 41.93],
  ['Dubrovnik, Croatia', 18.09, 42.65],
  // Within a pixel or two of a border where the country's land in the land
  // raster and the zone data's areas part.
  ['Corfu, Greece', 19.92, 39.62],
  ['Constanta, Romania', 28.63, 44.18],
  ['Sevastopol, Crimea', 33.52, 44.62],
  ['Murmansk, Russia', 33.08, 68.97],
  ['Stornoway, Scotland', -6.39, 58.21],
  ['Kirkenes, Norway', 30.05, 69.73],
  // Africa
  ['Tangier, Morocco', -5.80, 35.76],
  ['Ceuta, Spain', -5.32, 35.89],
  ['Nouakchott, Mauritania', -15.98, 18.09],
  ['Praia, Cape Verde', -23.51, 14.93],
  ['Banjul, Gambia', -16.58, 13.45],
  ['Conakry, Guinea', -13.71, 9.51],
  ['Freetown, Sierra Leone', -13.23, 8.48],
  ['Cotonou, Benin', 2.42, 6.37],
  ['Malabo, Equatorial Guinea', 8.78, 3.75],
  ['Sao Tome, Sao Tome and Principe', 6.73, 0.34],
  ['Libreville, Gabon', 9.45, 0.39],
  ['Luanda, Angola', 13.23, -8.84],
  ['Walvis Bay, Namibia', 14.51, -22.96],
  ['Port Elizabeth, South Africa', 25.60, -33.96],
  ['Maputo, Mozambique', 32.57, -25.97],
  ['Toamasina, Madagascar', 49.40, -18.15],
  ['Port Louis, Mauritius', 57.50, -20.16],
  ['Saint-Denis, Reunion', 55.45, -20.88],
  ['Victoria, Seychelles', 55.45, -4.62],
  ['Moroni, Comoros', 43.26, -11.70],
  ['Zanzibar, Tanzania', 39.19, -6.16],
  ['Mombasa, Kenya', 39.67, -4.04],
  ['Port Sudan, Sudan', 37.22, 19.62],
  ['Alexandria, Egypt', 29.92, 31.20],
  ['Tobruk, Libya', 23.96, 32.08],
  ['Oran, Algeria', -0.63, 35.70],
  // Asia
  ['Aqaba, Jordan', 35.01, 29.53, { across: ['Eilat, Israel', 34.95, 29.56] }],
  ['Muscat, Oman', 58.41, 23.59],
  ['Bandar Abbas, Iran', 56.27, 27.18],
  ['Doha, Qatar', 51.53, 25.29],
  ['Gwadar, Pakistan', 62.33, 25.12],
  ['Kasur, Pakistan', 74.45, 31.12],
  ['Nepalgunj, Nepal', 81.62, 28.05],
  ['Male, Maldives', 73.51, 4.18],
  ['Port Blair, India', 92.73, 11.62],
  ["Cox's Bazar, Bangladesh", 91.98, 21.43],
  ['Sittwe, Myanmar', 92.90, 20.15],
  ['Phuket, Thailand', 98.39, 7.88],
  ['George Town, Malaysia', 100.33, 5.41],
  ['Kuching, Malaysia', 110.35, 1.55],
  ['Pontianak, Indonesia', 109.34, -0.03],
  ['Dili, Timor-Leste', 125.57, -8.56],
  ['Jayapura, Indonesia', 140.72, -2.53],
  ['Cebu, Philippines', 123.89, 10.32],
  // Bali keeps Central Indonesian Time, an hour ahead of Java beside it.
  ['Denpasar, Indonesia', 115.22, -8.65],
  ['Singaraja, Indonesia', 115.09, -8.11],
  ['Kaohsiung, Taiwan', 120.31, 22.63],
  ['Busan, South Korea', 129.08, 35.18],
  ['Naha, Japan', 127.68, 26.21],
  ['Yuzhno-Sakhalinsk, Russia', 142.74, 46.96],
  ['Blagoveshchensk, Russia', 127.53, 50.27, { across: ['Heihe, China', 127.49, 50.25] }],
  ['Pevek, Russia', 170.31, 69.70],
  ['Provideniya, Russia', -173.23, 64.42],
  // Oceania
  ['Suva, Fiji', 178.44, -18.14],
  ["Nuku'alofa, Tonga", -175.20, -21.14],
  ['Apia, Samoa', -171.76, -13.83],
  ['Pago Pago, American Samoa', -170.70, -14.28],
  ['Kiritimati, Kiribati', -157.47, 1.87],
  ['Tarawa, Kiribati', 172.98, 1.33],
  ['Papeete, French Polynesia', -149.57, -17.54],
  ['Noumea, New Caledonia', 166.46, -22.27],
  ['Hilo, Hawaii', -155.09, 19.72],
  ['Cairns, Australia', 145.77, -16.92],
  ['Broome, Australia', 122.24, -17.96],
  ['Chatham Islands, New Zealand', -176.56, -43.95],
  // The Americas
  ['Tijuana, Mexico', -117.04, 32.53],
  // Sonora's -7 a pixel from Baja California's -8 and Arizona's border.
  ['San Luis Rio Colorado, Mexico', -114.77, 32.46],
  // Quintana Roo keeps the hours of Eastern Standard Time, an hour ahead of
  // the rest of the Yucatan and of Belize.
  ['Cancun, Mexico', -86.85, 21.16],
  ['Playa del Carmen, Mexico', -87.07, 20.63],
  ['Chetumal, Mexico', -88.30, 18.50],
  ['Key West, FL, USA', -81.78, 24.56],
  ['Hamilton, Bermuda', -64.78, 32.29],
  ['Bridgetown, Barbados', -59.62, 13.10],
  ['Puerto Ayora, Galapagos', -90.31, -0.74],
  ['Arica, Chile', -70.31, -18.48],
  ['Ushuaia, Argentina', -68.30, -54.80],
  ['Stanley, Falkland Islands', -57.86, -51.70],
  ['Fernando de Noronha, Brazil', -32.42, -3.85],
  ['Leticia, Colombia', -69.94, -4.21, { across: ['Tabatinga, Brazil', -69.94, -4.25] }],
  ['Nuuk, Greenland', -51.72, 64.18],
  // The two areas of Greenland that keep clocks of their own.
  ['Pituffik Space Base, Greenland', -68.70, 76.53],
  ['Danmarkshavn, Greenland', -18.67, 76.77],
  ['Adak, AK, USA', -176.66, 51.88],
  ['Eastport, ME, USA', -66.99, 44.90, { across: ['Campobello Island, Canada', -66.95, 44.88] }],
  // Antarctica
  ['Esperanza Base, Antarctica', -56.99, -63.40],
  ['Rothera Station, Antarctica', -68.13, -67.57],
];

const PLACE_COUNT = 110;

// Places at the ends of the mask that the lookup still reaches: the columns
// either side of the 180th meridian and the top and bottom rows. Open sea
// here, far from any coast, keeps the nautical zone that the database gives
// it (Etc/GMT+12 is twelve hours West).
const EDGES = [
  ['open sea on the equator at 180 W, east of the date line', -180, 0],
  ['open sea on the equator at 179.8 E, west of the date line', 179.8, 0],
  ['Wrangel Island at 179.9 W: Chukotka, west of the date line', -179.9, 71.2],
  ['Wrangel Island at 179.8 E: Chukotka', 179.8, 71.2],
  ["open sea at 168 W, 20 S: Samoa's band", -168, -20],
  ['Nordaustlandet at 80 N: Svalbard, the top row', 22, 80],
  ['open sea at 80 N, 0 E: the top row', 0, 80],
  ['open sea at 175 W, 69.8 S: the bottom row', -175, -69.8],
  ['open sea at 110 W, 69.8 S: the bottom row', -110, -69.8],
];

function log(msg) { process.stdout.write(`${msg}\n`); }

// The zone at a place: geo-tz's first zone there (where two overlap, as in
// Xinjiang, the first, as the mask's generator takes it), its standard
// offset and the row of the zone list that offset selects.
function zoneAt(zoneList, lon, lat, atSea = false) {
  const zone = geoTz.find(lat, lon)[0];
  if (zone.startsWith('Etc/') !== atSea) throw new Error(`${lon}, ${lat}: ${zone}`);
  const hoursEast = standardOffset(zone);
  const row = rowOfOffset(zoneList, hoursEast, lon, lat);
  return { zone, hoursEast, row, note: `${zone} ${offsetText(hoursEast)}, ${zoneList[row].label}` };
}

const HEADER = [
  '// Generated by tools/geo/zone-expectations.js from the time-zone database',
  '// (geo-tz and the tz database of Node.js ' + `${process.version}, ICU time zones ${process.versions.tz}); do not edit.`,
];

function cString(text) { return `"${text.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`; }
function floatLiteral(v) { return Number.isInteger(v) ? `${v}.0f` : `${v}f`; }

function main() {
  const zoneList = readZoneList();
  geoTz.setCache({ preload: true });

  const cities = readCities();
  const cityLines = [...HEADER,
    '// {entry, row}: the entry number of each built-in city and the row of the',
    '// zone list that its standard time selects, with the IANA zone it lies in.'];
  cities.forEach((c, k) => {
    const z = zoneAt(zoneList, c.lon, c.lat);
    cityLines.push(`{${k + 1}, ${z.row}},  // ${c.name}: ${z.note}`);
  });
  fs.writeFileSync(path.join(TESTS, 'CityZoneExpectations.inc'), `${cityLines.join('\n')}\n`);
  log(`${cities.length} cities written`);

  if (PLACES.length !== PLACE_COUNT) throw new Error(`${PLACES.length} outside places, expected ${PLACE_COUNT}`);
  const cityNames = new Set(cities.map((c) => c.name));
  const placeLines = [...HEADER,
    '// {"name", longitude, latitude, row, rowAcross}: a place outside the city',
    '// table and the row of the zone list its standard time selects; a place on',
    '// a border line also the row of its neighbour across the line (-1 for none).'];
  for (const [name, lon, lat, extra] of PLACES) {
    if (cityNames.has(name)) throw new Error(`${name} is a built-in city`);
    const z = zoneAt(zoneList, lon, lat);
    let across = -1;
    let note = z.note;
    if (extra && extra.across) {
      const [otherName, otherLon, otherLat] = extra.across;
      const o = zoneAt(zoneList, otherLon, otherLat);
      across = o.row;
      note += `; across the border ${otherName}: ${o.note}`;
    }
    placeLines.push(`{${cString(name)}, ${floatLiteral(lon)}, ${floatLiteral(lat)}, ${z.row}, ${across}},  // ${note}`);
  }
  fs.writeFileSync(path.join(TESTS, 'PlaceZoneExpectations.inc'), `${placeLines.join('\n')}\n`);
  log(`${PLACES.length} outside places written`);

  const edgeLines = [...HEADER,
    '// {"what", longitude, latitude, row}: places at the ends of the mask and the',
    '// row of the zone list their standard time selects.'];
  for (const [what, lon, lat] of EDGES) {
    const z = zoneAt(zoneList, lon, lat, what.startsWith('open sea'));
    edgeLines.push(`{${cString(what)}, ${floatLiteral(lon)}, ${floatLiteral(lat)}, ${z.row}},  // ${z.note}`);
  }
  fs.writeFileSync(path.join(TESTS, 'EdgeZoneExpectations.inc'), `${edgeLines.join('\n')}\n`);
  log(`${EDGES.length} places at the ends of the mask written`);
}

main();
