// Measures the web build as a visitor meets it, served as the README's command serves it
// (scripts/web-serve.py): what a first visit downloads and when its first frame is drawn over a
// slow and a fair phone connection (chromium's network emulation), and the frame rate while the
// bot plays at device pixel ratios 1, 2 and 3 (SwiftShader, so a phone's GPU does better).
//   node measure.mjs [--url URL] [--shot PHONE.png] [--shots DIR]
//     --url URL      measure a page served elsewhere (e.g. an older build) instead
//     --shot FILE    a picture of the page mid-play at pixel ratio 3 (docs/images/web_phone.png)
//     --shots DIR    a picture mid-play at every pixel ratio, DIR/ratio-N.png
// (after scripts/web.sh --no-serve; RUZAR_WEB_BUILD picks the folder)
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { launchBrowser, phonePage, serveBuild, waitForPicture } from './page_driver.mjs';

const { values: options } = parseArgs({ options: { url: { type: 'string' }, shot: { type: 'string' },
  shots: { type: 'string' } } });
if (options.shots) mkdirSync(options.shots, { recursive: true });
const served = options.url ? null : await serveBuild();
const url = options.url || served.url;
const browser = await launchBrowser();

// Bits per second and milliseconds of round-trip latency.
const connections = [
  { name: '1.6 Mbit/s, 150 ms', bits: 1.6e6, latency: 150 },
  { name: '10 Mbit/s, 40 ms', bits: 10e6, latency: 40 },
];
for (const connection of connections) {
  const page = await phonePage(browser, 2);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: connection.latency,
    downloadThroughput: connection.bits / 8, uploadThroughput: connection.bits / 8 });
  let transferred = 0;
  cdp.on('Network.loadingFinished', (event) => { transferred += event.encodedDataLength; });
  const opened = Date.now();
  await page.goto(url);
  await waitForPicture(page, 180000);
  const firstFrame = Date.now() - opened;
  console.log(`${connection.name}: first frame ${(firstFrame / 1000).toFixed(1)} s after opening, ` +
    `${(transferred / 1048576).toFixed(2)} MiB transferred`);
  await page.context().close();
}

for (const ratio of [1, 2, 3]) {
  const page = await phonePage(browser, ratio);
  await page.goto(url + '?args=--bot');
  await waitForPicture(page);
  await page.waitForTimeout(2000);  // into the run
  const fps = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = (now) => {
      frames += 1;
      if (now - start < 5000) requestAnimationFrame(count);
      else resolve((frames * 1000) / (now - start));
    };
    requestAnimationFrame(count);
  }));
  const size = await page.evaluate(() => [canvas.width, canvas.height]);
  if (ratio === 3 && options.shot) await page.screenshot({ path: options.shot });
  if (options.shots) await page.screenshot({ path: join(options.shots, `ratio-${ratio}.png`) });
  console.log(`pixel ratio ${ratio}: ${fps.toFixed(1)} fps while the bot plays, canvas ${size[0]}x${size[1]}`);
  await page.context().close();
}
await browser.close();
if (served) served.server.close();
