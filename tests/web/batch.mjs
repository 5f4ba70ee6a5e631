// The command line's batch format run by the page's WebAssembly module under node: batch lines on
// stdin, answers on stdout, under the locale items (JSON) of the file named first.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const [itemsPath, modulePath] = process.argv.slice(2);
const createAeonarium = createRequire(import.meta.url)(modulePath);
const core = await createAeonarium();
process.stdout.write(core.batch(JSON.parse(readFileSync(itemsPath, "utf8")), readFileSync(0, "utf8")));
