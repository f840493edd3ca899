'use strict';
// The standard offset of an IANA zone, from the tz database inside Node's ICU.

// The smaller of its offsets on 15 January and 15 July of a fixed year
// (daylight saving time adds, never subtracts), in hours East.
const OFFSET_YEAR = 2025;
const cache = new Map();

function standardOffset(zone) {
  if (cache.has(zone)) return cache.get(zone);
  const fmt = new Intl.DateTimeFormat('en-US', { timeZone: zone, timeZoneName: 'longOffset' });
  const offsetAt = (month) => {
    const part = fmt.formatToParts(new Date(Date.UTC(OFFSET_YEAR, month, 15, 12)))
      .find((p) => p.type === 'timeZoneName').value;  // "GMT", "GMT+05:45", "GMT-03:30"
    const m = /^GMT(?:([+-])(\d\d):(\d\d))?$/.exec(part);
    if (!m) throw new Error(`${zone}: unexpected offset ${part}`);
    if (!m[1]) return 0;
    const v = Number(m[2]) + Number(m[3]) / 60;
    return m[1] === '-' ? -v : v;
  };
  const v = Math.min(offsetAt(0), offsetAt(6));
  cache.set(zone, v);
  return v;
}

// "+5:45", "-3:30", "+0:00".
function offsetText(h) {
  const a = Math.abs(h);
  const mins = Math.round((a - Math.floor(a)) * 60);
  return `${h < 0 ? '-' : '+'}${Math.floor(a)}:${String(mins).padStart(2, '0')}`;
}

module.exports = { standardOffset, offsetText };
