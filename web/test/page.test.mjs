// The game's web page in a real browser, as a player meets it: served by `scripts/web --serve`,
// driven with the keyboard and the mouse in Debian's Chromium, and read back from its picture.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  bitmap, launchBrowser, menuBarHeight, picture, sameColour, sleep, startServer, waitFor,
} from './support.mjs';

const title = bitmap('interf');  // drawn at (125, 15) on black
const titleAt = (x, y) => title(x - 125, y - 15);

// Whether the canvas shows the title screen: black around the picture, the picture's own pixels.
function showsTitle(shot) {
  const points = [[200, 100], [330, 200], [250, 300], [400, 420]];
  return sameColour(shot.at(60, menuBarHeight + 240), [0, 0, 0]) &&
    sameColour(shot.at(600, menuBarHeight + 240), [0, 0, 0]) &&
    points.every(([x, y]) => sameColour(shot.at(x, menuBarHeight + y), titleAt(x, y)));
}

// The boxers' own colours: the left one orange, the right one violet.
const orange = ([r, g, b]) => r > 200 && g > 90 && g < 180 && b < 80;
const violet = ([r, g, b]) => b > 140 && b > r + 60 && b > g + 80;

// The mean column of a boxer's colour in the ring, or NaN when none shows.
function boxerColumn(shot, colour) {
  let sum = 0;
  let count = 0;
  for (let y = menuBarHeight + 30; y < menuBarHeight + 355; y += 2) {
    for (let x = 72; x < 575; x += 2) {
      if (colour(shot.at(x, y))) {
        sum += x;
        count += 1;
      }
    }
  }
  return sum / count;
}

// A browser set to Spanish, as the page sees it.
function spanishBrowser() {
  Object.defineProperty(navigator, 'languages', { get: () => ['es-ES', 'es'] });
  Object.defineProperty(navigator, 'language', { get: () => 'es-ES' });
}

