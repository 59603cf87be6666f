// Cuts the home-screen icons out of a picture of the game's start scene (the native game's
// --screenshot at 1080 x 1920) and writes them as small palette PNGs:
//   node scripts/web_icons.mjs SHOT.png OUT_DIR
// icon-192.png and icon-512.png show the towers over the top of the field; icon-maskable-512.png
// shows the same square inside the middle 80 % that every launcher mask keeps, with the scene
// around it up to the edges. A palette keeps them a few kilobytes each: the first load carries
// them to the offline cache.
import {mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {deflateSync} from 'node:zlib';

import {decodePng} from '../tests/web/png.mjs';

// The square the icons show, in fractions of the screen: centred under the tower row, from the
// end of the road to most of the field.
const CENTRE = {x: 0.5, y: 0.52};
const SIDE = 0.74;  // of the screen's width
const MASK_SAFE = 0.8;
const COLOURS = 24;

function crop(image, side) {
  const size = Math.round(image.width * side);
  const x0 = Math.round(image.width * CENTRE.x - size / 2);
  const y0 = Math.round(image.height * CENTRE.y - size / 2);
  if (x0 < 0 || y0 < 0 || x0 + size > image.width || y0 + size > image.height) {
    throw new Error(`the icon square leaves the ${image.width} x ${image.height} picture`);
  }
  return {x0, y0, size};
}

// Area-averaged RGB of the square scaled to out x out pixels.
function resample(image, {x0, y0, size}, out) {
  const rgb = new Float64Array(out * out * 3);
  const scale = size / out;
  for (let y = 0; y < out; y++) {
    for (let x = 0; x < out; x++) {
      const sx0 = x0 + x * scale, sy0 = y0 + y * scale;
      let weight = 0, r = 0, g = 0, b = 0;
      for (let sy = Math.floor(sy0); sy < Math.ceil(sy0 + scale); sy++) {
        const wy = Math.min(sy + 1, sy0 + scale) - Math.max(sy, sy0);
        for (let sx = Math.floor(sx0); sx < Math.ceil(sx0 + scale); sx++) {
          const w = wy * (Math.min(sx + 1, sx0 + scale) - Math.max(sx, sx0));
          const i = (sy * image.width + sx) * image.channels;
          r += w * image.pixels[i];
          g += w * image.pixels[i + 1];
          b += w * image.pixels[i + 2];
          weight += w;
        }
      }
      const o = (y * out + x) * 3;
      rgb[o] = r / weight;
      rgb[o + 1] = g / weight;
      rgb[o + 2] = b / weight;
    }
  }
  return rgb;
}

// Median cut: splits the box of colours with the widest channel until there are `count` boxes;
// each box's mean is a palette entry.
function palette(rgb, count) {
  let boxes = [Array.from({length: rgb.length / 3}, (_, i) => i)];
  const spread = (box) => {
    let best = [-1, 0];
    for (let c = 0; c < 3; c++) {
      let lo = 255, hi = 0;
      for (const i of box) {
        lo = Math.min(lo, rgb[i * 3 + c]);
        hi = Math.max(hi, rgb[i * 3 + c]);
      }
      if (hi - lo > best[0]) best = [hi - lo, c];
    }
    return best;
  };
  while (boxes.length < count) {
    const ranked = boxes.map((box) => [spread(box), box]).filter(([[s]]) => s > 0);
    if (!ranked.length) break;
    ranked.sort((a, b) => b[0][0] * b[1].length - a[0][0] * a[1].length);
    const [[, channel], box] = ranked[0];
    box.sort((a, b) => rgb[a * 3 + channel] - rgb[b * 3 + channel]);
    boxes = boxes.filter((b) => b !== box);
    boxes.push(box.slice(0, box.length >> 1), box.slice(box.length >> 1));
  }
  return boxes.map((box) => [0, 1, 2].map((c) =>
    Math.round(box.reduce((sum, i) => sum + rgb[i * 3 + c], 0) / box.length)));
}

function nearest(colours, r, g, b) {
  let best = 0, bestDistance = Infinity;
  colours.forEach(([pr, pg, pb], i) => {
    const d = (pr - r) ** 2 + (pg - g) ** 2 + (pb - b) ** 2;
    if (d < bestDistance) [best, bestDistance] = [i, d];
  });
  return best;
}

function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; k++) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}

function chunk(type, body) {
  const out = Buffer.alloc(12 + body.length);
  out.writeUInt32BE(body.length, 0);
  out.write(type, 4, 'latin1');
  body.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + body.length)), 8 + body.length);
  return out;
}

function palettePng(rgb, size) {
  const colours = palette(rgb, COLOURS);
  const rows = Buffer.alloc(size * (size + 1));
  const memo = new Map();
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const o = (y * size + x) * 3;
      const [r, g, b] = [rgb[o], rgb[o + 1], rgb[o + 2]].map(Math.round);
      const key = (r << 16) | (g << 8) | b;
      if (!memo.has(key)) memo.set(key, nearest(colours, r, g, b));
      rows[y * (size + 1) + 1 + x] = memo.get(key);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 3, 0, 0, 0], 8);  // 8-bit palette indices, no interlace
  return Buffer.concat([Buffer.from('89504e470d0a1a0a', 'hex'), chunk('IHDR', header),
    chunk('PLTE', Buffer.from(colours.flat())), chunk('IDAT', deflateSync(rows, {level: 9})),
    chunk('IEND', Buffer.alloc(0))]);
}

const [shot, outDir] = process.argv.slice(2);
if (!shot || !outDir) {
  console.error('usage: node scripts/web_icons.mjs SHOT.png OUT_DIR');
  process.exit(2);
}
const image = decodePng(readFileSync(shot));
mkdirSync(outDir, {recursive: true});
const icons = [['icon-192.png', 192, SIDE], ['icon-512.png', 512, SIDE],
  ['icon-maskable-512.png', 512, SIDE / MASK_SAFE]];
for (const [name, size, side] of icons) {
  const png = palettePng(resample(image, crop(image, side), size), size);
  writeFileSync(join(outDir, name), png);
  console.log(`${join(outDir, name)}: ${png.length} bytes`);
}
