'use strict';
// Builds the records of data/css_style.txt from mdn-data, @webref/css and our
// own overrides and Czech descriptions. Shared by generate.js and check.js so
// the check compares the committed file with exactly what would be written.

const fs = require('fs');
const path = require('path');
const iconv = require('iconv-lite');
const { definitionSyntax } = require('css-tree');

const mdnProperties = require('mdn-data/css/properties.json');
const mdnSyntaxes = require('mdn-data/css/syntaxes.json');
const css2 = require('@webref/css/CSS.json');

const HERE = __dirname;
const OUTPUT = path.join(HERE, '..', '..', 'data', 'css_style.txt');
const ENCODING = 'windows-1250';

// The CSS level 1 Recommendation is closed: its property set never changes.
const CSS1 = [
  'font-family', 'font-style', 'font-variant', 'font-weight', 'font-size', 'font',
  'color', 'background-color', 'background-image', 'background-repeat',
  'background-attachment', 'background-position', 'background',
  'word-spacing', 'letter-spacing', 'text-decoration', 'vertical-align',
  'text-transform', 'text-align', 'text-indent', 'line-height',
  'margin-top', 'margin-right', 'margin-bottom', 'margin-left', 'margin',
  'padding-top', 'padding-right', 'padding-bottom', 'padding-left', 'padding',
  'border-top-width', 'border-right-width', 'border-bottom-width',
  'border-left-width', 'border-width', 'border-color', 'border-style',
  'border-top', 'border-right', 'border-bottom', 'border-left', 'border',
  'width', 'height', 'float', 'clear', 'display', 'white-space',
  'list-style-type', 'list-style-image', 'list-style-position', 'list-style',
];

// The CSS 2.1 extract lists every CSS 2.1 property (CSS1 ones included).
const CSS2 = Object.keys(css2.properties);

function loadOverrides() {
  const list = JSON.parse(fs.readFileSync(path.join(HERE, 'overrides.json'), 'utf8'));
  const byName = new Map();
  for (const o of list) {
    if (!o.name || !o.reason) throw new Error(`override without name or reason: ${JSON.stringify(o)}`);
    if (byName.has(o.name)) throw new Error(`override listed twice: ${o.name}`);
    byName.set(o.name, o);
  }
  return byName;
}

// Source format: "name: text" per line; "#" starts a comment line.
function loadDescriptions() {
  const text = fs.readFileSync(path.join(HERE, 'descriptions.cs.txt'), 'utf8');
  const map = new Map();
  text.split(/\r?\n/).forEach((line, i) => {
    if (line.trim() === '' || line.startsWith('#')) return;
    const m = /^(-?[a-z][a-z0-9-]*): (.+)$/.exec(line);
    if (!m) throw new Error(`descriptions.cs.txt:${i + 1}: not "name: text"`);
    if (map.has(m[1])) throw new Error(`descriptions.cs.txt:${i + 1}: ${m[1]} described twice`);
    map.set(m[1], m[2].trim());
  });
  return map;
}

// The property names of the catalogue with the syntax each one is classified by.
function propertySyntaxes(overrides = loadOverrides()) {
  const result = new Map();
  for (const [name, p] of Object.entries(mdnProperties)) {
    if (p.status === 'standard' && !name.startsWith('--')) result.set(name, p.syntax);
  }
  for (const [name, o] of overrides) {
    const syntax = o.syntax || (mdnProperties[name] && mdnProperties[name].syntax);
    if (!syntax) throw new Error(`override ${name} has no syntax`);
    result.set(name, syntax);
  }
  return result;
}

function levelOf(name) {
  if (CSS1.includes(name)) return 'CSS1';
  if (CSS2.includes(name)) return 'CSS2';
  return 'CSS3';
}

// ---- value kind -----------------------------------------------------------
//
// A syntax is reduced to the list of values that are complete on their own
// and consist of one component: {keyword: name}, {color: true}, {url: true} or
// {other: true}. Anything that needs two or more components adds {other}.
// Repetition ({1,4}, #, +) keeps the kind of one value: a single colour is a
// valid border-color.

const ATOMIC = {
  color: { color: true },
  url: { url: true },
  image: { url: true },
};

function singles(node, ctx) {
  switch (node.type) {
    case 'Keyword':
      return [{ keyword: node.name }];
    case 'Type': {
      if (ATOMIC[node.name]) return [ATOMIC[node.name]];
      const def = mdnSyntaxes[node.name];
      if (!def || node.opts) return [{ other: true }];
      return resolve(`<${node.name}>`, def.syntax, ctx);
    }
    case 'Property': {
      const p = mdnProperties[node.name];
      if (!p || !p.syntax) return [{ other: true }];
      return resolve(`<'${node.name}'>`, p.syntax, ctx);
    }
    case 'Multiplier':
      if (node.min > 1) return [{ other: true }];
      return singles(node.term, ctx);
    case 'Group':
      return groupSingles(node, ctx);
    default: // Function, Token, String, Comma, Range, Boolean ...
      return [{ other: true }];
  }
}

