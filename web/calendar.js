// The cosmic calendar in the page: one level at a time at the width of the screen, moved between
// by tabs, keys, the mouse wheel and a pinch; events told by pointing, tapping or the arrow keys;
// the whole poster on A3 for printing.
import { canvasMeasure, drawCalendar } from "./calendar_svg.js";
import { element } from "./form.js";

const levelCount = 4;

export function wireCalendar(core, parts, { year, ownList, announce }) {
  const { tabs, view, details, printButton, poster } = parts;
  let level = 0;
  let calendar = null;   // the core's laid-out calendar, kept for reading the pointer
  let picture = null;
  let measured = null;
  let current = -1;      // the event told last
  let laidWidth = -1;    // the view's width at the last layout

  const describe = (event) =>
    `${event.name}: ${event.age}, ${event.markedWhen}${event.source ? `. Quelle: ${event.source}` : ""}`;

  function tell(eventIndex) {
    if (eventIndex === current || !picture) return;
    current = eventIndex;
    details.textContent = describe(picture.events[eventIndex]);
    paint();
  }

  function paint() {
    const drawn = drawCalendar(picture, { highlighted: current, ascent: measured.ascent });
    drawn.setAttribute("role", "img");
    drawn.setAttribute("aria-label", picture.lines[0]?.title ?? "");
    view.replaceChildren(drawn);
  }

  // A new layout at the view's size: after a change of level, span, region, list or width.
  function refresh() {
    laidWidth = view.clientWidth;
    const width = Math.max(320, Math.floor(laidWidth));
    const height = Math.round(Math.min(620, Math.max(380, width * 0.56)));
    const made = lay({ level, width, height });
    if (!made) return;
    calendar?.delete();
    ({ calendar, picture, measured } = made);
    current = -1;
    details.textContent = "";
    for (const [index, tab] of [...tabs.children].entries()) {
      tab.textContent = picture.tabTitles[index];
      tab.setAttribute("aria-selected", String(index === level));
      tab.tabIndex = index === level ? 0 : -1;
    }
    paint();
  }

  // Asks the core for a layout; measuring needs the text sizes, which come with the answer, so
  // the style is asked for first.
  function lay(request) {
    const style = core.calendarStyle(request);
    measured = canvasMeasure(style.style, style.sizes);
    const answer = new core.Calendar(year(), ownList(), request, measured.measure);
    const made = answer.picture();
    if (!made.ok) {
      answer.delete();
      details.textContent = made.message;
      return null;
    }
    made.style = style.style;
    made.sizes = style.sizes;
    made.unit = measured.measure(style.style.roles.EventDetail, "0").height / 12;
    return { calendar: answer, picture: made, measured };
  }

  function setLevel(next) {
    const clamped = Math.max(0, Math.min(levelCount - 1, next));
    if (clamped === level) return;
    level = clamped;
    refresh();
    announce(picture.lines[0].title);
  }

  // The layout's own coordinates of a pointer position.
  function layoutPoint(event) {
    const box = view.firstElementChild.getBoundingClientRect();
    const scale = picture.page.width / box.width;
    return { x: (event.clientX - box.left) * scale, y: (event.clientY - box.top) * scale };
  }
  const inside = (box, { x, y }, dx = 0, dy = 0) =>
    x >= box.x - dx && x <= box.x + box.width + dx && y >= box.y - dy && y <= box.y + box.height + dy;
  const labelAt = (point) => picture.labels.find((label) => inside(label.box, point));

  // Left and right go through the shown events: the panel first, then along the line.
  function step(direction) {
    const order = [...picture.labels].sort((a, b) => {
      const ea = picture.events[a.event];
      const eb = picture.events[b.event];
      return ea.beforeYear !== eb.beforeYear ? (ea.beforeYear ? -1 : 1) : ea.second - eb.second;
    }).map((label) => label.event);
    if (order.length === 0) return;
    const at = order.indexOf(current);
    const next = at < 0 ? (direction > 0 ? 0 : order.length - 1)
      : (at + direction + order.length) % order.length;
    tell(order[next]);
  }

  view.addEventListener("keydown", (event) => {
    const moves = { PageDown: 1, "+": 1, PageUp: -1, "-": -1, "−": -1 };
    if (event.key in moves) setLevel(level + moves[event.key]);
    else if (event.key === "ArrowRight") step(1);
    else if (event.key === "ArrowLeft") step(-1);
    else return;
    event.preventDefault();
  });
  view.addEventListener("wheel", (event) => {
    if (event.deltaY === 0) return;
    event.preventDefault();
    setLevel(level + (event.deltaY < 0 ? 1 : -1));
  }, { passive: false });
  view.addEventListener("pointermove", (event) => {
    if (event.pointerType !== "mouse" || !picture) return;
    const label = labelAt(layoutPoint(event));
    if (label) tell(label.event);
  });
  view.addEventListener("click", (event) => {
    if (!picture) return;
    const point = layoutPoint(event);
    const label = labelAt(point);
    if (label) {
      tell(label.event);
      return;
    }
    const line = picture.lines[0];
    if (line.magnified && inside(line.magnified, point, 4, 8) && level < levelCount - 1) {
      setLevel(level + 1);
      return;
    }
    if (inside(line.bar, point, 0, line.bar.height)) {
      const answer = calendar.instantAt(point.x);
      if (answer.ok) details.textContent = `Hier: ${answer.when}, ${answer.age}`;
    }
  });

  // Two fingers apart go one level finer, together one coarser: one level a gesture, however far
  // the fingers travel.
  const touches = new Map();
  let pinchStart = 0;
  const spread = () => {
    const [a, b] = [...touches.values()];
    return Math.hypot(a.x - b.x, a.y - b.y);
  };
  view.addEventListener("pointerdown", (event) => {
    touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (touches.size === 2) pinchStart = spread();
  });
  view.addEventListener("pointermove", (event) => {
    if (!touches.has(event.pointerId)) return;
    touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (touches.size !== 2 || pinchStart === 0) return;
    const ratio = spread() / pinchStart;
    if (ratio > 1.4 || ratio < 0.7) {
      setLevel(level + (ratio > 1 ? 1 : -1));
      pinchStart = 0;  // until the fingers are lifted
    }
  });
  for (const type of ["pointerup", "pointercancel", "pointerleave"]) {
    view.addEventListener(type, (event) => {
      touches.delete(event.pointerId);
      if (touches.size < 2) pinchStart = 0;
    });
  }

  // The tabs of the four levels: a click, or the arrow keys between them, as tabs go.
  for (let index = 0; index < levelCount; ++index) {
    const tab = element("button", { type: "button", id: `level-${index}` });
    tab.setAttribute("role", "tab");
    tab.setAttribute("aria-controls", view.id);
    tab.addEventListener("click", () => setLevel(index));
    tab.addEventListener("keydown", (event) => {
      const moves = { ArrowRight: 1, ArrowLeft: -1 };
      if (!(event.key in moves)) return;
      event.preventDefault();
      setLevel(level + moves[event.key]);
      tabs.children[level].focus();
    });
    tabs.append(tab);
  }

  // Printing: the whole poster, all four levels on A3 landscape, drawn for the print only.
  function preparePoster() {
    const made = lay({ paper: "A3" });
    if (!made) return false;
    made.calendar.delete();
    const drawn = drawCalendar(made.picture, { ascent: made.measured.ascent });
    drawn.removeAttribute("width");
    drawn.removeAttribute("height");
    poster.replaceChildren(drawn);
    return true;
  }
  printButton.addEventListener("click", () => {
    if (preparePoster()) window.print();
  });
  window.addEventListener("beforeprint", () => {
    if (poster.childElementCount === 0) preparePoster();
  });
  window.addEventListener("afterprint", () => poster.replaceChildren());

  let resizeTimer = 0;
  new ResizeObserver(() => {
    // Only a new width needs a new layout: the height follows from it, and the observer also
    // reports the first sight of the view, already laid out.
    if (view.clientWidth === laidWidth) return;
    clearTimeout(resizeTimer);
    resizeTimer = setTimeout(refresh, 150);
  }).observe(view);

  return refresh;
}
