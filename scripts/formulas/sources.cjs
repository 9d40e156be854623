// Finds the formulas of the content: TeX between $…$ (or $$…$$, display
// style) in lesson texts and in the texts of window definitions. A formula
// stays on one line; a dollar left open is an error naming its line.
const fs = require('fs');
const path = require('path');

function formulasInLine(text, file, line, found) {
  const pattern = /\$\$([^$]+)\$\$|\$([^$]+)\$/g;
  let rest = text;
  for (const match of text.matchAll(pattern)) {
    const display = match[1] !== undefined;
    found.push({file, line, display, tex: display ? match[1] : match[2], source: match[0]});
    rest = rest.replace(match[0], '');
  }
  if (rest.includes('$')) throw new Error(`${file}:${line}: a dollar sign opens no formula or is left open`);
}

// Every string of a window definition, with the line it stands on.
function definitionStrings(file) {
  const raw = fs.readFileSync(file, 'utf8');
  const lines = raw.split('\n');
  const strings = [];
  const walk = (value) => {
    if (typeof value === 'string') {
      const encoded = JSON.stringify(value).slice(1, -1);
      const index = lines.findIndex((text) => text.includes(encoded));
      strings.push({text: value, line: index + 1});
    } else if (value && typeof value === 'object') {
      Object.values(value).forEach(walk);
    }
  };
  walk(JSON.parse(raw));
  return strings;
}

function contentFiles(contentDir) {
  const files = [];
  const visit = (dir) => {
    for (const entry of fs.readdirSync(dir, {withFileTypes: true}).sort((a, b) => a.name.localeCompare(b.name))) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) visit(full);
      else if (/\.(txt|json)$/.test(entry.name)) files.push(full);
    }
  };
  visit(contentDir);
  return files;
}

function formulasInFile(file) {
  const found = [];
  if (file.endsWith('.json')) {
    for (const {text, line} of definitionStrings(file)) formulasInLine(text, file, line, found);
  } else {
    fs.readFileSync(file, 'utf8').split('\n').forEach((text, i) => formulasInLine(text, file, i + 1, found));
  }
  return found;
}

function formulasIn(contentDir) {
  return contentFiles(contentDir).flatMap(formulasInFile);
}

module.exports = {formulasIn, formulasInFile};
