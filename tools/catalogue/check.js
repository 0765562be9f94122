'use strict';
// Checks data/css_style.txt against the web platform's data. Each check is
// one group; the last line reads "N passed, M failed".

const fs = require('fs');
const iconv = require('iconv-lite');
const csstree = require('css-tree');
const L = require('./lib');
const G = require('./grammar');

let passed = 0;
let failed = 0;

function check(title, fn) {
  let problems;
  try {
    problems = fn() || [];
  } catch (e) {
    problems = [`threw: ${e.stack || e}`];
  }
  if (problems.length === 0) {
    passed++;
    console.log(`ok    ${title}`);
  } else {
    failed++;
    console.log(`FAIL  ${title}`);
    for (const p of problems.slice(0, 25)) console.log(`      ${p}`);
    if (problems.length > 25) console.log(`      ... and ${problems.length - 25} more`);
  }
}

// css-tree's lexer, moved onto the very mdn-data release the generator reads.
function forkedLexer() {
  const properties = {};
  const types = {};
  for (const [k, v] of Object.entries(L.mdnProperties)) if (v.syntax) properties[k] = v.syntax;
  for (const [k, v] of Object.entries(L.mdnSyntaxes)) types[k] = v.syntax;
  return csstree.fork({ properties, types }).lexer;
}

function matches(lexer, property, value) {
  const ast = csstree.parse(value, { context: 'value' });
  const r = lexer.matchProperty(property, ast);
  return !r.error;
}

// Reads the file by the program's reader rules: fields end at a comma or a
// line end, a field opened by a double quote runs to the next double quote.
function readFields(text) {
  const fields = [];
  let i = 0;
  while (i < text.length) {
    let value;
    if (text[i] === '"') {
      const end = text.indexOf('"', i + 1);
      if (end < 0) throw new Error(`unclosed quote at ${i}`);
      value = text.slice(i + 1, end);
      i = end + 1;
      while (i < text.length && !/[,\r\n]/.test(text[i])) i++;
    } else {
      const m = /[,\r\n]/.exec(text.slice(i));
      const end = m ? i + m.index : text.length;
      value = text.slice(i, end);
      i = end;
    }
    fields.push(value);
    if (text.startsWith('\r\n', i)) i += 2;
    else if (i < text.length) i += 1;
  }
  return fields;
}

const bytes = fs.readFileSync(L.OUTPUT);
const text = iconv.decode(bytes, L.ENCODING);
let records = [];

check('file layout: four quoted fields a line, CR LF after every record, windows-1250', () => {
  const problems = [];
  if (!text.endsWith('\r\n')) problems.push('no CR LF after the last record');
  if (/\r(?!\n)|(^|[^\r])\n/.test(text)) problems.push('a line end other than CR LF');
  if (!iconv.encode(text, L.ENCODING).equals(bytes)) problems.push('bytes are not windows-1250 text');
  const lines = text.split('\r\n').slice(0, -1);
  lines.forEach((line, i) => {
    if (!/^"[^"]*","[^"]*","[^"]*","[^"]*"$/.test(line)) problems.push(`line ${i + 1}: ${line.slice(0, 60)}`);
  });
  const fields = readFields(text);
  if (fields.length !== lines.length * 4) problems.push(`reader sees ${fields.length} fields for ${lines.length} lines`);
  for (let k = 0; k + 3 < fields.length; k += 4) {
    records.push({ name: fields[k], level: fields[k + 1], values: fields[k + 2], description: fields[k + 3] });
  }
  if (records.length < 400) problems.push(`only ${records.length} records`);
  return problems;
});

const prop = (r) => r.name.slice(0, -1);
const byName = new Map(records.map((r) => [prop(r), r]));

check('names: property followed by one colon, alphabetical, no duplicates', () => {
  const problems = [];
  records.forEach((r, i) => {
    if (!/^-?[a-z][a-z0-9-]*:$/.test(r.name)) problems.push(`bad name ${r.name}`);
    if (i > 0 && !(prop(records[i - 1]) < prop(r))) problems.push(`${r.name} after ${records[i - 1].name}`);
  });
  return problems;
});

