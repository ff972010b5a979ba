// Measures the web build: what a visitor downloads (gzip, as a web server would send it), the
// time from opening the page to its first drawn frame, and the frame rate while the bot plays at
// device pixel ratios 1 and 2 (SwiftShader, so a phone's GPU does better).
//   node measure.mjs [PHONE.png]   (after scripts/web.sh --no-serve; RUZAR_WEB_BUILD picks the
//                                   folder; PHONE.png: a picture of the page mid-play, ratio 1)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { buildDir, launchBrowser, phonePage, serveBuild, waitForPicture } from './page_driver.mjs';

let total = 0;
for (const file of ['ruzar.html', 'ruzar.js', 'ruzar.wasm', 'ruzar.data']) {
  const bytes = readFileSync(join(buildDir, file));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  total += gzipped;
  console.log(`${file}: ${(bytes.length / 1024).toFixed(0)} KiB, ${(gzipped / 1024).toFixed(0)} KiB gzipped`);
}
console.log(`transfer: ${(total / 1048576).toFixed(2)} MiB gzipped`);

const { server, url } = await serveBuild();
const browser = await launchBrowser();
for (const ratio of [1, 2]) {
  const page = await phonePage(browser, ratio);
  const opened = Date.now();
  await page.goto(url + '?args=--bot');
  await waitForPicture(page);
  const firstFrame = Date.now() - opened;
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
  if (ratio === 1 && process.argv[2]) await page.screenshot({ path: process.argv[2] });
  console.log(`pixel ratio ${ratio}: first frame ${firstFrame} ms after opening, ${fps.toFixed(1)} fps ` +
    `while the bot plays, canvas ${size[0]}x${size[1]}`);
  await page.context().close();
}
await browser.close();
server.close();
