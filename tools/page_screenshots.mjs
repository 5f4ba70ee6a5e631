// Retakes the README's pictures of the browser page: the converter in Firefox, the calendar with a
// class's own events in Chromium.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { browsers, openPage, sourceDir } from "../tests/web/harness.mjs";

async function typeAndConvert(page, row, age) {
  await page.type(`#age-${row}`, age);
  await page.keyboard.press("Enter");
}

const firefox = await browsers.firefox();
{
  const { page } = await openPage(firefox, { width: 1000, height: 700 });
  await page.select("#region", "de-DE");
  await typeAndConvert(page, 1, "65");
  await typeAndConvert(page, 3, "12");
  await typeAndConvert(page, 5, "2000");
  await page.type("#reverse-input", "30.12.2016 23:59:49");
  await page.keyboard.press("Enter");
  await page.screenshot({ path: join(sourceDir, "docs/page-firefox.png") });
}
await firefox.close();

const chromium = await browsers.chromium();
{
  const { page } = await openPage(chromium, { width: 1000, height: 900 });
  await page.select("#region", "de-DE");
  const list = join(sourceDir, "docs/klasse7b.csv");
  await page.evaluate((bytes) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(bytes)], "klasse7b.csv"));
    document.getElementById("drop-zone").dispatchEvent(new DragEvent("drop", { dataTransfer: transfer }));
  }, [...readFileSync(list)]);
  await page.waitForFunction(() => document.getElementById("list-status").textContent.includes("klasse7b"));
  await page.click("#level-3");
  await page.focus("#calendar-view");
  await page.keyboard.press("ArrowLeft");
  const section = await page.$("#calendar");
  await section.screenshot({ path: join(sourceDir, "docs/page-chromium.png") });
}
await chromium.close();
console.log("written: docs/page-firefox.png, docs/page-chromium.png");
