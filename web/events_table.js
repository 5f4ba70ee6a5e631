// The events table: built-in and own events in time order, as the core dates them.
import { element } from "./form.js";

export function showEvents(table, caption, events) {
  const body = table.tBodies[0];
  body.replaceChildren(...events.map((event) => {
    const name = element("th", { scope: "row", textContent: event.name });
    if (event.own) {
      name.append(element("span", { className: "own-mark", title: "eigenes Ereignis",
                                    textContent: " *" }));
      name.append(element("span", { className: "visually-hidden", textContent: " (eigenes Ereignis)" }));
    }
    return element("tr", { className: event.own ? "own" : "" }, name,
      element("td", { textContent: event.age }),
      element("td", { textContent: event.shownWhen }),
      element("td", { className: "source", textContent: event.source }));
  }));
  table.querySelector("caption").textContent = caption;
}
