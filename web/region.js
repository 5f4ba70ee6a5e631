// The browser's regional formats through Intl, written as the items of a POSIX locale: the core
// maps them as the desktop program maps the user's locale, so both follow one rule.

// The regions the selector offers besides the browser's own, with their German names.
export const regions = [
  ["de-DE", "Deutsch (Deutschland)"],
  ["de-AT", "Deutsch (Österreich)"],
  ["de-CH", "Deutsch (Schweiz)"],
  ["en-US", "Englisch (USA)"],
  ["en-GB", "Englisch (Vereinigtes Königreich)"],
  ["fr-FR", "Französisch (Frankreich)"],
  ["nl-NL", "Niederländisch (Niederlande)"],
  ["ja-JP", "Japanisch (Japan)"],
];

// German (Germany) unless the browser asks for a language of its own.
export function browserRegion(languages = navigator.languages) {
  for (const tag of languages ?? []) {
    try {
      return new Intl.DateTimeFormat(tag).resolvedOptions().locale;
    } catch {
      // a tag this browser cannot use: try the next
    }
  }
  return "de-DE";
}

// 29 December 2016, 06:43:59 and 18:43:59, and the Sunday 3 January 2016: samples in UTC, so
// the machine's time zone plays no part.
const morning = new Date(Date.UTC(2016, 11, 29, 6, 43, 59));
const evening = new Date(Date.UTC(2016, 11, 29, 18, 43, 59));
const firstSunday = Date.UTC(2016, 0, 3);

// Newer browsers put a narrow no-break space before the day period and some a no-break space in
// dates; the page writes a plain space there, as the desktop program does, so every browser
// gives the same text.
const percentSafe = (text) => text.replace(/[\u00a0\u202f]/g, " ").replaceAll("%", "%%");

function strftimeOf(parts, conversions) {
  return parts
    .map((part) => conversions[part.type] ?? (part.type === "literal" ? percentSafe(part.value) : ""))
    .join("");
}

function format(tag, options) {
  return new Intl.DateTimeFormat(tag, { timeZone: "UTC", ...options });
}

// A time format: two-digit hours as strftime writes them, with or without the 12-hour clock.
function timeFormat(tag, twelveHour) {
  const parts = format(tag, {
    hour: "2-digit", minute: "2-digit", second: "2-digit", hour12: twelveHour,
  }).formatToParts(morning);
  return strftimeOf(parts, { hour: twelveHour ? "%I" : "%H", minute: "%M", second: "%S",
                             dayPeriod: "%p" });
}

function names(tag, count, options, dateOf) {
  const writer = format(tag, options);
  return Array.from({ length: count }, (_, i) => writer.format(dateOf(i)));
}

export function localeItems(tag) {
  const decimal = new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === "decimal");
  const twelveHour = ["h11", "h12"].includes(format(tag, { hour: "numeric" }).resolvedOptions().hourCycle);
  const period = (date) =>
    format(tag, { hour: "numeric", hour12: true }).formatToParts(date)
      .find((part) => part.type === "dayPeriod")?.value ?? "";
  const month = (i) => new Date(Date.UTC(2016, i, 15));
  const day = (i) => new Date(firstSunday + i * 86_400_000);
  return {
    radixChar: decimal?.value ?? ".",
    dateFormat: strftimeOf(
      format(tag, { year: "numeric", month: "2-digit", day: "2-digit" }).formatToParts(morning),
      { year: "%Y", month: "%m", day: "%d" }),
    timeFormat: timeFormat(tag, twelveHour),
    timeFormatAmPm: timeFormat(tag, true),
    amString: period(morning),
    pmString: period(evening),
    longMonthNames: names(tag, 12, { month: "long" }, month),
    shortMonthNames: names(tag, 12, { month: "short" }, month),
    longDayNames: names(tag, 7, { weekday: "long" }, day),
    shortDayNames: names(tag, 7, { weekday: "short" }, day),
  };
}
