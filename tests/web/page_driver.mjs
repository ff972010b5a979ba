// Serves the web build on 127.0.0.1 and opens it in Debian's headless Chromium (SwiftShader's
// WebGL 2), as a phone held upright with a touch screen.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const buildDir = process.env.RUZAR_WEB_BUILD || new URL('../../build-web', import.meta.url).pathname;
const serveScript = new URL('../../scripts/web-serve.py', import.meta.url).pathname;

// The build served as the README's command serves it (scripts/web-serve.py), on a free port.
// `server.close()` stops it.
export async function serveBuild() {
  const child = spawn('python3', [serveScript, '--port', '0', '--dir', buildDir],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  let said = '';
  while (!/\n/.test(said)) {
    const [chunk] = await Promise.race([once(child.stdout, 'data'),
      once(child, 'exit').then(() => { throw new Error('the server did not start'); })]);
    said += chunk;
  }
  const url = said.match(/http:\/\/\S+/)[0];
  return { server: { close: () => child.kill() }, url };
}

const browserOptions = {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
};

export async function launchBrowser() {
  return chromium.launch(browserOptions);
}

// For a test file: the build served and a browser started before its tests, both ended after;
// `url` (the page's address) and `browser` are set meanwhile.
export let url, browser;
export function serveAndLaunch() {
  let server;
  before(async () => {
    ({ server, url } = await serveBuild());
    browser = await launchBrowser();
  });
  after(async () => {
    await browser.close();
    server.close();
  });
}

// Resolves with `check`'s first true result, polled every 100 ms.
export async function until(what, check, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// A browser with a profile in `dir`, as a visitor's is: not a private window, which chromium
// would not install an app from. Its one page is a phone's.
export async function launchProfile(dir) {
  const context = await chromium.launchPersistentContext(dir, { ...browserOptions,
    viewport: phone, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  return { context, page: context.pages()[0] || (await context.newPage()) };
}

export const phone = { width: 390, height: 844 };
export const tablet = { width: 768, height: 1024 };

// A touch device's page: `pixelRatio` as the device's, `viewport` in CSS pixels.
export async function phonePage(browser, pixelRatio = 1, viewport = phone) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: pixelRatio,
    hasTouch: true, isMobile: true });
  const page = await context.newPage();
  page.lines = [];
  page.levels = [];  // each line's console level, beside it
  page.on('console', (message) => {
    page.lines.push(message.text());
    page.levels.push(message.type());
  });
  page.on('pageerror', (error) => page.lines.push('pageerror: ' + error.message));
  return page;
}

// Resolves with the first console line that `match` accepts.
export async function waitForLine(page, match, timeout = 120000) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = page.lines.find(match);
    if (line !== undefined) return line;
    if (Date.now() > end) throw new Error('no such line; the page said:\n' + page.lines.join('\n'));
    await page.waitForTimeout(100);
  }
}

// What the canvas shows now: the number of distinct colours among sampled pixels of the whole
// canvas, or of each quadrant (top left, top right, bottom left, bottom right) with `quadrants`.
export function canvasColours(page, quadrants = false) {
  // Read right after the game's own animation callback has drawn, before the frame is shown and
  // its buffer cleared.
  return page.evaluate((quadrants) => new Promise((resolve) => requestAnimationFrame(() => {
    const source = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = source.width;
    copy.height = source.height;
    const context = copy.getContext('2d');
    context.drawImage(source, 0, 0);
    const { width, height } = copy;
    const pixels = context.getImageData(0, 0, width, height).data;
    const colours = [new Set(), new Set(), new Set(), new Set()];
    for (let i = 0; i < pixels.length; i += 4 * 97) {
      const pixel = i / 4;
      const quadrant = (pixel % width < width / 2 ? 0 : 1) + (pixel / width < height / 2 ? 0 : 2);
      colours[quadrants ? quadrant : 0].add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    }
    resolve(quadrants ? colours.map((set) => set.size) : colours[0].size);
  })), quadrants);
}

// Waits until the canvas shows a picture rather than one flat colour; returns the time it took.
export async function waitForPicture(page, timeout = 60000) {
  const start = Date.now();
  while ((await canvasColours(page)) < 100) {
    if (Date.now() - start > timeout) throw new Error('the canvas stayed blank');
    await page.waitForTimeout(50);
  }
  return Date.now() - start;
}

export const saveDir = '/libsdl/Ruzar/RuzarAvoRored';

// The save as the game sees it (its in-memory files) and as the browser stores it (IndexedDB).
export function saveCopies(page, name = 'data2.dat') {
  return page.evaluate(async ({ dir, name }) => {
    const path = dir + '/' + name;
    const memory = FS.analyzePath(path).exists ? Array.from(FS.readFile(path)) : null;
    const stored = await new Promise((resolve, reject) => {
      const open = indexedDB.open('/libsdl');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
        // Stored as signed bytes: read them back unsigned.
        const bytes = (c) => Array.from(new Uint8Array(c.buffer, c.byteOffset, c.byteLength));
        get.onsuccess = () => resolve(get.result && get.result.contents ? bytes(get.result.contents) : null);
        get.onerror = () => reject(get.error);
      };
    });
    return { memory, stored };
  }, { dir: saveDir, name });
}

// The canvas buffer beside its CSS box and the page's pixel ratio.
export const canvasBox = (page) => page.evaluate(() => {
  const c = document.getElementById('canvas');
  const box = c.getBoundingClientRect();
  return { width: c.width, height: c.height, left: box.left, top: box.top, cssWidth: box.width,
    cssHeight: box.height, ratio: devicePixelRatio };
});

// What the game showed in its last frame (app/page_report.h).
export async function gameReport(page) {
  await page.evaluate(() => { if (!Module.ruzarReport) Module.ruzarReport = true; });
  return until('the game\'s report', () => page.evaluate(() =>
    typeof Module.ruzarReport === 'object' ? Module.ruzarReport : null));
}

// The report once the buttons stand still (panels pop in, items appear one by one).
export async function settledReport(page, timeout = 30000) {
  let last = '';
  return until('the buttons to settle', async () => {
    const report = await gameReport(page);
    const now = JSON.stringify(report.buttons);
    const settled = now === last && report.buttons.length > 0;
    last = now;
    if (!settled) await page.waitForTimeout(250);
    return settled && report;
  }, timeout);
}

// Taps the centre of a reported button, in CSS pixels; resolves once the game clicked one.
export async function tapButton(page, button) {
  const box = await canvasBox(page);
  const before = (await gameReport(page)).taps;
  const [x, y, w, h] = button.rect;
  await page.touchscreen.tap(box.left + ((x + w / 2) * box.cssWidth) / box.width,
    box.top + ((y + h / 2) * box.cssHeight) / box.height);
  const report = await until(`a click of ${button.path}`, async () => {
    const now = await gameReport(page);
    return now.taps > before && now;
  }, 10000);
  assert.equal(report.lastTap, button.path, 'the tap reached the button drawn there');
}
