// The README's example of a content-check finding is what ./scripts/check-content prints for the
// shipped data with that one mistake made: the second story's panelId misspelled as the example has it.
'use strict';

const { it } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const ROOT = path.join(__dirname, '..', '..');

it("the README's example finding is the checker's own line for the shipped data", () => {
  const readme = fs.readFileSync(path.join(ROOT, 'README.md'), 'utf8').replace(/\n/g, ' ');
  const match = /`(stories-data\.js:\d+: record (\d+) \((panel-[a-z0-9-]+)\): panelId: [^`]+)`/.exec(readme);
  assert.ok(match, 'README: an example finding for a misspelled panelId');
  const [, example, record, misspelled] = match;

  const web = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-readme-example-'));
  try {
    fs.cpSync(path.join(ROOT, 'web'), web, { recursive: true });
    const file = path.join(web, 'stories-data.js');
    const ids = [...fs.readFileSync(file, 'utf8').matchAll(/^\s*panelId: '([^']+)'/gm)];
    const original = ids[Number(record) - 1];
    assert.ok(original, `stories-data.js has a record ${record}`);
    const text = fs.readFileSync(file, 'utf8');
    fs.writeFileSync(file, text.slice(0, original.index) + original[0].replace(original[1], misspelled) +
      text.slice(original.index + original[0].length));

    const run = spawnSync(path.join(ROOT, 'scripts', 'check-content'), [web], { encoding: 'utf8' });
    assert.equal(run.status, 1);
    assert.deepEqual((run.stdout + run.stderr).split('\n').filter((line) => line.startsWith('stories-data.js:')), [example]);
  } finally {
    fs.rmSync(web, { recursive: true, force: true });
  }
});
