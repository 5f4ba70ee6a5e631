// The converter form: the six rows as the desktop window has them, one table and one handler.

// Top to bottom, in the core's order of rows: the unit as the row shows it and as its controls
// are named for a screen reader.
export const ageRows = [
  { unit: "Milliarden Jahren", named: "Milliarden Jahre" },
  { unit: "Millionen Jahren", named: "Millionen Jahre" },
  { unit: "Hunderttausend Jahren", named: "Hunderttausend Jahre" },
  { unit: "Tausend Jahren", named: "Tausend Jahre" },
  { unit: "Hundert Jahren", named: "Hundert Jahre" },
  { unit: "Jahren", named: "Jahre" },
];

const noResult = "--";

export function element(tag, properties = {}, ...children) {
  const node = Object.assign(document.createElement(tag), properties);
  node.append(...children);
  return node;
}

// Builds the rows into `container`. `convert(row, text)` answers {ok, text} or {ok: false,
// message}; `report(message)` shows a problem, `announce(text)` tells a screen reader.
export function buildRows(container, { convert, report, announce }) {
  const rows = ageRows.map((row, index) => {
    const input = element("input", {
      type: "text",
      inputMode: "decimal",
      autocomplete: "off",
      spellcheck: false,
      id: `age-${index}`,
    });
    input.setAttribute("aria-label", `Vor … ${row.unit}`);
    const button = element("button", { type: "button", disabled: true, textContent: ">>" });
    button.setAttribute("aria-label", `Umrechnen: ${row.named}`);
    const result = element("output", { textContent: noResult });
    result.setAttribute("aria-label", `Ergebnis: ${row.named}`);
    result.htmlFor.add(input.id);
    const copy = element("button", { type: "button", className: "copy", textContent: "Kopieren" });
    copy.setAttribute("aria-label", `Ergebnis kopieren: ${row.named}`);
    copy.hidden = true;

    const run = () => {
      if (button.disabled) return;
      const answer = convert(index, input.value);
      if (!answer.ok) {
        report(answer.message);  // the result keeps what it showed, the box what was typed
        return;
      }
      report("");
      result.textContent = answer.text;
      copy.hidden = false;
      announce(`${row.named}: ${answer.text}`);
    };
    const copyResult = () => copyText(result.textContent, announce);
    input.addEventListener("input", () => { button.disabled = input.value === ""; });
    input.addEventListener("keydown", (event) => {
      if (event.key === "Enter") { event.preventDefault(); run(); }
    });
    button.addEventListener("click", run);
    button.addEventListener("keydown", (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key === "c" && !copy.hidden) copyResult();
    });
    copy.addEventListener("click", copyResult);

    container.append(element("div", { className: "row" },
      element("span", { className: "before", textContent: "Vor" }), input,
      element("span", { className: "unit", textContent: row.unit }), button, result, copy));
    return { input, button, result, copy };
  });

  // A new span or region starts afresh: every box emptied, every result back to "--".
  return function clearRows() {
    for (const row of rows) {
      row.input.value = "";
      row.button.disabled = true;
      row.result.textContent = noResult;
      row.copy.hidden = true;
    }
    report("");
  };
}

// The clipboard where the browser grants it (a secure context: https or file), else a selection
// the user copies with the keyboard.
export async function copyText(text, announce) {
  try {
    await navigator.clipboard.writeText(text);
    announce(`Kopiert: ${text}`);
  } catch {
    const scratch = element("textarea", { value: text, readOnly: true, className: "visually-hidden" });
    document.body.append(scratch);
    scratch.select();
    const copied = document.execCommand("copy");
    scratch.remove();
    announce(copied ? `Kopiert: ${text}` : "Kopieren ist hier nicht erlaubt");
  }
}