// A gamepad as the browser's Gamepad API shows it, present from the start, centred.
function plugGamepad() {
  const pad = {
    id: 'Test gamepad', index: 0, connected: true, mapping: 'standard', timestamp: 1,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 16 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  navigator.getGamepads = () => [pad, null, null, null];
  window.gamepad = pad;
}

// Holds the gamepad's stick at `x` (-1 left .. 1 right); a new reading has a new time stamp.
const stick = (page, x) => page.evaluate((value) => {
  window.gamepad.axes[0] = value;
  window.gamepad.timestamp += 1;
}, x);

// Walks a boxer for a second with `hold` and `release`: how far its colour's column moved.
async function walk(page, colour, hold, release) {
  const start = boxerColumn(await picture(page), colour);
  assert.ok(!Number.isNaN(start), 'the boxer shows');
  await hold();
  await sleep(1000);
  await release();
  return boxerColumn(await picture(page), colour) - start;
}

describe('the web page', { timeout: 900_000 }, () => {
  let server;
  let browser;
  let page;
  const errors = [];
  const foreignRequests = [];

  before(async () => {
    server = await startServer();
    browser = await launchBrowser();
    page = await browser.newPage();
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(error.message));
    // A message box is the browser's alert, which would stop the page until someone answers it.
    page.on('dialog', async (dialog) => {
      errors.push(`a message box: ${dialog.message()}`);
      await dialog.dismiss();
    });
    await page.evaluateOnNewDocument(spanishBrowser);
    await page.evaluateOnNewDocument(plugGamepad);
    page.on('request', (request) => {
      const url = request.url();
      if (!url.startsWith(server.url) && !url.startsWith('data:') && !url.startsWith('blob:')) foreignRequests.push(url);
    });
    await page.goto(server.url);
  });

  after(async () => {
    await browser?.close();
    server?.stop();
  });

  test('shows the title screen, with the page title and the line of controls in the browser\'s language', async () => {
    await waitFor('the title screen', 20, async () => showsTitle(await picture(page)));
    assert.equal(await page.title(), 'Trompezula');
    const controls = await page.$eval('#controls', (line) => line.textContent);
    assert.match(controls, /F2 un jugador/);
  });

  test('F2 starts a match and holding the right arrow walks the left boxer right', async () => {
    await page.keyboard.press('F2');
    const ring = await waitFor('the ring', 5, async () => {
      const shot = await picture(page);
      return sameColour(shot.at(100, menuBarHeight + 340), [255, 255, 255]) && shot;
    });
    assert.ok(ring);
    // A page long enough to scroll, so that an arrow the browser kept would show.
    await page.evaluate(() => {
      const spacer = document.createElement('div');
      spacer.id = 'spacer';
      spacer.style.height = '3000px';
      document.body.append(spacer);
    });
    const walked = await walk(page, orange, () => page.keyboard.down('ArrowRight'), () => page.keyboard.up('ArrowRight'));
    assert.ok(walked > 20, `the left boxer walked ${walked} columns`);
    assert.equal(await page.evaluate(() => window.scrollY), 0, 'the arrows do not scroll the page');
    await page.evaluate(() => document.getElementById('spacer').remove());
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running', 'the sound plays after a key');
  });

  test('P pauses the match and P again resumes it', async () => {
    await page.keyboard.press('KeyP');
    await sleep(200);
    const paused = await picture(page);
    await sleep(700);
    const later = await picture(page);
    assert.ok(sameShots(paused, later), 'nothing moves in a paused match');
    await page.keyboard.press('KeyP');
    await waitFor('the match to go on', 5, async () => !sameShots(later, await picture(page)));
  });

  test('in a two-player match the gamepad walks the right boxer', async () => {
    await page.keyboard.press('F3');
    await sleep(300);
    const walked = await walk(page, violet, () => stick(page, -1), () => stick(page, 0));
    assert.ok(walked < -20, `the right boxer walked ${walked} columns`);
  });

  test('F5 puts the canvas in full screen, scaled and centred on black, and F5 brings it back', async () => {
    const url = page.url();
    // Held as a hand holds it: the browser's full screen starts at the key's release, once the
    // game has seen the key go down.
    await page.keyboard.press('F5', { delay: 100 });
    await waitFor('full screen', 5, () => page.evaluate(() => document.fullscreenElement?.id === 'canvas'));
    assert.equal(page.url(), url, 'F5 does not reload the page');
    const full = await waitFor('the picture in full screen', 5, async () => {
      const shot = await picture(page);
      return shot.width > 640 && shot;
    });
    const scale = Math.floor(Math.min(full.width / 640, full.height / 480));
    const left = Math.floor((full.width - 640 * scale) / 2);
    const top = Math.floor((full.height - 480 * scale) / 2);
    const at = (x, y) => full.at(left + Math.floor((x + 0.5) * scale), top + Math.floor((y + 0.5) * scale));
    assert.ok(left > 0 || top > 0, `a ${full.width} by ${full.height} screen leaves a margin`);
    assert.ok(sameColour(at(100, 340), [255, 255, 255]) && sameColour(at(540, 40), [255, 255, 255]), 'the ring floor');
    for (const [x, y] of [[left - 1, top + 100], [full.width - left, top + 100], [left + 100, top - 1], [0, 0]]) {
      if (x >= 0 && y >= 0 && x < full.width && y < full.height) assert.ok(sameColour(full.at(x, y), [0, 0, 0]), `black at ${x}, ${y}`);
    }
    await page.keyboard.press('F5');
    await waitFor('the window again', 5, () => page.evaluate(() => document.fullscreenElement === null));
    const size = await page.$eval('#canvas', (canvas) => [canvas.width, canvas.height]);
    assert.deepEqual(size, [640, 480 + menuBarHeight]);
  });

  test('F1 opens the help in a second tab', async () => {
    const opened = new Promise((resolve) => browser.once('targetcreated', resolve));
    await page.keyboard.press('F1');
    const target = await Promise.race([opened, sleep(5000).then(() => null)]);
    assert.ok(target, 'a second tab opened');
    const help = await target.page();
    await waitFor('the help to load', 5, () => help.evaluate(() => document.readyState === 'complete'));
    assert.equal(help.url(), `${server.url}ayuda.htm`);
    assert.match(await help.evaluate(() => document.body.textContent), /Trompezula/);
    await help.close();
    await page.bringToFront();
  });

  test('Esc saves the options and shows the title with a note', async () => {
    await page.keyboard.press('F2');
    await sleep(300);
    await page.keyboard.press('Escape');
    await waitFor('the title screen', 5, async () => showsTitle(await picture(page)));
    assert.match(await page.$eval('#note', (note) => note.textContent), /cierra la pestaña/);
  });

  test('English chosen in the menu stays English after a reload', async () => {
    await clickMenu(page, 'Opciones', 'Idioma', 'English');
    await waitFor('the controls in English', 5, () => page.$eval('#controls', (line) => /one player/.test(line.textContent)));
    await waitFor('the options in the browser storage', 5, () => page.evaluate(savedLanguage).then((value) => value === '0'));
    await page.reload();
    await waitFor('the title screen', 20, async () => showsTitle(await picture(page)));
    assert.match(await page.$eval('#controls', (line) => line.textContent), /F2 one player/);
  });

  test('no error reached the console and nothing was asked of any other site', () => {
    assert.deepEqual(errors, []);
    assert.deepEqual(foreignRequests, []);
  });
});

function sameShots(a, b) {
  for (let y = 0; y < a.height; y += 3) {
    for (let x = 0; x < a.width; x += 3) {
      if (!sameColour(a.at(x, y), b.at(x, y))) return false;
    }
  }
  return true;
}

// The language line of the options file as the browser stores it, or null while it is not there.
function savedLanguage() {
  return new Promise((resolve) => {
    const open = indexedDB.open('/trompezula');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/trompezula/OPC');
      get.onerror = () => resolve(null);
      get.onsuccess = () => {
        const contents = get.result?.contents;
        resolve(contents ? new TextDecoder().decode(contents).trim().split(/\r?\n/)[3] : null);
      };
    };
  });
}

// Where the menu's entries are, in picture pixels: the way the pointer goes to each, the entry
// itself last. A submenu is reached along its parent's row, as a hand would.
const menuPlaces = {
  Opciones: [[90, 9]],
  Idioma: [[100, 68]],
  English: [[262, 68], [262, 85]],
};

async function clickMenu(page, ...entries) {
  const canvas = await (await page.$('#canvas')).boundingBox();
  for (const entry of entries) {
    for (const [x, y] of menuPlaces[entry]) {
      await page.mouse.move(canvas.x + x, canvas.y + y, { steps: 4 });
      await sleep(150);
    }
    await page.mouse.down();
    await sleep(50);
    await page.mouse.up();
    await sleep(150);
  }
}
