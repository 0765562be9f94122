'use strict';
// Writes data/css_style.txt (windows-1250, CR LF).
const fs = require('fs');
const { OUTPUT, buildRecords, formatRecords } = require('./lib');

const records = buildRecords();
fs.mkdirSync(require('path').dirname(OUTPUT), { recursive: true });
fs.writeFileSync(OUTPUT, formatRecords(records));
console.log(`wrote ${records.length} properties to ${OUTPUT}`);
