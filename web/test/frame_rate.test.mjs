// The browser calls the game once per animation frame, as often as the display refreshes; the
// game still plays exactly 60 frames a second on 60, 120 and 144 Hz displays, and after the tab
// was hidden (no animation frames at all for a while) it goes on without a rush of frames to
// catch up. The page gets a display of its own here: animation frames come one after another as
// fast as the page takes them, and the page's clock says when each would have come on a real
// display (a little after its refresh, as a busy browser calls back), so the count does not
// depend on how busy this machine is.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, menuBarHeight, picture, sameColour, startServer, waitFor } from './support.mjs';

// Runs in the page before the game: a display refreshing `hz` times a second on the page's clock,
// which can be hidden for a while (from, until), and the times of the game's presents on that clock. A
// present draws the whole canvas anew, starting with one clear of it; how much of the picture it
// uploads depends on what changed, so the uploads cannot be counted as frames.
function instrument(hz) {
  const period = 1000 / hz;
  const start = performance.now();
  const display = { now: start, presents: [], hidden: [0, 0] };
  window.display = display;
  // Time passes as the page works, a microsecond a look at the clock.
  performance.now = () => {
    display.now += 0.001;
    return display.now;
  };
  for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
    const clear = context.prototype.clear;
    context.prototype.clear = function (...args) {
      display.presents.push(display.now);
      return clear.apply(this, args);
    };
  }
  let waiting = [];
  window.requestAnimationFrame = (callback) => waiting.push(callback);
  let refresh = 0;
  let random = 12345;
  const next = new MessageChannel();
  next.port1.onmessage = () => {
    refresh += 1;
    random = (random * 1103515245 + 12345) % 2147483648;
    display.now = start + refresh * period + (random / 2147483648) * 2;  // called back 0 to 2 ms late
    if (display.now < display.hidden[0] || display.now >= display.hidden[1]) {
      const callbacks = waiting;
      waiting = [];
      for (const callback of callbacks) callback(display.now);
    }
    next.port2.postMessage(0);
  };
  next.port2.postMessage(0);
}

const clock = (page) => page.evaluate(() => window.display.now);
const presentsBetween = (page, from, to) =>
  page.evaluate((a, b) => window.display.presents.filter((t) => t >= a && t < b).length, from, to);
const until = (page, moment) => waitFor('the page clock', 120, async () => (await clock(page)) >= moment);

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

  // A page on a display of `hz` running the demo, which plays without a key; the page clock when
  // it started.
  async function demoAt(hz) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(instrument, hz);
    await page.goto(server.url);
    await waitFor('the title screen', 20, async () => {
      const shot = await picture(page);
      return !sameColour(shot.at(330, menuBarHeight + 200), [0, 0, 0]);
    });
    await page.keyboard.press('F6');
    return { page, started: await clock(page) };
  }

  for (const hz of [60, 120, 144]) {
    test(`on a ${hz} Hz display`, async () => {
      const { page, started } = await demoAt(hz);
      const from = started + 500;
      await until(page, from + 3000);
      const frames = await presentsBetween(page, from, from + 3000);
      assert.ok(Math.abs(frames - 180) <= 1, `${frames} frames in 3 s`);
      await page.close();
    });
  }

  test('after the tab was hidden, without catching up', async () => {
    const { page, started } = await demoAt(144);
    await until(page, started + 500);
    const hidden = await page.evaluate(() => {
      const { display } = window;
      display.hidden = [display.now, display.now + 2000];
      return display.now;
    });
    const shown = hidden + 2000;
    await until(page, shown + 2500);
    assert.equal(await presentsBetween(page, hidden + 1, shown), 0, 'no frame while hidden');
    const first = await presentsBetween(page, shown, shown + 250);
    const then = await presentsBetween(page, shown + 250, shown + 2250);
    // A quarter second holds 15 frames, one more on its edge, and a repaint the browser may ask for.
    assert.ok(first <= 17, `${first} frames in the first quarter second`);
    assert.ok(Math.abs(then - 120) <= 1, `${then} frames in the next 2 s`);
    await page.close();
  });
});
