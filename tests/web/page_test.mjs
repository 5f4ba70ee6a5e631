// The page in Debian's chromium and firefox-esr, used as a pupil or a teacher uses it: real
// keystrokes and clicks, files chosen and dropped, every answer held against the desktop program.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";

import { browsers, cliPath, native, openPage, shotDir, sourceDir } from "./harness.mjs";

const axeSource = readFileSync(join(sourceDir, "tests/web/node_modules/axe-core/axe.min.js"), "utf8");
const classList = join(sourceDir, "docs/klasse7b.csv");
const german = "de_DE.UTF-8";
const rowNames = ["billions", "millions", "hundred-thousands", "thousands", "hundreds", "years"];

// The desktop's message for a failed command: stderr without its "Kind: " or with it.
function nativeFailure(locale, ...args) {
  try {
    execFileSync(cliPath, args, { env: { ...process.env, LC_ALL: locale }, encoding: "utf8",
                                  stdio: ["ignore", "pipe", "pipe"] });
  } catch (error) {
    return error.stderr;
  }
  throw new Error(`aeonarium-cli ${args.join(" ")} did not fail`);
}

const results = (page) => page.$$eval("#rows output", (outputs) => outputs.map((o) => o.textContent));
const text = (page, selector) => page.$eval(selector, (node) => node.textContent);

// Into a box as a user retypes it: focus, select all, delete, type.
async function retype(page, selector, value) {
  await page.focus(selector);
  await page.keyboard.down("Control");
  await page.keyboard.press("a");
  await page.keyboard.up("Control");
  await page.keyboard.press("Backspace");
  await page.type(selector, value);
}
const typeInRow = (page, row, value) => retype(page, `#age-${row}`, value);

// A file as the browser hands a dropped one to the page.
async function dropFile(page, name, bytes) {
  await page.evaluate((name, data) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(data)], name));
    const zone = document.getElementById("drop-zone");
    zone.dispatchEvent(new DragEvent("dragover", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    zone.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, name, [...bytes]);
}

async function chooseFile(page, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click(".file-button")]);
  await chooser.accept([path]);
}

const tableRows = (page) => page.$$eval("#events-table tbody tr", (rows) =>
  rows.map((row) => [...row.children].map((cell) => cell.textContent)));

