// Own events from a CSV file, chosen or dropped: read by the core's own reader, kept whole or not
// at all, so a list with problems never replaces the one in use.
import { element } from "./form.js";

// The bytes of a file, at most one past the core's limit (so that the core names a file too
// large without the page holding all of it), or the core's message why there are none.
async function fileBytes(core, file, isFolder) {
  if (isFolder) return { problem: core.fileProblem(file.name, true, "") };
  try {
    return { bytes: new Uint8Array(await file.slice(0, core.maxListBytes + 1).arrayBuffer()) };
  } catch (error) {
    // A folder dropped where the browser cannot tell (it has no bytes to read) ends here too.
    return { problem: core.fileProblem(file.name, file.size === 0 && file.type === "", error.name) };
  }
}

export function wireOwnList(core, parts, { year, changed }) {
  const { fileInput, dropZone, clearButton, status, problems } = parts;
  const list = new core.OwnList();
  let fileName = "";

  const showProblems = (lines) => {
    problems.replaceChildren(...lines.map((line) => element("p", { textContent: line })));
  };
  const showStatus = () => {
    const count = list.size();
    status.textContent = count === 0 ? "Keine eigenen Ereignisse geladen."
      : `${count} eigene${count === 1 ? "s Ereignis" : " Ereignisse"} aus „${fileName}“`;
    clearButton.hidden = count === 0;
  };

  async function open(file, isFolder = false) {
    const { bytes, problem } = await fileBytes(core, file, isFolder);
    if (problem) {
      showProblems([problem, "Nichts übernommen."]);
      return;
    }
    const answer = list.read(bytes, file.name, year());
    if (!answer.ok) {
      showProblems([answer.message, "Nichts übernommen."]);
      return;
    }
    if (answer.problemCount > 0) {
      const lines = [...answer.problems];
      if (answer.more) lines.push(`${answer.more} Probleme`);
      lines.push(`Nichts übernommen: die Ereignisliste hat ${answer.problemCount} ` +
                 `${answer.problemCount === 1 ? "Problem" : "Probleme"}.`);
      showProblems(lines);
      return;
    }
    fileName = file.name;
    showProblems([]);
    showStatus();
    if (answer.notice) status.textContent += ` (${answer.notice})`;
    changed();
  }

  fileInput.addEventListener("change", () => {
    const [file] = fileInput.files;
    if (file) open(file);
    fileInput.value = "";  // the same file chosen again is read again
  });
  dropZone.addEventListener("dragover", (event) => {
    event.preventDefault();
    dropZone.classList.add("dragging");
  });
  dropZone.addEventListener("dragleave", () => dropZone.classList.remove("dragging"));
  dropZone.addEventListener("drop", (event) => {
    event.preventDefault();
    dropZone.classList.remove("dragging");
    const [item] = event.dataTransfer.items ?? [];
    const entry = item?.webkitGetAsEntry?.();
    const [file] = event.dataTransfer.files;
    if (file) open(file, entry?.isDirectory ?? false);
  });
  // A file dropped beside the zone must not replace the page (and everything typed in it).
  for (const type of ["dragover", "drop"]) {
    window.addEventListener(type, (event) => event.preventDefault());
  }
  clearButton.addEventListener("click", () => {
    list.clear();
    showProblems([]);
    showStatus();
    changed();
  });
  showStatus();
  return list;
}
