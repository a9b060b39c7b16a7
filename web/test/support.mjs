// What the page's tests share: the page served by `scripts/web --serve` on 127.0.0.1, Debian's
// Chromium driven headless, the picture read back pixel by pixel, and bounded waits.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const menuBarHeight = 19;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `check` until it gives a true value, at most `seconds` long; the last value otherwise.
export async function waitFor(what, seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
    await sleep(100);
  }
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// `scripts/web --serve` on a free port, in a process group of its own so that stopping it stops
// everything it started.
export async function startServer() {
  const port = await freePort();
  const server = spawn(join(root, 'scripts', 'web'), ['--serve', String(port)], {
    detached: true,
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  // What it says (the build, then every request served): its end is shown if it fails.
  let said = '';
  server.stderr.on('data', (text) => { said = (said + text).slice(-4000); });
  const url = `http://127.0.0.1:${port}/`;
  await waitFor('the page to be served', 600, async () => {
    if (server.exitCode !== null) throw new Error(`scripts/web --serve ended with ${server.exitCode}:\n${said}`);
    return fetch(url).then((response) => response.ok, () => false);
  });
  return { url, stop: () => process.kill(-server.pid, 'SIGTERM') };
}

export function launchBrowser() {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--enable-unsafe-swiftshader', '--window-size=800,640'],
    defaultViewport: { width: 800, height: 640 },
  });
}

// The canvas as the player sees it (CSS pixels, one per picture pixel at the page's scale 1),
// with a reader of its pixels as [r, g, b]. Chromium decodes its own screenshot.
export async function picture(page) {
  const canvas = await page.$('#canvas');
  const png = await canvas.screenshot({ encoding: 'base64' });
  const { width, height, data } = await page.evaluate(async (source) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height);
    return { width: image.width, height: image.height, data: Array.from(pixels.data) };
  }, `data:image/png;base64,${png}`);
  return {
    width,
    height,
    at: (x, y) => data.slice((y * width + x) * 4, (y * width + x) * 4 + 3),
  };
}

// A picture of the game's assets (24-bit BMP, stored bottom up), as [r, g, b] at (x, y).
export function bitmap(name) {
  const file = readFileSync(join(root, 'assets', `${name}.bmp`));
  const offset = file.readUInt32LE(10);
  const width = file.readInt32LE(18);
  const height = file.readInt32LE(22);
  const stride = Math.ceil((width * 3) / 4) * 4;
  return (x, y) => {
    const at = offset + (height - 1 - y) * stride + x * 3;
    return [file[at + 2], file[at + 1], file[at]];
  };
}

// Whether two colours are the same once the game's 16-bit back surface has rounded them.
export const sameColour = (a, b) => a.every((value, i) => Math.abs(value - b[i]) <= 8);

export { sleep };
