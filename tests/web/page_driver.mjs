// Serves the web build on 127.0.0.1 and opens it in Debian's headless Chromium (SwiftShader's
// WebGL 2), as a phone held upright with a touch screen.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

export const buildDir = process.env.RUZAR_WEB_BUILD || new URL('../../build-web', import.meta.url).pathname;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream' };

// Files of the build folder only; anything else is not found.
export async function serveBuild() {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    try {
      if (path.includes('..')) throw new Error('outside');
      const body = await readFile(join(buildDir, path));
      response.writeHead(200, { 'content-type': types[extname(path)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/ruzar.html` };
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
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