check('names: exactly the standard mdn-data properties plus the overrides', () => {
  const overrides = L.loadOverrides();
  const problems = [];
  for (const r of records) {
    const n = prop(r);
    const p = Object.prototype.hasOwnProperty.call(L.mdnProperties, n) ? L.mdnProperties[n] : null;
    if (!overrides.has(n) && !(p && p.status === 'standard')) problems.push(`${n} is not a standard property`);
  }
  for (const [n, p] of Object.entries(L.mdnProperties)) {
    if (p.status === 'standard' && !n.startsWith('--') && !byName.has(n)) problems.push(`${n} is missing`);
  }
  for (const n of overrides.keys()) if (!byName.has(n)) problems.push(`override ${n} is missing`);
  return problems;
});

check('overrides: each has a reason and names a property mdn-data knows', () => {
  const problems = [];
  for (const [n, o] of L.loadOverrides()) {
    if (!(n in L.mdnProperties)) problems.push(`${n} is unknown to mdn-data`);
    if (o.reason.length < 40) problems.push(`${n}: reason too short`);
  }
  return problems;
});

check('levels: only CSS1, CSS2, CSS3, matching CSS1 and the CSS 2.1 extract', () => {
  const problems = [];
  const css2 = new Set(L.CSS2);
  for (const r of records) {
    const n = prop(r);
    if (!['CSS1', 'CSS2', 'CSS3'].includes(r.level)) problems.push(`${n}: level ${r.level}`);
    else if (r.level === 'CSS3' && css2.has(n)) problems.push(`${n} is CSS 2.1 but marked CSS3`);
    else if (r.level !== 'CSS3' && !css2.has(n)) problems.push(`${n} is not in CSS 2.1 but marked ${r.level}`);
  }
  for (const n of L.CSS1) if (!css2.has(n)) problems.push(`CSS1 list holds ${n}, absent from CSS 2.1`);
  const count = records.filter((r) => r.level === 'CSS1').length;
  if (count !== 53) problems.push(`${count} CSS1 properties, the Recommendation has 53`);
  // Known facts, independent of the sources above.
  const known = {
    color: 'CSS1', font: 'CSS1', 'list-style-type': 'CSS1', 'border-top-width': 'CSS1',
    'border-top-color': 'CSS2', 'z-index': 'CSS2', position: 'CSS2', 'page-break-before': 'CSS2',
    outline: 'CSS2', 'min-width': 'CSS2', clip: 'CSS2', 'font-stretch': 'CSS3',
    opacity: 'CSS3', 'border-radius': 'CSS3', 'box-sizing': 'CSS3', 'grid-template-columns': 'CSS3',
  };
  for (const [n, level] of Object.entries(known)) {
    const r = byName.get(n);
    if (!r || r.level !== level) problems.push(`${n}: expected ${level}, got ${r && r.level}`);
  }
  return problems;
});

const lexer = forkedLexer();

check('values: text, color, url, or a keyword list each ending in ";"', () =>
  records.filter((r) => !/^(text|color|url|([A-Za-z][A-Za-z0-9-]*;)+)$/.test(r.values))
    .map((r) => `${prop(r)}: ${r.values}`));

check('values: every keyword is a complete valid value (css-tree lexer on mdn-data)', () => {
  const problems = [];
  for (const r of records) {
    if (['text', 'color', 'url'].includes(r.values)) continue;
    const kws = r.values.split(';').slice(0, -1);
    if (new Set(kws).size !== kws.length) problems.push(`${prop(r)}: repeated keyword`);
    for (const k of kws) if (!matches(lexer, prop(r), k)) problems.push(`${prop(r)}: ${k}`);
  }
  return problems;
});

check('values: every "color" property takes a #RRGGBB and a named colour', () =>
  records.filter((r) => r.values === 'color')
    .filter((r) => !matches(lexer, prop(r), '#FF8000') || !matches(lexer, prop(r), 'navy'))
    .map(prop));

check("values: every \"url\" property takes url('...') with a file path", () =>
  records.filter((r) => r.values === 'url')
    .filter((r) => !matches(lexer, prop(r), "url('C:/obrazky/pozadi.gif')"))
    .map(prop));

