// Pictures of the page's title and its options menu at device pixel ratios 1, 2 and 3 on a phone,
// a tablet and a wide window, as the browser shows them (at the device's pixels), to compare
// builds by eye.
//   node pictures.mjs OUT_DIR [--url URL]    (default: this checkout's build, served as the
//                                             README's command serves it)
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { launchBrowser, phone, phonePage, serveBuild, settledReport, tablet, tapButton, until,
  waitForPicture } from './page_driver.mjs';

const { values: options, positionals: [out] } = parseArgs({ allowPositionals: true,
  options: { url: { type: 'string' } } });
if (!out) throw new Error('usage: node pictures.mjs OUT_DIR [--url URL]');
mkdirSync(out, { recursive: true });
const served = options.url ? null : await serveBuild();
const url = options.url || served.url;
const browser = await launchBrowser();
const wide = { width: 1280, height: 720 };
for (const [shape, viewport] of [['phone', phone], ['tablet', tablet], ['wide', wide]]) {
  for (const ratio of [1, 2, 3]) {
    const page = await phonePage(browser, ratio, viewport);
    await page.goto(url);
    await waitForPicture(page);
    await page.waitForTimeout(1500);  // the title's first motions settle
    const file = join(out, `${shape}-ratio-${ratio}.png`);
    await page.screenshot({ path: file });
    console.log(file);
    const title = await settledReport(page);
    await tapButton(page, title.buttons.find((b) => b.path.endsWith('/Options')));
    await until('the options menu', async () =>
      (await settledReport(page)).buttons.some((b) => b.path.includes('/Menu/')));
    const menu = join(out, `${shape}-ratio-${ratio}-options.png`);
    await page.screenshot({ path: menu });
    console.log(menu);
    await page.context().close();
  }
}
await browser.close();
if (served) served.server.close();
