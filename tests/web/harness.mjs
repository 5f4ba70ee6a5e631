// Starts Debian's chromium or firefox-esr through puppeteer-core and opens the page from file://
// with every network request failing, as on a school computer without a connection.
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = resolve(here, "../..");
export const pagePath = process.env.AEONARIUM_PAGE ?? join(sourceDir, "build/web/aeonarium.html");
export const cliPath = process.env.AEONARIUM_CLI ?? join(sourceDir, "build/default/cli/aeonarium-cli");
export const shotDir = join(sourceDir, "build/web/screenshots");
mkdirSync(shotDir, { recursive: true });

export const browsers = {
  chromium: () => puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    // No background traffic of the browser's own, which this network refuses anyway.
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--lang=de-DE"],
    env: { ...process.env, LANGUAGE: "de_DE", LANG: "de_DE.UTF-8" },
  }),
  firefox: () => puppeteer.launch({
    browser: "firefox",
    executablePath: "/usr/bin/firefox-esr",
    headless: true,
    extraPrefsFirefox: { "intl.accept_languages": "de-DE", "intl.locale.requested": "de-DE" },
  }),
};

// The page, ready to use, and the requests it made: anything but the file itself and its inlined
// module fails as it would offline.
export async function openPage(browser, { width = 1100, height = 900 } = {}) {
  const page = await browser.newPage();
  const requests = [];
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const url = request.url();
    requests.push(url);
    if (url.startsWith("file:") || url.startsWith("data:")) request.continue();
    else request.abort("internetdisconnected");
  });
  await page.setViewport({ width, height });
  await page.goto(`file://${pagePath}`);
  await page.waitForSelector("body[data-ready]", { timeout: 30_000 });
  return { page, requests, errors };
}

// What the desktop's command line writes under a glibc locale.
export function native(locale, ...args) {
  return execFileSync(cliPath, args, { env: { ...process.env, LC_ALL: locale }, encoding: "utf8" });
}