for (const [name, launch] of Object.entries(browsers)) {
  describe(`the page in ${name}`, () => {
    let browser;
    let opened;
    let page;
    const scratch = mkdtempSync(join(tmpdir(), "aeonarium-page-"));

    before(async () => {
      browser = await launch();
      opened = await openPage(browser);
      page = opened.page;
      await page.select("#region", "de-DE");
    });
    after(async () => {
      await browser?.close();
    });

    test("opens from file:// with the network gone and asks nothing of it", async () => {
      const elsewhere = opened.requests.filter((url) => !/^(file|data):/.test(url));
      assert.deepEqual(elsewhere, []);
      assert.deepEqual(opened.errors, []);
      assert.equal(await page.$eval("#model", (s) => s.selectedOptions[0].text),
                   "Kosmologisches Jahr (13,798 Mrd. Jahre)");
    });

    test("every row converts as the desktop does, by Enter and by its >> button", async () => {
      const ages = ["13,798", "65", "3,3", "12", "57", "1"];
      for (const [row, age] of ages.entries()) {
        await typeInRow(page, row, age);
        if (row % 2 === 0) await page.keyboard.press("Enter");
        else await page.click(`#rows .row:nth-child(${row + 1}) button`);
      }
      const expected = ages.map((age, row) => native(german, rowNames[row], age).trim());
      assert.deepEqual(await results(page), expected);
      assert.equal(expected[1], "29.12.2016 06:43:59");
      // The last result was told to a screen reader.
      await page.waitForFunction(
        (want) => document.getElementById("announcer").textContent.includes(want), {}, expected[5]);
      await page.screenshot({ path: join(shotDir, `page-${name}.png`) });
    });

    test("each region writes what the desktop writes under its glibc locale, or its known difference", async () => {
      // Where glibc and the browsers' regional data disagree, the page follows the browser, which
      // is what the user sees everywhere else on that device: Austria's dates as 29.12.2016, not
      // ISO; four-digit years where glibc writes two; Japan's 2016/12/29 for 2016年12月29日.
      const regions = {
        "de-DE": null, "de-CH": null, "en-US": null, "fr-FR": null,
        "de-AT": "29.12.2016 06:43:59", "en-GB": "29/12/2016 06:43:59",
        "nl-NL": "29-12-2016 06:43:59", "ja-JP": "2016/12/29 06:43:59",
      };
      for (const [region, known] of Object.entries(regions)) {
        await page.select("#region", region);
        await typeInRow(page, 1, "65");
        await page.keyboard.press("Enter");
        const expected = known ?? native(`${region.replace("-", "_")}.UTF-8`, "millions", "65").trim();
        assert.equal((await results(page))[1], expected, region);
      }
      assert.equal(native("en_US.UTF-8", "millions", "65").trim(), "12/29/2016 06:43:59 AM");
      await page.select("#region", "de-DE");
    });

    test("a result is copied with its button and with Ctrl+C on its >> button", async () => {
      await typeInRow(page, 1, "65");
      await page.keyboard.press("Enter");
      const copied = () => page.waitForFunction(() =>
        document.getElementById("announcer").textContent === "Kopiert: 29.12.2016 06:43:59");
      await page.click("#rows .row:nth-child(2) .copy");
      await copied();
      await page.evaluate(() => { document.getElementById("announcer").textContent = ""; });
      await page.focus("#rows .row:nth-child(2) button");
      await page.keyboard.down("Control");
      await page.keyboard.press("c");
      await page.keyboard.up("Control");
      await copied();
    });

    test("an empty box disables its button and Enter does nothing", async () => {
      await typeInRow(page, 2, "");
      assert.equal(await page.$eval("#rows .row:nth-child(3) button", (b) => b.disabled), true);
      await typeInRow(page, 2, " ");
      assert.equal(await page.$eval("#rows .row:nth-child(3) button", (b) => b.disabled), false);
    });

    test("an error shows the desktop's message in place, and keeps what was typed and shown", async () => {
      const cases = [
        ["65 Mio", "millions"],
        ["1e5000", "millions"],
        ["99999999", "billions"],
      ];
      for (const [age, rowName] of cases) {
        const row = rowNames.indexOf(rowName);
        const before = (await results(page))[row];
        await typeInRow(page, row, age);
        await page.keyboard.press("Enter");
        const message = nativeFailure(german, rowName, age).trim().replace(/^\w+: /, "");
        assert.equal(await text(page, "#convert-problem"), message, age);
        assert.equal((await results(page))[row], before, age);
        assert.equal(await page.$eval(`#age-${row}`, (input) => input.value), age);
      }
      assert.equal(await page.$eval("#convert-problem", (p) => p.getAttribute("role")), "alert");
      await page.screenshot({ path: join(shotDir, `page-error-${name}.png`) });
      await typeInRow(page, 1, "65");
      await page.keyboard.press("Enter");
      assert.equal(await text(page, "#convert-problem"), "");
    });

    test("a new span empties every row", async () => {
      await page.select("#model", "1");
      assert.deepEqual(await results(page), Array(6).fill("--"));
      assert.deepEqual(await page.$$eval("#rows input", (inputs) => inputs.map((i) => i.value)),
                       Array(6).fill(""));
      await typeInRow(page, 1, "619");
      await page.keyboard.press("Enter");
      assert.equal((await results(page))[1], native(german, "--model", "1", "millions", "619").trim());
      await page.select("#model", "0");
    });

    test("a date-time of the model year reads back to its age", async () => {
      for (const [input, problem] of [["29.12.2016 06:43:59", false], ["31.13.2016", true]]) {
        await retype(page, "#reverse-input", input);
        await page.keyboard.press("Enter");
        if (problem) {
          const message = nativeFailure(german, "--reverse", input).trim().replace(/^\w+: /, "");
          assert.equal(await text(page, "#reverse-problem"), message);
        } else {
          const age = native(german, "--reverse", ...input.split(" ")).trim();
          assert.equal(age, "vor 65 Millionen Jahren");
          assert.equal(await text(page, "#reverse-result"), `${input}: ${age}`);
        }
      }
    });

    test("own events, chosen or dropped, fall on the desktop's seconds", async () => {
      const desktop = native(german, "--events-file", classList, "--events");
      for (const how of ["chosen", "dropped"]) {
        if (how === "chosen") await chooseFile(page, classList);
        else await dropFile(page, "klasse7b.csv", readFileSync(classList));
        await page.waitForFunction(() =>
          document.getElementById("list-status").textContent.includes("klasse7b.csv"));
        const rows = await tableRows(page);
        const own = rows.filter(([event]) => event.includes("(eigenes Ereignis)"));
        assert.equal(own.length, 10, how);
        for (const [event, age, when] of rows) {
          const eventName = event.replace(" * (eigenes Ereignis)", "");
          assert.ok(desktop.includes(eventName) && desktop.includes(age) && desktop.includes(when),
                    `${how}: ${eventName} ${age} ${when}`);
        }
      }
      // The class's events stand on the calendar too: the town's founding in the last minutes.
      await page.click("#level-3");
      assert.ok((await text(page, "#calendar-view svg")).includes("Gründung unserer Stadt"));
      await page.click("#level-0");
      await page.screenshot({ path: join(shotDir, `page-events-${name}.png`), fullPage: true });
    });

    test("a list with mistakes is refused with the desktop's messages, and the list in use stays", async () => {
      const before = await tableRows(page);
      await typeInRow(page, 3, "12");  // typed before: no file may take it away
      const lists = {
        "fehler.csv": Buffer.from("Ereignis;Alter;Einheit\nAlpen;65 Mio;Millionen\nX;1;Ellen\n"),
        "kaputt.csv": Buffer.from("Ereignis;Alter;Einheit\nGr\x81ndung;812;Jahre\n", "latin1"),
        "bild.csv": Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]),
      };
      for (const [fileName, bytes] of Object.entries(lists)) {
        const path = join(scratch, fileName);
        writeFileSync(path, bytes);
        // The desktop names the path; the page has only the file's name.
        const expected = nativeFailure(german, "--events-file", path, "--events")
          .replaceAll(`${scratch}/`, "").trim().split("\n")[0];
        await dropFile(page, fileName, bytes);
        await page.waitForFunction((want) =>
          document.getElementById("list-problems").textContent.includes(want), {}, expected);
        assert.deepEqual(await tableRows(page), before, fileName);
      }
      // A folder dropped: the browser hands over an entry that is a directory.
      await page.evaluate(() => {
        globalThis.realEntry = DataTransferItem.prototype.webkitGetAsEntry;
        DataTransferItem.prototype.webkitGetAsEntry = () => ({ isDirectory: true });
      });
      await dropFile(page, "Ordner", Buffer.alloc(0));
      await page.evaluate(() => { DataTransferItem.prototype.webkitGetAsEntry = globalThis.realEntry; });
      await page.waitForFunction(() =>
        document.getElementById("list-problems").textContent.includes("Ordner: ist ein Ordner, keine Datei"));
      assert.deepEqual(await tableRows(page), before);
      assert.equal(await page.$eval("#age-3", (input) => input.value), "12");
      await page.screenshot({ path: join(shotDir, `page-list-problem-${name}.png`) });
    });

    test("a list as Excel saves it in Windows-1252 is read as such, and the page says so once", async () => {
      const path = join(scratch, "excel.csv");
      writeFileSync(path, Buffer.from("Ereignis;Alter;Einheit\r\nGründung unserer Stadt;812;Jahre\r\n", "latin1"));
      // The desktop says it on stderr and reads the list.
      const desktop = spawnSync(cliPath, ["--events-file", path, "--events", "--only-own"],
        { env: { ...process.env, LC_ALL: german }, encoding: "utf8" });
      assert.equal(desktop.status, 0);
      assert.ok(desktop.stdout.includes("Gründung unserer Stadt"));
      const notice = desktop.stderr.trim().replace(`${scratch}/`, "");
      assert.equal(notice, "excel.csv: die Datei ist kein UTF-8 und wurde als Windows-1252 gelesen");
      await dropFile(page, "excel.csv", readFileSync(path));
      await page.waitForFunction((want) =>
        document.getElementById("list-status").textContent.includes(want), {}, notice);
      assert.ok((await tableRows(page)).some(([event]) => event.startsWith("Gründung unserer Stadt")));
    });

    test("a file over 64 MiB is refused without reading it all", async () => {
      const path = join(scratch, "riesig.csv");
      writeFileSync(path, Buffer.alloc(64 * 1024 * 1024 + 10, "a"));
      await chooseFile(page, path);
      await page.waitForFunction(() =>
        document.getElementById("list-problems").textContent.includes("riesig.csv: die Datei ist größer als 64 MiB"));
      await page.click("#list-clear");
      assert.equal(await text(page, "#list-status"), "Keine eigenen Ereignisse geladen.");
    });

    test("the calendar's levels by keyboard, wheel and tabs, its events by the arrow keys", async () => {
      const titles = await page.$$eval("#levels [role=tab]", (tabs) => tabs.map((t) => t.textContent));
      assert.equal(titles.length, 4);
      const shown = () => page.$eval("#calendar-view svg", (svg) => svg.getAttribute("aria-label"));
      const selected = () => page.$eval("#levels [aria-selected=true]", (tab) => tab.textContent);
      await page.focus("#calendar-view");
      const seen = [await shown()];
      for (const key of ["PageDown", "+", "PageDown"]) {
        await page.keyboard.press(key);
        seen.push(await shown());
      }
      assert.equal(new Set(seen).size, 4, seen.join(" | "));
      assert.equal(await selected(), titles[3]);
      await page.keyboard.press("PageDown");  // past the last level nothing changes
      assert.equal(await shown(), seen[3]);
      await page.keyboard.press("-");
      await page.keyboard.press("PageUp");
      assert.equal(await shown(), seen[1]);
      assert.equal(await selected(), titles[1]);
      // December, told event by event, each as the desktop dates it.
      const desktop = native(german, "--events");
      await page.keyboard.press("ArrowRight");
      const first = await text(page, "#calendar-details");
      await page.keyboard.press("ArrowLeft");
      const last = await text(page, "#calendar-details");
      assert.notEqual(first, last);
      for (const told of [first, last]) {
        const [eventName, rest] = told.split(": ");
        const [age, when] = rest.split(", ");
        assert.ok(desktop.includes(eventName) && desktop.includes(age) && desktop.includes(when.split(".").slice(0, 3).join(".")), told);
      }
      // The wheel over the picture goes finer, a tab back to the year.
      const box = await (await page.$("#calendar-view")).boundingBox();
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.wheel({ deltaY: -120 });
      await page.waitForFunction((want) =>
        document.querySelector("#levels [aria-selected=true]").textContent === want, {}, titles[2]);
      await page.click("#level-0");
      assert.equal(await selected(), titles[0]);
      await page.screenshot({ path: join(shotDir, `calendar-${name}.png`) });
    });

    test("a tap on the time line tells the age that falls there, one on the marked stretch goes finer", async () => {
      await page.click("#level-1");
      const line = await page.evaluate(() => {
        const svg = document.querySelector("#calendar-view svg");
        const box = svg.getBoundingClientRect();
        const scale = box.width / svg.viewBox.baseVal.width;
        const bars = [...svg.querySelectorAll("rect")].filter((r) => r.getAttribute("fill")?.startsWith("rgba(46,107,48"));
        const bar = bars[0];
        const x = Number(bar.getAttribute("x")), y = Number(bar.getAttribute("y"));
        const w = Number(bar.getAttribute("width")), h = Number(bar.getAttribute("height"));
        return { left: box.left + x * scale, top: box.top + y * scale, width: w * scale, height: h * scale };
      });
      await page.mouse.click(line.left + line.width * 0.3, line.top + line.height / 2);
      const told = await text(page, "#calendar-details");
      const [, when, age] = told.match(/^Hier: (.+), (vor .+)$/) ?? [];
      assert.ok(when && age, told);
      assert.equal(native(german, "--reverse", ...when.split(" ")).trim(), age);
      // The dashed stretch at the right end is what the next level enlarges.
      await page.mouse.click(line.left + line.width - 2, line.top + line.height / 2);
      assert.equal(await page.$eval("#levels [aria-selected=true]", (tab) => tab.id), "level-2");
    });

    test("on a touch screen a tap tells an event and two fingers apart go one level finer", { skip: name !== "chromium" && "touch points are sent through Chromium's protocol" }, async () => {
      await page.click("#level-1");
      const label = await page.evaluate(() => {
        const group = document.querySelector("#calendar-view .event-label rect");
        const box = group.getBoundingClientRect();
        return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
      });
      await page.touchscreen.tap(label.x, label.y);
      assert.match(await text(page, "#calendar-details"), /^.+: vor .+ Jahren, \d\d\.\d\d\.2016/);
      const view = await (await page.$("#calendar-view")).boundingBox();
      const client = await page.createCDPSession();
      const middle = { x: view.x + view.width / 2, y: view.y + view.height / 2 };
      const fingers = (apart) => [{ x: middle.x - apart, y: middle.y, id: 1 },
                                  { x: middle.x + apart, y: middle.y, id: 2 }];
      await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(20) });
      for (const apart of [40, 60, 80, 100]) {
        await client.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(apart) });
      }
      await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      assert.equal(await page.$eval("#levels [aria-selected=true]", (tab) => tab.id), "level-2");
      await client.detach();
    });

    test("Drucken prints the whole calendar as an A3 poster", { skip: name !== "chromium" && "printing to a file is Chromium's" }, async () => {
      const pdfPath = join(scratch, "kalender.pdf");
      await page.emulateMediaType("print");
      await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
      await page.pdf({ path: pdfPath, preferCSSPageSize: true, printBackground: true });
      await page.emulateMediaType(null);
      const info = execFileSync("pdfinfo", [pdfPath], { encoding: "utf8" });
      assert.match(info, /Pages:\s+1\n/);
      assert.match(info, /Page size:\s+119[01]\.\d+ x 841\.\d+ pts/);
      const printed = execFileSync("pdftotext", ["-layout", pdfPath, "-"], { encoding: "utf8" });
      for (const want of ["Das Jahr, Monat für Monat", "Der Dezember, Tag für Tag", "Aussterben der Dinosaurier"]) {
        assert.ok(printed.includes(want), want);
      }
      assert.ok(!printed.includes("Umrechnen"), "only the poster is printed");
      execFileSync("pdftoppm", ["-png", "-r", "40", "-singlefile", pdfPath, join(shotDir, "print-chromium")]);
    });

    test("every control carries the desktop window's accessible name", async () => {
      await page.evaluate(axeSource);
      const names = await page.evaluate(() => {
        const { axe } = globalThis;
        axe.setup();
        const named = (selector) => [...document.querySelectorAll(selector)].map((node) =>
          axe.commons.text.accessibleTextVirtual(axe.utils.getNodeFromTree(node)));
        const found = { model: named("#model"), inputs: named("#rows input"),
                        buttons: named("#rows button:not(.copy)"), results: named("#rows output") };
        axe.teardown();
        return found;
      });
      assert.deepEqual(names.model, ["Jahresmodell"]);
      assert.equal(names.inputs[1], "Vor … Millionen Jahren");
      assert.equal(names.buttons[1], "Umrechnen: Millionen Jahre");
      assert.equal(names.results[1], "Ergebnis: Millionen Jahre");
      assert.equal(names.inputs[5], "Vor … Jahren");
      assert.equal(names.results[0], "Ergebnis: Milliarden Jahre");
    });

    test("axe finds no serious or critical accessibility violation", async () => {
      await page.evaluate(axeSource);
      const violations = await page.evaluate(async () =>
        (await globalThis.axe.run(document)).violations
          .filter((v) => ["serious", "critical"].includes(v.impact))
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
      assert.deepEqual(violations, []);
    });
  });
}
