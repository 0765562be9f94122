'use strict';
// Builds data/css_grammar.txt: the value syntax of every catalogue property and
// every named syntax those use, one definition a line (UTF-8, LF). Shared by
// generate.js and check.js.

const path = require('path');
const { definitionSyntax } = require('css-tree');
// css-tree's data as its lexer holds it (the package exports no CommonJS path to it).
const csstreeData = require(path.join(path.dirname(require.resolve('css-tree/package.json')), 'dist', 'data.cjs'));
const L = require('./lib');

const GRAMMAR_OUTPUT = path.join(__dirname, '..', '..', 'data', 'css_grammar.txt');

// Types the checker knows by itself (the token-level productions of CSS
// Syntax and the basic types of CSS Values); a definition of the same name in
// the data is not used.
const BUILT_IN = new Set([
  'ident-token', 'function-token', 'at-keyword-token', 'hash-token', 'string-token',
  'bad-string-token', 'url-token', 'bad-url-token', 'delim-token', 'number-token',
  'percentage-token', 'dimension-token', 'whitespace-token', 'CDO-token', 'CDC-token',
  'colon-token', 'semicolon-token', 'comma-token', '[-token', ']-token', '(-token',
  ')-token', '{-token', '}-token',
  'string', 'ident', 'percentage', 'zero', 'number', 'integer', 'custom-ident',
  'dashed-ident', 'custom-property-name', 'hex-color', 'id-selector', 'an-plus-b',
  'urange', 'declaration-value', 'any-value', 'dimension', 'angle', 'decibel',
  'frequency', 'flex', 'length', 'resolution', 'semitones', 'time', 'attr-unit',
]);

const oneLine = (s) => s.replace(/\s+/g, ' ').trim();

// A named syntax from mdn-data; the few that mdn-data uses without defining
// come from css-tree's own data, as its lexer does.
function typeSyntax(name) {
  if (L.mdnSyntaxes[name]) return L.mdnSyntaxes[name].syntax;
  return csstreeData.types[name] || null;
}

function propertySyntax(name) {
  if (L.mdnProperties[name] && L.mdnProperties[name].syntax) return L.mdnProperties[name].syntax;
  return csstreeData.properties[name] || null;
}

function buildGrammar(properties = L.propertySyntaxes()) {
  const types = new Map();
  const extraProps = new Map();
  const undefinedNames = new Set();
  const visit = (syntax) => {
    definitionSyntax.walk(definitionSyntax.parse(syntax), (n) => {
      if (n.type === 'Type' && !BUILT_IN.has(n.name) && !types.has(n.name)) {
        const s = typeSyntax(n.name);
        if (s === null) { undefinedNames.add(`<${n.name}>`); return; }
        types.set(n.name, oneLine(s));
        visit(s);
      } else if (n.type === 'Property' && !properties.has(n.name) && !extraProps.has(n.name)) {
        const s = propertySyntax(n.name);
        if (s === null) { undefinedNames.add(`<'${n.name}'>`); return; }
        extraProps.set(n.name, oneLine(s));
        visit(s);
      }
    });
  };
  for (const s of properties.values()) visit(s);
  return { properties, extraProps, types, undefinedNames };
}

const byCodeUnit = (a, b) => (a < b ? -1 : a > b ? 1 : 0);

function formatGrammar(g) {
  const lines = [
    '# CSS value grammar of the Veskaro catalogue (data/css_style.txt).',
    '# Written by tools/catalogue/generate.js from mdn-data (and, for the few names',
    '# mdn-data uses without defining, css-tree\'s data); do not edit by hand.',
    '# One definition a line, in the CSS value definition syntax:',
    '#   NAME = SYNTAX        the value of the catalogue property NAME',
    "#   <'NAME'> = SYNTAX    a property outside the catalogue that a syntax refers to",
    '#   <NAME> = SYNTAX      a named syntax: a data type or a function',
    '# The basic types (<length>, <number>, <string>, <custom-ident>, ...) are built',
    '# into the checker and have no line here.',
  ];
  for (const name of [...g.properties.keys()].sort(byCodeUnit)) lines.push(`${name} = ${oneLine(g.properties.get(name))}`);
  for (const name of [...g.extraProps.keys()].sort(byCodeUnit)) lines.push(`<'${name}'> = ${g.extraProps.get(name)}`);
  for (const name of [...g.types.keys()].sort(byCodeUnit)) lines.push(`<${name}> = ${g.types.get(name)}`);
  return Buffer.from(lines.join('\n') + '\n', 'utf8');
}

module.exports = { GRAMMAR_OUTPUT, BUILT_IN, buildGrammar, formatGrammar };
