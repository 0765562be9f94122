'use strict';
// Compares the program's value checker with css-tree's lexer (on the very
// mdn-data release the catalogue is built from) over the declarations of a
// corpus of real style sheets and a table of hand cases. Usage:
//   node agree.js JUDGE GRAMMAR CORPUS_NODE_MODULES [--write]
// Fails when agreement falls under 99.5% or when the disagreements differ
// from disagreements.txt (--write rewrites its lists, keeping the reasons).

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const catalogue = path.join(__dirname, '..', 'catalogue', 'node_modules');
const csstree = require(path.join(catalogue, 'css-tree'));
const mdnProperties = require(path.join(catalogue, 'mdn-data', 'css', 'properties.json'));
const mdnSyntaxes = require(path.join(catalogue, 'mdn-data', 'css', 'syntaxes.json'));

const [judgePath, grammarPath, corpusModules] = process.argv.slice(2, 5);
const writing = process.argv.includes('--write');
const GOAL = 0.995;
const LIST = path.join(__dirname, 'disagreements.txt');

// The style sheets of the corpus, pinned in corpus/package.json.
const SHEETS = [
  'bootstrap/dist/css/bootstrap.css',
  'bootstrap3/dist/css/bootstrap.css',
  'bulma/css/bulma.css',
  'foundation-sites/dist/css/foundation.css',
  'materialize-css/dist/css/materialize.css',
  'semantic-ui-css/semantic.css',
  'tachyons/css/tachyons.css',
  'purecss/build/pure.css',
  '@picocss/pico/css/pico.css',
  '@fortawesome/fontawesome-free/css/all.css',
  'animate.css/animate.css',
  'normalize.css/normalize.css',
];

function forkedLexer() {
  const properties = {};
  const types = {};
  for (const [k, v] of Object.entries(mdnProperties)) if (v.syntax) properties[k] = v.syntax;
  for (const [k, v] of Object.entries(mdnSyntaxes)) types[k] = v.syntax;
  return csstree.fork({ properties, types }).lexer;
}

const lexer = forkedLexer();
const catalogueProperties = new Set(
  fs.readFileSync(grammarPath, 'utf8').split('\n')
    .filter((l) => l && !l.startsWith('#') && !l.startsWith('<'))
    .map((l) => l.slice(0, l.indexOf(' = '))));

const oneLine = (s) => s.replace(/[\t\n\r\f]+/g, ' ').trim();

// Declarations of style rules (descriptors of @font-face and the like are not properties).
function declarations(text) {
  const out = [];
  const ast = csstree.parse(text, { parseValue: false, parseCustomProperty: false });
  csstree.walk(ast, {
    visit: 'Declaration',
    enter(node) {
      if (!this.rule) return;
      const property = node.property.toLowerCase();
      if (property.startsWith('--')) return;
      out.push({ property, value: oneLine(node.value.value) });
    },
  });
  return out;
}

function theirs(property, value) {
  try {
    const r = lexer.matchProperty(property, csstree.parse(value, { context: 'value' }));
    return r.error ? 'invalid' : 'valid';
  } catch (e) {
    return 'invalid';
  }
}

// Hand cases: one or more per grammar feature, judged like the corpus.
const HAND = [
  ['display', 'flex'], ['display', 'flexx'], ['display', 'inline flex'], ['display', 'flex flex'],
  ['border', '1px solid red'], ['border', 'red solid 1px'], ['border', '1px 2px solid'],
  ['border-image-slice', '10 fill'], ['border-image-slice', 'fill'],
  ['margin', '1px 2px 3px 4px'], ['margin', '1px 2px 3px 4px 5px'], ['margin', '10pxx'],
  ['font-family', 'Arial, serif'], ['font-family', 'Arial,'], ['margin', '1px, 2px'],
  ['box-shadow', 'inset 1px 2px 3px 4px rgba(0,0,0,.5), 0 0 2px blue'], ['box-shadow', '1px'],
  ['grid-template-columns', '[a] 1fr [b] repeat(3, 200px)'], ['padding', '-1px'], ['z-index', '1.5'],
  ['width', '10'], ['width', '10deg'], ['transform', 'rotate(45deg)'], ['transform', 'rotate(45px)'],
  ['color', '#abcd'], ['color', '#abcde'], ['color', 'rgb(1 2 3 / 50%)'], ['color', 'rgb(1, 2)'],
  ['color', 'hsl(120deg 100% 50%)'], ['color', 'oklch(70% 0.1 200 / .5)'], ['color', 'color-mix(in srgb, red 40%, blue)'],
  ['width', 'calc(100% - 10px)'], ['width', 'min(10px, 5vw)'], ['width', 'clamp(1rem, 2.5vw, 2rem)'],
  ['margin', 'inherit'], ['margin', 'inherit 1px'], ['display', '-webkit-box'],
  ['background-image', 'url(a.png)'], ['content', '"a"'], ['animation-name', 'slide-in'],
];

