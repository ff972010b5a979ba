// The web build in a real browser: it draws, takes touches, plays, and keeps the save across
// reloads, setting an unreadable one aside.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { browser, canvasColours, phonePage, saveCopies, saveDir, serveAndLaunch, settledReport,
  tapButton, until, url, waitForLine, waitForPicture } from './page_driver.mjs';

serveAndLaunch();

const withArgs = (args) => url + '?args=' + encodeURIComponent(args);


test('the title is drawn, a tap starts the run with sound, and a drag steers the machine', async () => {
  const page = await phonePage(browser);
  await page.goto(withArgs('--frames 300 --dump-scene /tmp/scene.json'));
  await waitForPicture(page);
  assert.ok((await canvasColours(page)) > 200, 'a picture, not a flat frame');
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  assert.deepEqual(canvas, { width: 390, height: 844, cssWidth: 390, cssHeight: 844 });

  // The page holds the sound until a touch; the first one lets it play.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  await page.touchscreen.tap(195, 500);
  await until('the sound to play', () => page.evaluate(() => Module.SDL2.audioContext.state === 'running'));

  // One finger drags to the right and lifts.
  const touch = await page.context().newCDPSession(page);
  const send = (type, x) => touch.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: 650 }] });
  await send('touchStart', 195);
  for (let x = 200; x <= 315; x += 5) {
    await send('touchMove', x);
    await page.waitForTimeout(16);
  }
  await send('touchEnd');

  await until('the scene dump', () => page.evaluate(() => FS.analyzePath('/tmp/scene.json').exists), 120000);
  const scene = JSON.parse(await page.evaluate(() => FS.readFile('/tmp/scene.json', { encoding: 'utf8' })));
  const [x, , z] = scene.objects.find((o) => o.name === 'Player').position;
  assert.ok(z > 30, `the machine drove on (z ${z})`);
  assert.ok(x > 0.5, `the machine went right (x ${x})`);
  await page.context().close();
});

