// The page's start: load the core, then wire the form, reading back, the events and own lists.
import { buildRows } from "./form.js";
import { browserRegion, localeItems, regions } from "./region.js";
import { showEvents } from "./events_table.js";
import { wireReverse } from "./reverse.js";
import { wireOwnList } from "./own_list.js";
import { wireCalendar } from "./calendar.js";

const $ = (id) => document.getElementById(id);

async function start() {
  const core = await globalThis.createAeonarium();
  const announcer = $("announcer");
  const announce = (text) => {
    // The same text twice is still news: clear first so that it is read again.
    announcer.textContent = "";
    setTimeout(() => { announcer.textContent = text; }, 50);
  };

  const modelSelect = $("model");
  core.yearModels().forEach((text, index) => modelSelect.add(new Option(text, String(index))));
  const regionSelect = $("region");
  const own = browserRegion();
  if (!regions.some(([tag]) => tag === own)) regionSelect.add(new Option(`Browser (${own})`, own));
  for (const [tag, name] of regions) regionSelect.add(new Option(name, tag));
  regionSelect.value = own;

  // The one model year the page shows, made anew when the span or the region changes.
  let year = null;
  const makeYear = () => {
    year?.delete();
    year = new core.ModelYear(Number(modelSelect.value), localeItems(regionSelect.value));
  };
  makeYear();

  const problem = $("convert-problem");
  const clearRows = buildRows($("rows"), {
    convert: (row, text) => year.convert(row, text),
    report: (message) => { problem.textContent = message; },
    announce,
  });
  const clearReverse = wireReverse({
    form: $("reverse-form"), input: $("reverse-input"), result: $("reverse-result"),
    problem: $("reverse-problem"),
  }, (text) => year.reverse(text));

  let ownList = null;
  let refreshCalendar = () => {};
  const refreshEvents = () => {
    const answer = year.events(ownList, true);
    const caption = `Ereignisse im ${modelSelect.selectedOptions[0].text}`;
    if (answer.ok) {
      showEvents($("events-table"), caption, answer.events);
    } else {
      $("list-problems").textContent = answer.message;
    }
    refreshCalendar();
  };
  ownList = wireOwnList(core, {
    fileInput: $("list-file"), dropZone: $("drop-zone"), clearButton: $("list-clear"),
    status: $("list-status"), problems: $("list-problems"),
  }, { year: () => year, changed: refreshEvents });

  refreshCalendar = wireCalendar(core, {
    tabs: $("levels"), view: $("calendar-view"), details: $("calendar-details"),
    printButton: $("print"), poster: $("print-poster"),
  }, { year: () => year, ownList: () => ownList, announce });

  const changeYear = () => {
    makeYear();
    clearRows();
    clearReverse();
    refreshEvents();
  };
  modelSelect.addEventListener("change", changeYear);
  regionSelect.addEventListener("change", changeYear);

  $("version").textContent = `Version ${core.version()}`;
  $("loading").remove();
  for (const id of ["converter", "reverse", "events", "calendar"]) $(id).hidden = false;
  // Shown first, so that the calendar is laid out once, at the width it is seen at.
  refreshEvents();
  document.body.dataset.ready = "true";
  performance.mark("aeonarium-ready");  // when the form can be used: what the benchmark reads
}

start().catch((error) => {
  $("loading").textContent = `Die Umrechnung konnte nicht geladen werden: ${error.message ?? error}`;
  $("loading").setAttribute("role", "alert");
});
