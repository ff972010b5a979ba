// The page as a web app: its server sends precompressed files with the right headers, chromium
// finds nothing that keeps it from being installed, a second visit starts with the network cut,
// and the loading screen counts every download, the wasm among them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { get } from 'node:http';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { browser, buildDir, launchProfile, phonePage, serveAndLaunch, url,
  waitForPicture } from './page_driver.mjs';

serveAndLaunch();

// A request as the browser sends it, and the response's bytes as they came (not unpacked).
// The path goes as written, dots and all.
const rawGet = (path, headers = {}) => new Promise((resolve, reject) => {
  const { hostname, port } = new URL(url);
  get({ hostname, port, path: '/' + path, headers }, (response) => {
    const parts = [];
    response.on('data', (part) => parts.push(part));
    response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
      body: Buffer.concat(parts) }));
  }).on('error', reject);
});

test('the server sends each file in the best coding the browser takes, and revalidates it', async () => {
  const wasm = readFileSync(join(buildDir, 'ruzar.wasm'));
  const cases = [
    { accept: 'gzip, deflate, br', coding: 'br', decode: brotliDecompressSync },
    { accept: 'gzip', coding: 'gzip', decode: gunzipSync },
    { accept: 'br;q=0, gzip;q=0.5', coding: 'gzip', decode: gunzipSync },
    { accept: 'identity', coding: null, decode: (body) => body },
    { accept: 'br;q=nonsense', coding: null, decode: (body) => body },
  ];
  for (const c of cases) {
    const response = await rawGet('ruzar.wasm', { 'accept-encoding': c.accept });
    assert.equal(response.status, 200, c.accept);
    assert.equal(response.headers['content-encoding'], c.coding ?? undefined, c.accept);
    assert.equal(response.headers['content-type'], 'application/wasm');
    assert.equal(response.headers.vary, 'Accept-Encoding');
    assert.ok(c.decode(response.body).equals(wasm), `${c.accept}: the body is the file`);
  }
  const first = await rawGet('ruzar.html');
  assert.equal(first.headers['cache-control'], 'no-cache');
  const again = await rawGet('ruzar.html', { 'if-none-match': first.headers.etag });
  assert.equal(again.status, 304, 'an unchanged file is not sent again');
  for (const path of ['../README.md', '%2e%2e/README.md', 'CMakeCache.txt', 'ruzar.wasm.br', 'nothing.js'])
    assert.equal((await rawGet(path)).status, 404, path);
});

test('chromium finds the page installable, and the page and manifest agree on the colour', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'ruzar-profile-'));
  const { context, page } = await launchProfile(profile);
  await page.goto(url);
  await waitForPicture(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = JSON.parse((await rawGet('ruzar.webmanifest')).body);
  for (const size of ['192x192', '512x512'])
    for (const purpose of ['any', 'maskable'])
      assert.ok(manifest.icons.some((i) => i.sizes === size && i.purpose === purpose), size + purpose);
  const themeColour = await page.evaluate(() =>
    document.querySelector('meta[name="theme-color"]').content);
  assert.equal(themeColour, manifest.theme_color);
  await context.close();
  rmSync(profile, { recursive: true, force: true });
});

test('after one visit the page starts and plays with the network cut', async () => {
  const page = await phonePage(browser);
  await page.goto(url);
  await waitForPicture(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.context().setOffline(true);
  await page.reload();
  await waitForPicture(page);
  await page.touchscreen.tap(195, 600);  // a run starts and goes on
  await page.waitForTimeout(1500);
  assert.ok(!page.lines.some((line) => /cannot load|stopped/.test(line)), page.lines.join('\n'));
  await page.context().close();
});

test('the loading screen fills one bar over the script, the wasm and the data, then goes', async () => {
  const page = await phonePage(browser);
  await page.addInitScript(() => {
    window.statuses = [];
    new MutationObserver(() => {
      const status = document.getElementById('status');
      if (status) window.statuses.push(status.textContent);
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
  await page.goto(url);
  await waitForPicture(page);
  assert.equal(await page.evaluate(() => document.getElementById('loading').hidden), true);
  const statuses = await page.evaluate(() => window.statuses);
  const sizes = JSON.parse(readFileSync(join(buildDir, 'ruzar-files.json'), 'utf8')).sizes;
  const all = sizes['ruzar.js'] + sizes['ruzar.wasm'] + sizes['ruzar.data'];
  const counts = statuses.map((s) => s.match(/([\d.]+) of ([\d.]+) MB/)).filter(Boolean);
  assert.ok(counts.length > 1, statuses.join(' | '));
  for (const [, , of] of counts) assert.equal(of, (all / 1048576).toFixed(1));
  const have = counts.map(([, had]) => Number(had));
  assert.deepEqual(have, [...have].sort((a, b) => a - b), 'the bar only grows');
  await page.context().close();
});
