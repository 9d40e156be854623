// Typesets every formula of the content with MathJax into content/formulas/.
//
// A formula is TeX between dollars where it stands in a lesson text or a
// window definition: $a_n = a_1 q^{n-1}$ inline, $$…$$ in display style. Its
// SVG is named after a hash of its source, so an edited source has no
// rendering until this is run again, and carries the formula's linear
// Unicode form in its <desc>.
//
//   node render.cjs CONTENT            render, and remove renderings no source uses
//   node render.cjs CONTENT --check    fail unless the renderings are exactly
//                                      what the sources give now
//   node render.cjs CONTENT --preview FILE…   each formula of these files and
//                                      its linear form, nothing written
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const {mathjax} = require('mathjax-full/js/mathjax.js');
const {TeX} = require('mathjax-full/js/input/tex.js');
const {SVG} = require('mathjax-full/js/output/svg.js');
const {liteAdaptor} = require('mathjax-full/js/adaptors/liteAdaptor.js');
const {RegisterHTMLHandler} = require('mathjax-full/js/handlers/html.js');
const {STATE} = require('mathjax-full/js/core/MathItem.js');
require('mathjax-full/js/input/tex/base/BaseConfiguration.js');
require('mathjax-full/js/input/tex/ams/AmsConfiguration.js');
const {linearForm} = require('./linear.cjs');
const {formulasIn, formulasInFile} = require('./sources.cjs');

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const document = mathjax.document('', {
  InputJax: new TeX({packages: ['base', 'ams'], formatError: (jax, error) => { throw error; }}),
  OutputJax: new SVG({fontCache: 'none'}),
});

// The file a formula's rendering has: its delimited source, hashed.
function fileName(source) {
  return crypto.createHash('sha1').update(source, 'utf8').digest('hex').slice(0, 16) + '.svg';
}

const escapeXml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

function render(tex, display) {
  const options = {display: false};
  const source = display ? `\\displaystyle{${tex}}` : tex;
  const linear = linearForm(document.convert(source, {...options, end: STATE.CONVERT}));
  const svg = adaptor.firstChild(document.convert(source, options));
  const viewBox = adaptor.getAttribute(svg, 'viewBox');
  // MathJax's own bookkeeping attributes mean nothing to a renderer.
  const body = adaptor.innerHTML(svg).replace(/ data-[a-z-]+="[^"]*"/g, '');
  // The view box is in thousandths of an em, with the baseline at y = 0:
  // that is all the program needs to size and place the formula.
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${viewBox}">` +
    `<desc>${escapeXml(linear)}</desc>${body}</svg>\n`;
}

function preview(files) {
  let failures = 0;
  for (const formula of files.flatMap(formulasInFile)) {
    try {
      const desc = /<desc>(.*)<\/desc>/.exec(render(formula.tex, formula.display))[1];
      const linear = desc.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');
      console.log(`${formula.file}:${formula.line}: ${formula.source}  →  ${linear}`);
    } catch (error) {
      console.error(`${formula.file}:${formula.line}: ${formula.source}: ${error.message}`);
      ++failures;
    }
  }
  process.exit(failures ? 1 : 0);
}

function main() {
  const [contentDir, mode, ...files] = process.argv.slice(2);
  if (mode === '--preview') return preview(files);
  const outDir = path.join(contentDir, 'formulas');
  const wanted = new Map();
  let failures = 0;
  for (const formula of formulasIn(contentDir)) {
    const name = fileName(formula.source);
    if (wanted.has(name)) continue;
    try {
      wanted.set(name, render(formula.tex, formula.display));
    } catch (error) {
      console.error(`${formula.file}:${formula.line}: ${formula.source}: ${error.message}`);
      ++failures;
    }
  }
  if (failures) {
    console.error(`render-formulas: ${failures} formula(s) do not typeset`);
    process.exit(1);
  }
  const present = fs.existsSync(outDir) ? fs.readdirSync(outDir).filter((f) => f.endsWith('.svg')) : [];
  if (mode === '--check') {
    const stale = [];
    for (const [name, svg] of wanted) {
      const file = path.join(outDir, name);
      if (!fs.existsSync(file)) stale.push(`${file}: missing`);
      else if (fs.readFileSync(file, 'utf8') !== svg) stale.push(`${file}: not the rendering of its source`);
    }
    for (const name of present)
      if (!wanted.has(name)) stale.push(`${path.join(outDir, name)}: no source uses it`);
    for (const line of stale) console.error(line);
    if (stale.length) {
      console.error('render-formulas: renderings out of date: run scripts/render-formulas.sh');
      process.exit(1);
    }
    console.log(`render-formulas: ${wanted.size} formulas, every rendering current`);
    return;
  }
  fs.mkdirSync(outDir, {recursive: true});
  for (const name of present)
    if (!wanted.has(name)) fs.unlinkSync(path.join(outDir, name));
  for (const [name, svg] of wanted) fs.writeFileSync(path.join(outDir, name), svg);
  console.log(`render-formulas: ${wanted.size} formulas in ${outDir}`);
}

main();
