// Checks the data files of a front-end folder (default: web/ of this checkout) and prints every
// finding as FILE:LINE: RECORD: FIELD: what is expected. Exits 1 when anything is wrong.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { checkContent } = require('./check');

const dir = path.resolve(process.argv[2] || path.join(__dirname, '..', '..', 'web'));
if (!fs.existsSync(dir) || !fs.statSync(dir).isDirectory()) {
  console.error(`check-content: ${dir} is not a folder`);
  process.exit(2);
}
let findings;
try {
  findings = checkContent(dir);
} catch (err) {
  console.error(`check-content: cannot check ${dir}: ${err.message}`);
  process.exit(2);
}
for (const f of findings) console.error(f.text);
if (findings.length > 0) {
  console.error(`check-content: ${findings.length} finding${findings.length === 1 ? '' : 's'} in ${dir}`);
  process.exit(1);
}
console.log(`check-content: ${dir} is in order`);
