// Checks the data files of a front-end folder (default: web/ of this checkout) and prints every
// finding as FILE:LINE: RECORD: FIELD: what is expected. Exits 1 when anything is wrong.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { checkContent } = require('./check');

// `text` with its control characters written as \xHH: a value in the data or a folder's name then
// cannot move the cursor, recolour the terminal or start a line that looks like a finding.
function printable(text) {
  return String(text).replace(/[\u0000-\u001f\u007f-\u009f]/g, (c) => `\\x${c.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0')}`);
}

const dir = path.resolve(process.argv[2] || path.join(__dirname, '..', '..', 'web'));
if (!fs.existsSync(dir) || !fs.statSync(dir).isDirectory()) {
  console.error(`check-content: ${printable(dir)} is not a folder`);
  process.exit(2);
}
let findings;
try {
  findings = checkContent(dir);
} catch (err) {
  console.error(`check-content: cannot check ${printable(dir)}: ${printable(err.message)}`);
  process.exit(2);
}
for (const f of findings) console.error(printable(f.text));
if (findings.length > 0) {
  console.error(`check-content: ${findings.length} finding${findings.length === 1 ? '' : 's'} in ${printable(dir)}`);
  process.exit(1);
}
console.log(`check-content: ${printable(dir)} is in order`);