function main() {
  const cases = [];
  for (const sheet of SHEETS) {
    const text = fs.readFileSync(path.join(corpusModules, sheet), 'utf8');
    for (const d of declarations(text)) cases.push({ ...d, source: sheet });
  }
  for (const [property, value] of HAND) cases.push({ property, value, source: 'hand' });

  // Judged: a catalogue property, a value without var(), env() or attr().
  const judged = cases.filter((c) => catalogueProperties.has(c.property) && !/\b(var|env|attr)\(/i.test(c.value));
  const unique = [...new Map(judged.map((c) => [`${c.property}\t${c.value}`, c])).values()];

  const input = unique.map((c) => `${c.property}\t${c.value}`).join('\n') + '\n';
  const output = execFileSync(judgePath, [grammarPath], { input, maxBuffer: 1 << 28 }).toString('utf8').split('\n');
  const verdict = new Map();
  unique.forEach((c, i) => {
    const [ours, reason] = output[i].split('\t');
    verdict.set(`${c.property}\t${c.value}`, { ours, reason, theirs: theirs(c.property, c.value) });
  });

  let agreeing = 0;
  let counted = 0;
  let bothInvalid = 0;
  const disagreements = new Map();
  for (const c of judged) {
    const v = verdict.get(`${c.property}\t${c.value}`);
    if (v.ours === 'not-judged') continue;
    counted++;
    if (v.ours === 'invalid' && v.theirs === 'invalid') bothInvalid++;
    if (v.ours === v.theirs) agreeing++;
    else disagreements.set(`${c.property}: ${c.value}`, v);
  }
  const share = agreeing / counted;
  console.log(`${cases.length} declarations, ${counted} judged by both, ${unique.length} distinct`);
  console.log(`agreement: ${agreeing} of ${counted} = ${(100 * share).toFixed(2)}% (goal ${100 * GOAL}%)`);
  console.log(`${bothInvalid} judged invalid by both; ${disagreements.size} distinct disagreements`);

  const listed = readList();
  const problems = [];
  for (const [key, v] of disagreements) {
    const kind = v.ours === 'valid' ? 'ours-valid' : 'ours-invalid';
    const entry = listed.get(key);
    if (!entry) problems.push(`not in disagreements.txt: ${kind}\t${key}\t(${v.reason || ''})`);
    else if (entry.kind !== kind) problems.push(`changed side: ${kind}\t${key}`);
  }
  for (const [key] of listed) if (!disagreements.has(key)) problems.push(`listed but agreeing now: ${key}`);
  if (writing) writeList(disagreements, listed);
  else for (const p of problems.slice(0, 60)) console.log(p);
  if (problems.length > 60 && !writing) console.log(`... and ${problems.length - 60} more`);
  const ok = share >= GOAL && (writing || problems.length === 0);
  console.log(ok ? 'ok' : 'FAIL');
  process.exit(ok ? 0 : 1);
}

// disagreements.txt: "## reason" lines head groups of
// "ours-valid|ours-invalid<TAB>property: value" lines.
function readList() {
  const map = new Map();
  if (!fs.existsSync(LIST)) return map;
  let reason = null;
  for (const line of fs.readFileSync(LIST, 'utf8').split('\n')) {
    if (line.startsWith('## ')) reason = line.slice(3);
    else if (/^ours-(valid|invalid)\t/.test(line)) {
      const [kind, key] = line.split('\t');
      if (!reason) throw new Error(`disagreements.txt: no reason above ${key}`);
      map.set(key, { kind, reason });
    }
  }
  return map;
}

function writeList(disagreements, listed) {
  const groups = new Map();
  for (const [key, v] of disagreements) {
    const kind = v.ours === 'valid' ? 'ours-valid' : 'ours-invalid';
    const reason = (listed.get(key) || {}).reason || 'UNEXPLAINED';
    if (!groups.has(reason)) groups.set(reason, []);
    groups.get(reason).push(`${kind}\t${key}`);
  }
  const head = fs.existsSync(LIST) ? fs.readFileSync(LIST, 'utf8').split('\n').filter((l) => l.startsWith('# ')) : [];
  const out = [...head, ''];
  for (const [reason, lines] of groups) out.push(`## ${reason}`, ...lines.sort(), '');
  fs.writeFileSync(LIST, out.join('\n'));
}

main();