// Hides or shows the page as a phone does when another app comes to the front.
const setHidden = (page, hidden) => page.evaluate((hidden) => {
  Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible',
    configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

const noticeShown = (page, id) => page.evaluate((id) => !document.getElementById(id).hidden, id);

test('a hidden page stands still and is silent, and back in front it waits for a tap', async () => {
  const page = await phonePage(browser);
  await page.goto(withArgs('--frames 120 --dump-scene /tmp/scene.json'));
  await waitForPicture(page);
  await page.touchscreen.tap(195, 500);  // lets the sound play
  await setHidden(page, true);
  // 120 frames take two seconds while shown; hidden, and then shown but not yet tapped, the run
  // gets no further.
  await page.waitForTimeout(2500);
  await setHidden(page, false);
  assert.ok(await noticeShown(page, 'tap-notice'), 'the page says how to go on');
  await page.waitForTimeout(2500);
  assert.equal(await page.evaluate(() => FS.analyzePath('/tmp/scene.json').exists), false);
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
  await page.touchscreen.tap(195, 500);
  assert.equal(await noticeShown(page, 'tap-notice'), false);
  await until('the sound to play again',
    () => page.evaluate(() => Module.SDL2.audioContext.state === 'running'));
  await until('the run to end', () => page.evaluate(() => FS.analyzePath('/tmp/scene.json').exists));
  await page.context().close();
});

test('a phone held sideways shows a notice over the held game until it is upright again', async () => {
  const page = await phonePage(browser);
  await page.goto(withArgs('--frames 120 --dump-scene /tmp/scene.json'));
  await waitForPicture(page);
  await page.setViewportSize({ width: 844, height: 390 });
  await until('the notice', () => noticeShown(page, 'turn-notice'));
  await page.waitForTimeout(2500);
  assert.equal(await page.evaluate(() => FS.analyzePath('/tmp/scene.json').exists), false);
  await page.setViewportSize({ width: 390, height: 844 });
  await until('the notice to go', async () => !(await noticeShown(page, 'turn-notice')));
  assert.ok(await noticeShown(page, 'tap-notice'));
  await page.touchscreen.tap(195, 500);
  await until('the run to end', () => page.evaluate(() => FS.analyzePath('/tmp/scene.json').exists));
  await page.context().close();
});

test('the phone buzzes when a bridge opens, and the game\'s info lines are info', async () => {
  const page = await phonePage(browser);
  await page.addInitScript(() => {
    window.buzzes = [];
    navigator.vibrate = (pattern) => { window.buzzes.push(pattern); return true; };
  });
  await page.goto(withArgs('--bot'));
  await until('a buzz', () => page.evaluate(() => window.buzzes.length > 0), 120000);
  assert.ok((await page.evaluate(() => window.buzzes)).every((ms) => ms > 0 && ms < 1000));
  const info = page.lines.findIndex((line) => line.startsWith('ruzar info: '));
  assert.ok(info >= 0, page.lines.join('\n'));
  assert.equal(page.levels[info], 'info');
  await page.context().close();
});

// The options button at the top left of the title, then SHARE in the menu, on the 390 x 844 page.
// Taps the options button, then the menu's SHARE row, where the game says it drew them.
async function shareFromTheMenu(page) {
  await page.goto(url);
  await waitForPicture(page);
  await tapButton(page, (await settledReport(page)).buttons.find((b) => b.path.endsWith('/Options')));
  const menu = await until('the options menu', async () => {
    const now = await settledReport(page);
    return now.buttons.some((b) => b.path.endsWith('/Menu/Panel/Share')) && now;
  });
  await tapButton(page, menu.buttons.find((b) => b.path.endsWith('/Menu/Panel/Share')));
}

test('SHARE hands the link to the share sheet, or copies it where there is none', async () => {
  const plain = await phonePage(browser);
  await plain.context().grantPermissions(['clipboard-read', 'clipboard-write'],
    { origin: new URL(url).origin });
  await shareFromTheMenu(plain);
  let copied;
  await until('the copy', async () => {
    copied = await plain.evaluate(() => navigator.clipboard.readText());
    return copied !== '';
  });
  assert.match(copied, /^Share Game: \S+/);
  await plain.context().close();

  const phone = await phonePage(browser);
  await phone.addInitScript(() => {
    window.shared = [];
    navigator.share = (data) => { window.shared.push(data); return Promise.resolve(); };
  });
  await shareFromTheMenu(phone);
  await until('the share sheet', () => phone.evaluate(() => window.shared.length === 1));
  const [sheet] = await phone.evaluate(() => window.shared);
  assert.equal(sheet.title, 'Share Game');
  assert.equal(`${sheet.title}: ${sheet.text}`, copied);
  await phone.context().close();
});

test('the bot plays a level in the page, and a reload keeps the save it left', async () => {
  const page = await phonePage(browser);
  await page.goto(withArgs('--bot'));
  // The page runs on the browser's real frame times, so the run is not the seeded one of a
  // headless run and may be lost: what counts here is that the bot played it to its panel.
  const report = JSON.parse(await waitForLine(page, (line) => line.startsWith('{"level":1,')));
  assert.equal(report.stages, 2);
  assert.equal(typeof report.won, 'boolean');
  assert.ok(report.cups.length === 2 && report.cups[0].counted > 0, JSON.stringify(report));

  // Written to the browser's storage after the save, before the page goes away.
  let copies;
  await until('the save to reach the browser storage', async () => {
    copies = await saveCopies(page);
    return copies.memory !== null && JSON.stringify(copies.stored) === JSON.stringify(copies.memory);
  });

  await page.goto(url);
  await waitForPicture(page);
  const reloaded = await saveCopies(page);
  assert.deepEqual(reloaded.memory, copies.memory, 'the save came back byte for byte');
  await page.context().close();
});

test('an unreadable save is set aside and the game still starts', async () => {
  const page = await phonePage(browser);
  await page.goto(url);
  await waitForPicture(page);
  const garbage = Array.from(new TextEncoder().encode('not a save at all'));
  await page.evaluate(({ dir, bytes }) => new Promise((resolve, reject) => {
    FS.writeFile(dir + '/data2.dat', new Uint8Array(bytes));
    FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  }), { dir: saveDir, bytes: garbage });

  page.lines = [];
  await page.reload();
  await waitForPicture(page);
  await waitForLine(page, (line) => line.includes('the save file cannot be used'));
  assert.deepEqual((await saveCopies(page, 'data2.dat.bad')).memory, garbage);
  const fresh = await saveCopies(page);
  assert.notDeepEqual(fresh.memory, garbage, 'a fresh save replaced it');
  assert.ok(!page.lines.some((line) => line.startsWith('pageerror')), page.lines.join('\n'));
  await page.context().close();
});
