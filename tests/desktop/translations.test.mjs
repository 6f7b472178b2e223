// The shell's words come from its message catalogs: the template in po/ holds every marked word of
// the shell's sources, and a test edition's catalog, compiled into the locale folder beside a copy
// of the shipped program, puts its words into every menu and item without a change to the code.
import assert from 'node:assert/strict';
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {describe, test} from 'node:test';
import {promisify} from 'node:util';
import {APP, ROOT, TITLE, accessibilityTree, appWindow, launchApp, pressKeys, useDesktop, waitFor} from './support.mjs';

const run = promisify(execFile);
const DOMAIN = 'vrel-annual-report';
const TEMPLATE = path.join(ROOT, 'po', `${DOMAIN}.pot`);
// The test edition's language code: no real language, so no installed catalog can answer for it.
const LANGUAGE = 'x-test';

// The message ids of a catalog's text (its header's empty id left out), in file order.
function messageIds(text) {
  const ids = [];
  for (const entry of text.split(/\n\n+/)) {
    const id = /^msgid "(.*)"$/m.exec(entry);
    if (id && id[1] !== '') ids.push(JSON.parse(`"${id[1]}"`));
  }
  return ids;
}

// The test edition's word for an English one: marked at both ends, so that an English word left
// in the menu, or one cut short, shows. The mnemonic's underscore and any %s stay inside.
const testWord = (english) => `⟦${english}⟧`;

// A catalog translating every id of the template with testWord.
function testCatalog(ids) {
  const quote = (text) => JSON.stringify(text);
  const header = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Language: x-test\\n"\n';
  return [header, ...ids.map((id) => `msgid ${quote(id)}\nmsgstr ${quote(testWord(id))}\n`)].join('\n');
}

describe('the shell in another language', () => {
  const suite = useDesktop();

  test('the template holds exactly the marked words of the files it lists', async () => {
    const fresh = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-pot-')), `${DOMAIN}.pot`);
    await run('xgettext', ['--from-code=UTF-8', '--keyword=_', '--keyword=N_', '--files-from=po/POTFILES', `--output=${fresh}`], {cwd: ROOT});
    const committed = messageIds(fs.readFileSync(TEMPLATE, 'utf8'));
    assert.deepEqual(messageIds(fs.readFileSync(fresh, 'utf8')).sort(), [...committed].sort(),
      'po/ holds the words of the sources: after changing a marked word, run `ninja -C build vrel-pot`');
    for (const word of ['_File', 'Print…', 'Quit %s', 'Toggle Full Screen']) assert.ok(committed.includes(word), word);
    fs.rmSync(path.dirname(fresh), {recursive: true, force: true});
  });

  test("a catalog beside the program replaces every word of the menu bar", async () => {
    // A copy of the shipped program in a tree of its own, with the test edition's catalog where the
    // install tree keeps its catalogs.
    const installTree = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-edition-'));
    const program = path.join(installTree, 'bin', path.basename(APP));
    const messages = path.join(installTree, 'share', 'locale', LANGUAGE, 'LC_MESSAGES');
    fs.mkdirSync(path.dirname(program));
    fs.mkdirSync(messages, {recursive: true});
    fs.copyFileSync(APP, program);
    fs.chmodSync(program, 0o755);
    const source = path.join(installTree, `${LANGUAGE}.po`);
    fs.writeFileSync(source, testCatalog(messageIds(fs.readFileSync(TEMPLATE, 'utf8'))));
    await run('msgfmt', ['--check', `--output-file=${path.join(messages, `${DOMAIN}.mo`)}`, source]);

    const env = {...suite.desktop.env, LC_ALL: 'C.UTF-8', LANGUAGE};
    delete env.NO_AT_BRIDGE;
    const app = launchApp(suite.desktop, env, program);
    try {
      const window = await appWindow(suite.desktop);
      const tree = await waitFor(async () => {
        const t = await accessibilityTree(env);
        return t.some((n) => n.role === 'menu' && n.name === testWord('File')) && t;
      }, 'the translated menu bar in the accessibility tree');
      const menus = tree.filter((n) => n.role === 'menu');
      // The first menu is titled with the product's name, which is no word of the shell.
      assert.deepEqual(menus.map((n) => n.name), [TITLE, ...['File', 'Edit', 'View', 'Window'].map(testWord)]);
      const items = (menu) => menu.children.filter((n) => n.role === 'menu item').map((n) => n.name);
      assert.deepEqual(items(menus[0]), [testWord(`About ${TITLE}`), testWord(`Quit ${TITLE}`)]);
      assert.deepEqual(items(menus[1]), ['Print…', 'Export as PDF…', 'Close Window'].map(testWord));
      assert.deepEqual(items(menus[4]), ['Minimize', 'Zoom', 'Close Window'].map(testWord));
      // Every item of every menu is the test edition's.
      const english = menus.flatMap(items).filter((name) => !name.startsWith('⟦') || !name.endsWith('⟧'));
      assert.deepEqual(english, []);
      await pressKeys(suite.desktop, window, 'ctrl+q');
      assert.equal((await app.ended).code, 0);
    } finally {
      app.app.kill('SIGTERM');
      fs.rmSync(installTree, {recursive: true, force: true});
    }
  });
});
