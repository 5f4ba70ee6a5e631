// Puts the page together into one file: the markup with its style, the WebAssembly module (already
// inlined by emscripten) and the page's modules in the order of their imports, each inline, since a
// page opened from file:// may load nothing beside itself.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [sourceDir, modulePath, outputPath] = process.argv.slice(2);
const read = (name) => readFileSync(join(sourceDir, name), "utf8");

// An inline script ends at the first "</script" whatever quotes it stands in.
const inline = (code) => code.replaceAll("</script", "<\\/script");

// The modules, each after those it imports. The page's modules import by name from "./x.js" and
// export declarations only, so in one script they become plain declarations.
const importLine = /^import\s*\{([^}]*)\}\s*from\s*"\.\/([\w.]+)";\s*$/gm;
function bundle(entry) {
  const order = [];
  const visit = (name, trail) => {
    if (order.includes(name)) return;
    if (trail.includes(name)) throw new Error(`import cycle: ${[...trail, name].join(" -> ")}`);
    for (const [, , dependency] of read(name).matchAll(importLine)) {
      visit(dependency, [...trail, name]);
    }
    order.push(name);
  };
  visit(entry, []);
  return order
    .map((name) => `// ${name}\n` + read(name).replace(importLine, "").replace(/^export /gm, ""))
    .join("\n");
}

const page = read("page.html")
  .replace("<!--STYLE-->", () => `<style>\n${read("page.css")}</style>`)
  .replace("<!--CORE-->", () => `<script>\n${inline(readFileSync(modulePath, "utf8"))}</script>`)
  .replace("<!--PAGE-->", () => `<script type="module">\n${inline(bundle("main.js"))}</script>`);
for (const marker of ["<!--STYLE-->", "<!--CORE-->", "<!--PAGE-->"]) {
  if (page.includes(marker)) throw new Error(`${marker} left in the page`);
}
writeFileSync(outputPath, page);
