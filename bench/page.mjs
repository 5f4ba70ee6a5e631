// The browser page's figures in Debian's chromium: conversions per second (the batch format over
// the generated input, and single conversions as the form makes them), the time from opening the
// file to a usable form, and the file's size, plain and compressed.
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { browsers, openPage, pagePath } from "../tests/web/harness.mjs";

const [inputPath, runs = "5"] = process.argv.slice(2);
const input = readFileSync(inputPath, "utf8");
const lines = input.split("\n").length - 1;
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await browsers.chromium();

const ready = [];
for (let i = 0; i < Number(runs); ++i) {
  const { page } = await openPage(browser);
  ready.push(await page.evaluate(() => performance.getEntriesByName("aeonarium-ready")[0].startTime));
  await page.close();
}

const { page } = await openPage(browser);
const figures = await page.evaluate(async (input, runs) => {
  const core = await globalThis.createAeonarium();
  // German items, as the input is written for a decimal comma.
  const items = { radixChar: ",", dateFormat: "%d.%m.%Y", timeFormat: "%H:%M:%S",
                  timeFormatAmPm: "%I:%M:%S %p", amString: "", pmString: "" };
  const batch = [];
  for (let i = 0; i < runs; ++i) {
    const start = performance.now();
    core.batch(items, input);
    batch.push(performance.now() - start);
  }
  const year = new core.ModelYear(0, items);
  const single = [];
  for (let i = 0; i < runs; ++i) {
    const start = performance.now();
    for (let n = 0; n < 100_000; ++n) year.convert(n % 6, String(1 + (n % 997)));
    single.push(performance.now() - start);
  }
  year.delete();
  return { batch, single };
}, input, Number(runs));
await browser.close();

const bytes = readFileSync(pagePath);
console.log(`the page (chromium), median of ${runs} runs`);
console.log(`  batch: ${lines} lines in ${median(figures.batch).toFixed(0)} ms: ` +
            `${(lines / median(figures.batch) * 1000).toFixed(0)} lines/s`);
console.log(`  single conversions as the form makes them: ` +
            `${(100_000 / median(figures.single) * 1000).toFixed(0)} /s`);
console.log(`  opened to a usable form: ${median(ready).toFixed(0)} ms`);
console.log(`  file: ${(bytes.length / 1024).toFixed(0)} KiB, ` +
            `${(gzipSync(bytes, { level: 9 }).length / 1024).toFixed(0)} KiB compressed (gzip -9)`);