function resolve(key, syntax, ctx) {
  if (ctx.has(key)) return [{ other: true }]; // recursive definition
  ctx.add(key);
  try {
    return singles(definitionSyntax.parse(syntax), ctx);
  } finally {
    ctx.delete(key);
  }
}

const optional = (t) => t.type === 'Multiplier' && t.min === 0;

function groupSingles(g, ctx) {
  if (g.terms.length === 1) return singles(g.terms[0], ctx);
  // Each alternative, or each member of a || group, is a value on its own.
  if (g.combinator === '|' || g.combinator === '||') {
    return g.terms.flatMap((t) => singles(t, ctx));
  }
  // ' ' and '&&': a single component is complete only where every other
  // member may be left out; the combinations are always more than one.
  const required = g.terms.filter((t) => !optional(t));
  const out = [];
  if (required.length === 1) out.push(...singles(required[0], ctx));
  if (required.length === 0) g.terms.forEach((t) => out.push(...singles(t, ctx)));
  out.push({ other: true });
  return out;
}

// True when every leaf of the syntax is a keyword (the juxtaposed or
// repeated forms then still offer only keywords).
function keywordsOnly(node, ctx) {
  switch (node.type) {
    case 'Keyword':
      return true;
    case 'Type': {
      const def = mdnSyntaxes[node.name];
      if (ATOMIC[node.name] || !def || node.opts) return false;
      return resolveBool(`<${node.name}>`, def.syntax, ctx);
    }
    case 'Property': {
      const p = mdnProperties[node.name];
      return !!(p && p.syntax) && resolveBool(`<'${node.name}'>`, p.syntax, ctx);
    }
    case 'Multiplier':
      return keywordsOnly(node.term, ctx);
    case 'Group':
      return node.terms.every((t) => keywordsOnly(t, ctx));
    default:
      return false;
  }
}

function resolveBool(key, syntax, ctx) {
  if (ctx.has(key)) return false;
  ctx.add(key);
  try {
    return keywordsOnly(definitionSyntax.parse(syntax), ctx);
  } finally {
    ctx.delete(key);
  }
}

// Returns "color", "url", "text" or the keyword list "a;b;c;".
function valueKind(syntax) {
  const ast = definitionSyntax.parse(syntax);
  const vals = singles(ast, new Set());
  const keywords = [...new Set(vals.filter((v) => v.keyword).map((v) => v.keyword))];
  if (keywordsOnly(ast, new Set())) {
    return keywords.length ? keywords.map((k) => k + ';').join('') : 'text';
  }
  if (vals.some((v) => v.other)) return 'text';
  const hasColor = vals.some((v) => v.color);
  const hasUrl = vals.some((v) => v.url);
  if (hasColor && !hasUrl) return 'color';
  if (hasUrl && !hasColor) return 'url';
  return 'text';
}

// ---- records and file -----------------------------------------------------

function buildRecords() {
  const overrides = loadOverrides();
  const descriptions = loadDescriptions();
  const syntaxes = propertySyntaxes(overrides);
  const names = [...syntaxes.keys()].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
  const missing = names.filter((n) => !descriptions.has(n));
  if (missing.length) throw new Error(`no Czech description for: ${missing.join(' ')}`);
  const unused = [...descriptions.keys()].filter((n) => !syntaxes.has(n));
  if (unused.length) throw new Error(`description for a property not in the catalogue: ${unused.join(' ')}`);
  return names.map((name) => ({
    name,
    level: levelOf(name),
    kind: valueKind(syntaxes.get(name)),
    description: descriptions.get(name),
  }));
}

function formatRecords(records) {
  const lines = records.map((r) => {
    const fields = [r.name + ':', r.level, r.kind, r.description];
    for (const f of fields) {
      if (f.includes('"') || /[\r\n]/.test(f)) throw new Error(`field of ${r.name} holds a quote or line end`);
      if (iconv.decode(iconv.encode(f, ENCODING), ENCODING) !== f) {
        throw new Error(`field of ${r.name} has a character ${ENCODING} cannot store`);
      }
    }
    return fields.map((f) => `"${f}"`).join(',') + '\r\n';
  });
  return iconv.encode(lines.join(''), ENCODING);
}

module.exports = {
  OUTPUT, ENCODING, CSS1, CSS2,
  mdnProperties, mdnSyntaxes,
  loadOverrides, loadDescriptions, propertySyntaxes, levelOf, valueKind,
  buildRecords, formatRecords,
};
