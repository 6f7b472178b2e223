// Installing the desktop application: what `cmake --install` puts under the prefix (program,
// desktop entry, icons, metainfo, each checked by its validator), and the Debian package that
// CPack builds: its computed dependencies, lintian and hardening-check finding nothing, an install
// into a scratch root (never the machine's own system) and its program starting there and showing
// the report.
import assert from 'node:assert/strict';
import {execFile, spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';
import {promisify} from 'node:util';
import {BUILD_DIR, IDENTIFIER, TITLE, appWindow, colourCount, pressKeys, useDesktop, waitFor} from './support.mjs';

const run = promisify(execFile);
const ICON_SIZES = [16, 24, 32, 48, 64, 128, 192, 256, 512];
const MIN_PAGE_COLOURS = 16;

const installedFiles = [
  'bin/vrel-annual-report',
  `share/applications/${IDENTIFIER}.desktop`,
  `share/metainfo/${IDENTIFIER}.metainfo.xml`,
  `share/icons/hicolor/scalable/apps/${IDENTIFIER}.svg`,
  'share/doc/vrel-annual-report/copyright',
  'share/doc/vrel-annual-report/changelog.gz',
  'share/man/man1/vrel-annual-report.1.gz',
  ...ICON_SIZES.map((size) => `share/icons/hicolor/${size}x${size}/apps/${IDENTIFIER}.png`),
];

// Every regular file under `root`, relative to it, sorted.
function filesUnder(root) {
  return fs.readdirSync(root, {recursive: true})
      .filter((name) => fs.lstatSync(path.join(root, name)).isFile()).sort();
}

describe('installation', () => {
  const suite = useDesktop();

  test('cmake --install puts the program, a valid desktop entry and metainfo, and the icons under the prefix', async () => {
    const prefix = path.join(suite.desktop.home, 'prefix');
    await run('cmake', ['--install', BUILD_DIR, '--prefix', prefix, '--component', 'desktop']);
    assert.deepEqual(filesUnder(prefix), [...installedFiles].sort());

    const entryFile = path.join(prefix, installedFiles[1]);
    await run('desktop-file-validate', [entryFile]);
    const entry = fs.readFileSync(entryFile, 'utf8');
    for (const line of [`Name=${TITLE}`, 'Exec=vrel-annual-report', `Icon=${IDENTIFIER}`, 'Type=Application',
      'StartupWMClass=vrel-annual-report']) {
      assert.ok(entry.split('\n').includes(line), `${line} in the desktop entry`);
    }

    const metainfoFile = path.join(prefix, installedFiles[2]);
    await run('appstreamcli', ['validate', '--no-net', metainfoFile]);
    const metainfo = fs.readFileSync(metainfoFile, 'utf8');
    assert.match(metainfo, /<launchable type="desktop-id">com\.calvenor\.vrel-annual-report-2025\.desktop<\/launchable>/);
    assert.match(metainfo, /<screenshot type="default">[\s\S]*<image[^>]*>https:\/\/[^<]+\.png<\/image>/);
    assert.match(metainfo, /<release version="1\.0\.0" date="[\d-]+">\s*<description>/);

    for (const size of ICON_SIZES) {
      const {stdout} = await run('identify', ['-format', '%wx%h', path.join(prefix, `share/icons/hicolor/${size}x${size}/apps/${IDENTIFIER}.png`)]);
      assert.equal(stdout, `${size}x${size}`);
    }
  });

  test('the Debian package installs into a scratch root, and its program there shows the report', async () => {
    const output = path.join(suite.desktop.home, 'package');
    await run('cpack', ['--config', path.join(BUILD_DIR, 'CPackConfig.cmake'), '-B', output]);
    const [deb] = fs.readdirSync(output).filter((name) => name.endsWith('.deb'));
    assert.equal(deb, 'vrel-annual-report_1.0.0_amd64.deb');
    const debPath = path.join(output, deb);

    // The run-time dependencies come from dpkg-shlibdeps: the libraries the program links, each
    // satisfied by a package installed here.
    const depends = (await run('dpkg-deb', ['-f', debPath, 'Depends'])).stdout.trim().split(/,\s*/);
    const names = depends.map((dependency) => dependency.split(' ')[0]);
    for (const name of ['libwebkit2gtk-4.1-0', 'libgtk-3-0', 'libglib2.0-0', 'libbrotli1', 'libc6']) {
      assert.ok(names.includes(name), `${name} in Depends: ${depends.join(', ')}`);
    }
    // The face the page's text is drawn in and the hyphenation patterns are recommended, not required.
    assert.equal((await run('dpkg-deb', ['-f', debPath, 'Recommends'])).stdout.trim(), 'fonts-liberation2, hyphen-en-us');
    for (const dependency of depends) {
      const [, name, relation, version] = /^(\S+)(?: \((\S+) (\S+)\))?$/.exec(dependency);
      const installed = (await run('dpkg-query', ['-W', '-f', '${Version}', name])).stdout;
      if (relation) await run('dpkg', ['--compare-versions', installed, relation, version]);
    }

    // Debian's own checks find nothing: no lintian error or warning (the root notice aside), and
    // every protection hardening-check looks for in the program.
    const lintian = await run('lintian', ['--fail-on', 'error,warning', debPath]).catch((error) => assert.fail(error.stdout));
    assert.equal(lintian.stdout, '', 'lintian findings');
    const extracted = path.join(suite.desktop.home, 'extracted');
    await run('dpkg-deb', ['-x', debPath, extracted]);
    const program = path.join(extracted, 'usr/bin/vrel-annual-report');
    const hardening = await run('hardening-check', [program]).catch((error) => assert.fail(error.stdout));
    for (const protection of ['Position Independent Executable', 'Stack protected', 'Fortify Source functions',
      'Read-only relocations', 'Immediate binding', 'Control flow integrity']) {
      assert.match(hardening.stdout, new RegExp(`^ ${protection}: yes`, 'm'), protection);
    }
    // The changelog's newest entry is the package's version; the manual page renders without a warning.
    const version = (await run('dpkg-deb', ['-f', debPath, 'Version'])).stdout.trim();
    const changelog = (await run('zcat', [path.join(extracted, 'usr/share/doc/vrel-annual-report/changelog.gz')])).stdout;
    assert.match(changelog, new RegExp(`^vrel-annual-report \\(${version.replaceAll('.', '\\.')}\\) `));
    const manPage = path.join(extracted, 'usr/share/man/man1/vrel-annual-report.1.gz');
    const rendered = await run('man', ['--warnings', '-l', manPage], {env: {...process.env, MANWIDTH: '80'}});
    assert.equal(rendered.stderr, '');
    assert.match(rendered.stdout, /^NAME\n\s+vrel-annual-report - /m);

    // dpkg with a root and database of its own: the machine's package database is not touched.
    const root = path.join(suite.desktop.home, 'root');
    for (const dir of ['info', 'updates']) fs.mkdirSync(path.join(root, 'var/lib/dpkg', dir), {recursive: true});
    fs.writeFileSync(path.join(root, 'var/lib/dpkg/status'), '');
    await run('dpkg', [`--root=${root}`, '--force-depends', '--force-script-chrootless', '-i', debPath]);
    assert.deepEqual(filesUnder(path.join(root, 'usr')), [...installedFiles].sort());
    await assert.rejects(run('dpkg-query', ['-W', 'vrel-annual-report']), 'not in the machine\'s own database');

    const env = {...suite.desktop.env, XDG_DATA_DIRS: `${path.join(root, 'usr/share')}:/usr/share`};
    const app = spawn(path.join(root, 'usr/bin/vrel-annual-report'), [], {env, stdio: 'ignore'});
    // Listened for at once: the program may be gone before the quit keys' command returns.
    const exited = new Promise((resolve) => app.once('exit', (...result) => resolve(result)));
    const window = await appWindow(suite.desktop);
    await waitFor(async () => (await colourCount(suite.desktop, window)) > MIN_PAGE_COLOURS, 'the painted report');
    await pressKeys(suite.desktop, window, 'ctrl+q');
    const [code] = await exited;
    assert.equal(code, 0);
  });
});
