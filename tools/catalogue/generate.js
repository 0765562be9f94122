'use strict';
// Writes data/css_style.txt (windows-1250, CR LF) and data/css_grammar.txt.
const fs = require('fs');
const { OUTPUT, buildRecords, formatRecords } = require('./lib');
const { GRAMMAR_OUTPUT, buildGrammar, formatGrammar } = require('./grammar');

const records = buildRecords();
fs.mkdirSync(require('path').dirname(OUTPUT), { recursive: true });
fs.writeFileSync(OUTPUT, formatRecords(records));
console.log(`wrote ${records.length} properties to ${OUTPUT}`);

const grammar = buildGrammar();
fs.writeFileSync(GRAMMAR_OUTPUT, formatGrammar(grammar));
console.log(`wrote ${grammar.properties.size} properties and ${grammar.types.size} named syntaxes to ${GRAMMAR_OUTPUT}`);
