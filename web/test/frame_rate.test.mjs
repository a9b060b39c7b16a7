// The browser calls the game once per animation frame, as often as the display refreshes; the
// game still plays exactly 60 frames a second, on a 60 Hz display (the headless browser's own),
// on 120 and 144 Hz ones (animation frames played by a timer here), and after the tab was hidden
// (no animation frames at all for a while), with no rush of frames to catch up.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, menuBarHeight, picture, sameColour, sleep, startServer, waitFor } from './support.mjs';

// Runs in the page before the game: counts the game's presents (each uploads the 640 by 480
// picture once) and, given a refresh rate, plays animation frames at that rate instead of the
// browser's; `display.hidden` stops them as a hidden tab does.
function instrument(hz) {
  const display = { presents: [], hidden: false };
  window.display = display;
  for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
    const upload = context.prototype.texSubImage2D;
    context.prototype.texSubImage2D = function (...args) {
      if (args[4] === 640 && args[5] === 480) display.presents.push(performance.now());
      return upload.apply(this, args);
    };
  }
  if (!hz) return;
  const period = 1000 / hz;
  let waiting = [];
  let due = performance.now() + period;
  window.requestAnimationFrame = (callback) => waiting.push(callback);
  const refresh = () => {
    const now = performance.now();
    if (!display.hidden) {
      const callbacks = waiting;
      waiting = [];
      for (const callback of callbacks) callback(now);
    }
    due = Math.max(due + period, now);
    setTimeout(refresh, due - performance.now());
  };
  setTimeout(refresh, period);
}

// Presents between two moments of the page's clock.
const presentsBetween = (page, from, to) =>
  page.evaluate((a, b) => window.display.presents.filter((t) => t >= a && t < b).length, from, to);

describe('sixty game frames a second', { timeout: 900_000 }, () => {
  let server;
  let browser;

  before(async () => {
    server = await startServer();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    server?.stop();
  });

  // A page at `hz` running the demo, which plays without a key.
  async function demoAt(hz) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(instrument, hz);
    await page.goto(server.url);
    await waitFor('the title screen', 20, async () => {
      const shot = await picture(page);
      return !sameColour(shot.at(330, menuBarHeight + 200), [0, 0, 0]);
    });
    await page.keyboard.press('F6');
    await sleep(500);
    return page;
  }

  for (const [hz, label] of [[0, '60 Hz'], [120, '120 Hz'], [144, '144 Hz']]) {
    test(`on a ${label} display`, async () => {
      const page = await demoAt(hz);
      const start = await page.evaluate(() => performance.now());
      await sleep(3000);
      const presents = await presentsBetween(page, start, start + 3000);
      assert.ok(Math.abs(presents - 180) <= 3, `${presents} frames in 3 s`);
      await page.close();
    });
  }

  test('after the tab was hidden, without catching up', async () => {
    const page = await demoAt(144);
    await page.evaluate(() => { window.display.hidden = true; });
    await sleep(2000);
    const shown = await page.evaluate(() => {
      window.display.hidden = false;
      return performance.now();
    });
    await sleep(2500);
    const first = await presentsBetween(page, shown, shown + 250);
    const then = await presentsBetween(page, shown + 250, shown + 2250);
    assert.ok(first <= 17, `${first} frames in the first quarter second`);
    assert.ok(Math.abs(then - 120) <= 3, `${then} frames in the next 2 s`);
    await page.close();
  });
});