check('values: known properties have their expected kind', () => {
  const problems = [];
  const table = [
    ['color', (v) => v === 'color'],
    ['border-color', (v) => v === 'color'], // <color>{1,4}: one colour is enough
    ['background-color', (v) => v === 'color'],
    ['background-image', (v) => v === 'url'],
    ['list-style-image', (v) => v === 'url'],
    ['margin', (v) => v === 'text'],
    ['border', (v) => v === 'text'],
    ['scrollbar-color', (v) => v === 'text'], // needs two colours
    ['border-style', (v) => v.startsWith('none;hidden;dotted;dashed;solid;')],
    ['list-style-type', (v) => v.startsWith('disc;') && v.includes(';decimal;') && v.endsWith(';none;')],
    ['display', (v) => ['block', 'inline', 'inline-block', 'flex', 'grid', 'none'].every((k) => v.split(';').includes(k))],
    ['text-decoration-line', (v) => v === 'none;underline;overline;line-through;blink;spelling-error;grammar-error;'],
    ['page-break-inside', (v) => v === 'auto;avoid;'],
    ['position', (v) => v === 'static;relative;absolute;sticky;fixed;'],
  ];
  for (const [n, ok] of table) {
    const r = byName.get(n);
    if (!r || !ok(r.values)) problems.push(`${n}: ${r && r.values}`);
  }
  return problems;
});

check('value kind rules on sample syntaxes', () => {
  const table = [
    ['<color>', 'color'],
    ['auto | <color>', 'color'],
    ['<color>{1,4}', 'color'],
    ['<color>{2}', 'text'],
    ['<color> <length>?', 'text'],
    ['<color> | <url>', 'text'],
    ['none | <image>', 'url'],
    ['<url>#', 'url'],
    ['auto | <length>', 'text'],
    ['a | b | a', 'a;b;'],
    ['a | [ b c ]', 'a;'],
    ['[ a | b ] [ c | d ]?', 'a;b;'],
    ['a || b', 'a;b;'],
    ['a && b', 'text'],
    ["<'border-top-style'>", 'none;hidden;dotted;dashed;solid;double;groove;ridge;inset;outset;'],
    ['rect( <length> )', 'text'],
  ];
  return table.map(([s, want]) => [s, want, L.valueKind(s)])
    .filter(([, want, got]) => want !== got)
    .map(([s, want, got]) => `${s}: expected ${want}, got ${got}`);
});

check('descriptions: non-empty Czech, no double quote, windows-1250-safe', () => {
  const problems = [];
  const czech = /[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]/;
  for (const r of records) {
    const d = r.description;
    if (d.trim().length < 20) problems.push(`${prop(r)}: too short`);
    else if (!czech.test(d)) problems.push(`${prop(r)}: no Czech letter`);
    else if (!/[.!)]$/.test(d)) problems.push(`${prop(r)}: does not end a sentence`);
  }
  const seen = new Map();
  for (const r of records) {
    if (seen.has(r.description)) problems.push(`${prop(r)} repeats the text of ${seen.get(r.description)}`);
    seen.set(r.description, prop(r));
  }
  return problems;
});

check('data/css_style.txt is exactly what the generator writes now', () => {
  const fresh = L.formatRecords(L.buildRecords());
  if (fresh.equals(bytes)) return [];
  const a = iconv.decode(fresh, L.ENCODING).split('\r\n');
  const b = text.split('\r\n');
  const i = a.findIndex((line, k) => line !== b[k]);
  return [`differs from line ${i + 1}: run node tools/catalogue/generate.js`, `want: ${a[i]}`, `have: ${b[i]}`];
});

check('data/css_grammar.txt is exactly what the generator writes now, every name defined', () => {
  const grammar = G.buildGrammar();
  const problems = [...grammar.undefinedNames].map((n) => `${n} is used but defined nowhere`);
  const fresh = G.formatGrammar(grammar);
  const have = fs.existsSync(G.GRAMMAR_OUTPUT) ? fs.readFileSync(G.GRAMMAR_OUTPUT) : Buffer.alloc(0);
  if (!fresh.equals(have)) {
    const a = fresh.toString('utf8').split('\n');
    const b = have.toString('utf8').split('\n');
    const i = a.findIndex((line, k) => line !== b[k]);
    problems.push(`differs from line ${i + 1}: run node tools/catalogue/generate.js`, `want: ${a[i]}`, `have: ${b[i]}`);
  }
  return problems;
});

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
