// Packs the clips, with the figures they name, into libraries, and joins the strings into the embedded table.
// usage: node pack.mjs RESOURCE_DIR STRING_TABLE_SOURCE
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const [resourceDir, stringTableSource] = process.argv.slice(2);
const read = (file) => fs.readFileSync(path.join(root, file), "utf8");
const figures = JSON.parse(read("node_modules/@iconify-json/game-icons/icons.json")).icons;

function fail(message) {
  console.error(`pack: ${message}`);
  process.exitCode = 1;
}

function filesBelow(folder, extension) {
  if (!fs.existsSync(path.join(root, folder))) return [];
  return fs
    .readdirSync(path.join(root, folder), { withFileTypes: true })
    .flatMap((entry) => {
      const file = `${folder}/${entry.name}`;
      return entry.isDirectory() ? filesBelow(file, extension) : file.endsWith(extension) ? [file] : [];
    })
    .sort();
}

/** The file without its comments; a tag left open is reported here, where the file's name is still known. */
function markupOf(file) {
  const markup = read(file).replace(/<!--[^]*?-->|<\?xml.*?\?>/g, "");
  const open = [];
  for (const [, closes, tag, empty] of markup.matchAll(/<(\/?)([\w.-]+)(?:"[^"]*"|[^">])*?(\/?)>/g)) {
    if (closes && open.pop() !== tag) fail(`${file}: </${tag}> closes nothing`);
    if (!closes && !empty) open.push(tag);
  }
  if (open.length > 0) fail(`${file}: <${open.at(-1)}> is never closed`);
  return markup.replace(/^\s+/gm, "");
}

function glyphsNamedIn(files) {
  const glyphs = new Map();
  for (const file of files) {
    for (const [, name] of read(file).matchAll(/glyph\w*="([a-z0-9-]+)"/g)) {
      const outlines = [...(figures[name]?.body.matchAll(/ d="([^"]*)"/g) ?? [])].map((match) => match[1]);
      if (outlines.length === 0) fail(`${file}: there is no figure "${name}"`);
      glyphs.set(name, `<glyph name="${name}" d="${outlines.join("M0 0")}"/>`);
    }
  }
  return [...glyphs.values()];
}

const packedFrom = new Map();

function packLibrary(name, folders, alsoGlyphsOf = []) {
  const files = folders.flatMap((folder) => filesBelow(folder, ".xml"));
  const markup = files.map(markupOf);
  files.forEach((file, i) => {
    for (const [, what] of markup[i].matchAll(/<((?:clip|define|style|color) name="[^"]*")/g)) {
      if (packedFrom.has(what)) fail(`${file}: ${what} is already in ${packedFrom.get(what)}`);
      packedFrom.set(what, file);
    }
  });
  const body = [...markup, ...glyphsNamedIn([...files, ...alsoGlyphsOf])].join("\n");
  fs.writeFileSync(path.join(resourceDir, `${name}.lib`), `<library>\n${body}\n</library>\n`);
}

function packStrings() {
  const entries = new Map();
  for (const file of filesBelow("assets/strings", ".txt")) {
    for (const line of read(file).split("\n")) {
      if (line.trim() === "" || line.startsWith("#")) continue;
      const key = line.split(" ", 1)[0];
      if (entries.has(key)) console.error(`pack: warning: ${file}: ${key} is given twice`);
      entries.set(key, line === key ? `${key} ` : line);
    }
  }
  const source = `#include "game/main/StringTable.h"

const char* const gorvane::STRING_TABLE = R"table(${[...entries.values()].join("\t")})table";
`;
  const unchanged = fs.existsSync(stringTableSource) && fs.readFileSync(stringTableSource, "utf8") === source;
  if (!unchanged) fs.writeFileSync(stringTableSource, source);
}

function copy(file, target) {
  fs.mkdirSync(path.dirname(path.join(resourceDir, target)), { recursive: true });
  fs.copyFileSync(path.join(root, file), path.join(resourceDir, target));
}

packLibrary("Main", ["assets/theme", "assets/clips"]);
packLibrary("Effect", ["assets/libraries/Effect"]);
packLibrary("Port", ["assets/libraries/Port"]);
packLibrary("Standin", ["tools/standin/art"], filesBelow("tools/standin/world", ".xml"));
packStrings();
copy("node_modules/@expo-google-fonts/cinzel/700Bold/Cinzel_700Bold.ttf", "fonts/Cinzel-Bold.ttf");
for (const file of filesBelow("assets/data", "")) copy(file, path.relative("assets", file));
