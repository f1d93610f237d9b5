// Converts Natural Earth land polygons (public domain, through the world-atlas package)
// into data/land/theatre_land.json: only the theatre's part of the world, coordinates in
// whole tenths of a degree. Longitudes west of 30 W are shifted by +360 so that the
// Pacific is continuous across the date line, as on the game's map.
// Run once: npm install && node convert_land.js
'use strict';
const fs = require('fs');
const path = require('path');
const topojson = require('topojson-client');

const topo = JSON.parse(fs.readFileSync(require.resolve('world-atlas/land-50m.json'), 'utf8'));
const land = topojson.feature(topo, topo.objects.land);

const SEAM = -30;
const MIN_LON = 30, MAX_LON = 320, MIN_LAT = -56, MAX_LAT = 75;

const rings = [];
function addRing(ring) {
  const anyWest = ring.some(([lon]) => lon < SEAM);
  const anyEast = ring.some(([lon]) => lon >= SEAM);
  // A ring on both sides of the seam is kept only when its western points lie just past
  // the date line (Eurasia's Chukotka end); one that truly straddles the mid-Atlantic
  // seam (Greenland) is outside the theatre.
  if (anyWest && anyEast && ring.some(([lon]) => lon < SEAM && lon > -150)) return;
  const pts = [];
  for (const [lon0, lat] of ring) {
    const lon = lon0 < SEAM ? lon0 + 360 : lon0;
    const p = [Math.round(lon * 10), Math.round(lat * 10)];
    const last = pts[pts.length - 1];
    if (!last || last[0] !== p[0] || last[1] !== p[1]) pts.push(p);
  }
  if (pts.length > 1 && pts[0][0] === pts[pts.length - 1][0] && pts[0][1] === pts[pts.length - 1][1]) pts.pop();
  if (pts.length < 3) return;
  const lons = pts.map((p) => p[0] / 10), lats = pts.map((p) => p[1] / 10);
  if (Math.max(...lons) < MIN_LON || Math.min(...lons) > MAX_LON) return;
  if (Math.max(...lats) < MIN_LAT || Math.min(...lats) > MAX_LAT) return;
  rings.push(pts.flat());
}
for (const f of land.features) {
  const g = f.geometry;
  const polys = g.type === 'Polygon' ? [g.coordinates] : g.coordinates;
  for (const poly of polys) for (const ring of poly) addRing(ring);
}
const out = {
  source: 'Natural Earth 1:50m land (public domain), via world-atlas',
  units: 'tenths of a degree; each ring is a flat list lon0, lat0, lon1, lat1, ...; longitudes west of 30 W shifted by +360',
  rings,
};
const file = path.join(__dirname, '..', '..', 'data', 'land', 'theatre_land.json');
fs.writeFileSync(file, JSON.stringify(out) + '\n');
console.log(`${rings.length} rings, ${rings.reduce((a, r) => a + r.length / 2, 0)} points -> ${file}`);
