'use strict';
// What the scripts read from the program's own tables in core/tables/, each
// in one place: the built-in cities, the zone list and the date line, and
// the rules that follow from them (which side of the date line a place
// keeps, which row of the zone list an offset selects).

const fs = require('fs');
const path = require('path');

const ROOT = path.resolve(__dirname, '..', '..', '..');
const TABLES = path.join(ROOT, 'core', 'tables');

// The zone list's Newfoundland row: its code is painted nowhere in the mask,
// so a place never selects it; the user picks it by hand.
const HAND_ONLY_MASK_CODE = 35;

// A city row of core/tables/CityTable.cpp: {"name", longitude, latitude}.
const CITY_PATTERN = /\{\s*"((?:[^"\\]|\\.)*)"\s*,\s*([-+0-9.]+)f\s*,\s*([-+0-9.]+)f\s*\}/g;
const CITY_COUNT = 350;

// The built-in cities in table order: { name, lon, lat } (degrees East and North).
function readCities() {
  const source = fs.readFileSync(path.join(TABLES, 'CityTable.cpp'), 'utf8');
  const cities = [];
  for (const m of source.matchAll(CITY_PATTERN)) cities.push({ name: m[1], lon: Number(m[2]), lat: Number(m[3]) });
  if (cities.length !== CITY_COUNT) throw new Error(`CityTable.cpp: ${cities.length} cities, expected ${CITY_COUNT}`);
  return cities;
}

// The rows of the zone list from core/tables/TimeZoneTable.cpp:
// {hoursWest, maskCode, "label", "list text"}, in list order (the list text
// may run on over several literals).
function readZoneList() {
  const source = fs.readFileSync(path.join(TABLES, 'TimeZoneTable.cpp'), 'utf8');
  const pattern = /\{\s*(-?[0-9.]+)f\s*,\s*(\d+)\s*,\s*"([^"]*)"\s*,/g;
  const rows = [];
  for (const m of source.matchAll(pattern)) rows.push({ hoursWest: Number(m[1]), code: Number(m[2]), label: m[3] });
  if (rows.length !== 32) throw new Error(`TimeZoneTable.cpp: ${rows.length} zone rows, expected 32`);
  return rows;
}

// The program's date line from core/tables/BoundaryTables.cpp: its polylines
// of [longitude, latitude].
function readDateLine() {
  const source = fs.readFileSync(path.join(TABLES, 'BoundaryTables.cpp'), 'utf8');
  const body = /kDateLine\[\]\s*=\s*\{([\s\S]*?)\n\};/.exec(source)[1];
  const lines = [];
  for (const row of body.matchAll(/\{([^{}]*)\}/g)) {
    if (row[1].includes('kPolylineStart')) { lines.push([]); continue; }
    if (row[1].includes('kTableEnd')) break;
    const [lon, lat] = row[1].split(',').map((t) => Number(t.trim().replace(/f$/, '')));
    lines[lines.length - 1].push([lon, lat]);
  }
  if (lines.length === 0) throw new Error('BoundaryTables.cpp: no date line');
  return lines;
}

const DATE_LINE = readDateLine();

// Longitude of the date line at a latitude, counted west of Greenwich
// (-180 .. -168.5): where the line bends into the eastern hemisphere (round
// the Aleutians) every western longitude lies east of it, as at -180.
function dateLineLon(lat) {
  for (const line of DATE_LINE) {
    for (let k = 0; k + 1 < line.length; k++) {
      const [lon0, lat0] = line[k];
      const [lon1, lat1] = line[k + 1];
      if (lat <= Math.max(lat0, lat1) && lat >= Math.min(lat0, lat1) && lat0 !== lat1) {
        const lon = lon0 + ((lat - lat0) * (lon1 - lon0)) / (lat1 - lat0);
        return lon > 0 ? -180 : lon;
      }
    }
  }
  return -180;
}

// Whether a place lies east of the date line, where clocks keep the hours West.
function isEastOfDateLine(lon, lat) {
  return lon < 0 && lon > dateLineLon(lat);
}

// The row of the zone list for a standard offset (hours East) at a place.
// Offsets beyond +12 (Tonga, Samoa, Kiribati, Chatham) keep the hours West
// east of the date line and +12 west of it; an offset the list lacks, or
// whose row only the hand may choose, takes the whole hour below
// (Newfoundland, Eucla, Lord Howe, Chatham, Marquesas).
function rowOfOffset(zoneList, hoursEast, lon, lat) {
  let h = hoursEast;
  if (h > 12) h = isEastOfDateLine(lon, lat) ? h - 24 : 12;
  const find = (v) => zoneList.findIndex((r) => r.hoursWest === -v && r.code !== HAND_ONLY_MASK_CODE);
  let row = find(h);
  if (row < 0) row = find(Math.floor(h));
  if (row < 0) throw new Error(`no zone row for ${hoursEast} h at ${lon}, ${lat}`);
  return row;
}

module.exports = { ROOT, TABLES, HAND_ONLY_MASK_CODE, CITY_PATTERN, readCities, readZoneList, DATE_LINE,
  isEastOfDateLine, rowOfOffset };
