// Every pixel ratio and screen shape: the canvas buffer, the game's screen and the drawn picture
// agree, and a tap on the centre of each button the game says it drew reaches that button, on
// the title, in the options menu and on a result panel.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { browser, canvasBox, canvasColours, gameReport, phone, phonePage, serveAndLaunch,
  settledReport, tablet, tapButton, until, url, waitForPicture } from './page_driver.mjs';

serveAndLaunch();

// The buffer, the CSS box times the ratio and the game's screen are the same size.
async function assertSizesAgree(page, label) {
  const box = await canvasBox(page);
  const report = await gameReport(page);
  assert.deepEqual([box.width, box.height],
    [Math.floor(box.cssWidth * box.ratio), Math.floor(box.cssHeight * box.ratio)],
    `${label}: the canvas buffer has the device's pixels`);
  assert.deepEqual(report.screen, [box.width, box.height], `${label}: the game draws the whole buffer`);
}

const paths = (report) => report.buttons.map((b) => b.path).sort().join(' ');

// Taps every reachable button of the state that `open` brings the page to; a button that leads
// elsewhere (another panel, another scene) has `open` bring the state back for the next one.
async function tapEach(page, open, label) {
  const shown = await open();
  const reachable = shown.buttons.filter((b) => b.reachable);
  assert.ok(reachable.length > 0, `${label}: buttons to tap`);
  for (const [i, button] of reachable.entries()) {
    if (i > 0) {
      await page.waitForTimeout(500);
      const now = await settledReport(page).catch(() => null);
      if (!now || paths(now) !== paths(shown)) await open();
    }
    await tapButton(page, button);
  }
  return reachable.map((b) => b.path);
}

const title = (page) => async () => {
  await page.goto(url);
  await waitForPicture(page);
  let report = await settledReport(page);
  const accept = report.buttons.find((b) => b.actions.includes('Scr_PP.Accept'));
  if (accept) {
    await tapButton(page, accept);
    report = await until('the title', async () => {
      const now = await settledReport(page);
      return !now.buttons.some((b) => b.actions.includes('Scr_PP.Accept')) && now;
    });
  }
  return report;
};

const optionsMenu = (page) => async () => {
  const report = await title(page)();
  await tapButton(page, report.buttons.find((b) => b.path.endsWith('/Options')));
  return until('the options menu', async () => {
    const now = await settledReport(page);
    return now.buttons.some((b) => b.path.includes('/Menu/')) && now;
  });
};

// Any result panel: the run is started and left to itself (it ends lost or won).
const resultPanel = (page) => async () => {
  await title(page)();
  const box = await canvasBox(page);
  await page.touchscreen.tap(box.left + box.cssWidth / 2, box.top + box.cssHeight * 0.6);
  return until('a result panel', async () => {
    const now = await settledReport(page, 120000);
    return now.buttons.some((b) => b.actions.includes('scr_Game.GameRestart')) && now;
  }, 180000);
};

// The six pages play side by side: most of their time is the game's own, running in real time.
describe('each screen', { concurrency: 3 }, () => {
for (const [shape, viewport] of [['phone', phone], ['tablet', tablet]]) {
  for (const ratio of [1, 2, 3]) {
    test(`${shape} at pixel ratio ${ratio}: the whole canvas is drawn and taps reach the buttons`,
      async () => {
        const page = await phonePage(browser, ratio, viewport);
        await page.goto(url);
        await waitForPicture(page);
        const quadrants = await canvasColours(page, true);
        assert.ok(quadrants.every((n) => n > 30), `a picture in every quadrant: ${quadrants}`);
        await assertSizesAgree(page, 'the title');

        const titleTaps = await tapEach(page, title(page), 'title');
        assert.ok(titleTaps.some((p) => p.endsWith('/Options')), titleTaps.join(' '));
        const menuTaps = await tapEach(page, optionsMenu(page), 'options');
        assert.ok(menuTaps.some((p) => p.endsWith('/Close')), menuTaps.join(' '));
        assert.ok(!menuTaps.some((p) => p.endsWith('/Quit')), 'a page cannot quit: no QUIT');
        const panelTaps = await tapEach(page, resultPanel(page), 'result panel');
        assert.ok(panelTaps.length > 0);
        // The panel's button starts the next run: the title comes back.
        await until('the title after the panel', async () =>
          (await settledReport(page, 60000)).buttons.some((b) => b.path.endsWith('/Options')), 60000);
        await page.context().close();
      });
  }
}
});

// A tablet turns both ways and plays on (a phone turned sideways is held: see page.test.mjs).
test('the buffer follows the pixel ratio and a turn of the tablet', async () => {
  for (const ratio of [1, 1.5, 2, 2.625, 3]) {
    const page = await phonePage(browser, ratio, tablet);
    await page.goto(url);
    await waitForPicture(page);
    await assertSizesAgree(page, `ratio ${ratio}`);
    for (const viewport of [{ width: tablet.height, height: tablet.width }, tablet]) {
      await page.setViewportSize(viewport);
      await until('the canvas to follow', async () => {
        const box = await canvasBox(page);
        return box.cssHeight === viewport.height &&
          (await gameReport(page)).screen[1] === Math.floor(viewport.height * ratio);
      });
      await assertSizesAgree(page, `ratio ${ratio}, ${viewport.width} x ${viewport.height}`);
      const quadrants = await canvasColours(page, true);
      assert.ok(quadrants.every((n) => n > 30), `a picture in every quadrant: ${quadrants}`);
    }
    await page.context().close();
  }
});
