// Runs the README's nginx configuration over a fresh export, as an ordinary user process on a free
// loopback port with its own prefix, pid, log and temporary paths, and the README's Varnish
// configuration in front of it, also a user process with a working folder of its own; shared by the
// static-host test and the benchmark.
'use strict';

const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { spawn, execFileSync } = require('node:child_process');

const REPO_ROOT = path.resolve(__dirname, '..', '..');
const NGINX = '/usr/sbin/nginx';
const VARNISHD = '/usr/sbin/varnishd';
const START_TIMEOUT_MS = 15000;

// A fenced block of the given language in the README's section on web servers, as written there.
function readmeBlock(language) {
  const readme = fs.readFileSync(path.join(REPO_ROOT, 'README.md'), 'utf8');
  const start = readme.indexOf('### A web server for the exported files');
  const section = readme.slice(start, readme.indexOf('\n## ', start));
  const match = new RegExp('```' + language + '\\n([\\s\\S]*?)```').exec(section);
  if (!match) throw new Error(`README: no ${language} block under "A web server for the exported files"`);
  return match[1];
}

// The README's nginx lines: those for the main context (before the server block) and the server block.
function readmeNginx() {
  const block = readmeBlock('nginx');
  const server = block.search(/^server \{/m);
  if (server < 0) throw new Error('README nginx block: no server block');
  return { main: block.slice(0, server), server: block.slice(server) };
}

// The README's server block with only the address, name and folder changed (no TLS on loopback).
function localServerBlock(port, root) {
  const block = readmeNginx().server;
  const replaced = block
    .replace(/^(\s*)listen [^;]*;/m, `$1listen 127.0.0.1:${port};`)
    .replace(/^(\s*)server_name [^;]*;/m, '$1server_name 127.0.0.1;')
    .replace(/^(\s*)root [^;]*;/m, `$1root ${root};`);
  for (const directive of ['listen 127.0.0.1', 'server_name 127.0.0.1', `root ${root}`]) {
    if (!replaced.includes(directive)) throw new Error(`README nginx block: cannot set "${directive}"`);
  }
  return replaced;
}

// The README's Varnish configuration with only the backend's port changed.
function localCacheConfig(originPort) {
  const vcl = readmeBlock('vcl');
  const replaced = vcl.replace(/(\.port = ")\d+(";)/, `$1${originPort}$2`);
  if (!replaced.includes(`.port = "${originPort}";`)) throw new Error('README vcl block: cannot set the backend port');
  return replaced;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function waitForPort(port, child, log, name) {
  const start = Date.now();
  return new Promise((resolve, reject) => {
    const attempt = () => {
      if (child.exitCode !== null) {
        reject(new Error(`${name} exited with ${child.exitCode}: ${fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : ''}`));
        return;
      }
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.destroy();
        resolve();
      });
      socket.on('error', () => {
        if (Date.now() - start > START_TIMEOUT_MS) reject(new Error(`${name} did not listen on ${port}`));
        else setTimeout(attempt, 50);
      });
    };
    attempt();
  });
}

/*
 * Exports the report with `serveBin` into a new folder and serves it with nginx. Resolves to
 * { url, exportDir, pid, stop }; pid is nginx's main process; stop() ends nginx and removes every
 * file it made. With `accessLog`, nginx writes one access line per answer (to /dev/null), as
 * vrel-serve does on standard error, so a load run compares the same work.
 */
async function startStaticHost(serveBin, { accessLog = false } = {}) {
  const prefix = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-nginx-'));
  fs.chmodSync(prefix, 0o755); // nginx's workers (another user when started as root) read the export
  const exportDir = path.join(prefix, 'site');
  execFileSync(serveBin, ['--export', exportDir], { stdio: 'ignore' });
  const port = await freePort();
  const temp = (name) => path.join(prefix, 'temp', name);
  fs.mkdirSync(path.join(prefix, 'temp'));
  const errorLog = path.join(prefix, 'error.log');
  const config = `${readmeNginx().main}
daemon off;
pid ${path.join(prefix, 'nginx.pid')};
error_log ${errorLog} warn;
worker_processes auto;
events { worker_connections 1024; }
http {
    access_log ${accessLog ? '/dev/null' : 'off'};
    client_body_temp_path ${temp('body')};
    proxy_temp_path ${temp('proxy')};
    fastcgi_temp_path ${temp('fastcgi')};
    uwsgi_temp_path ${temp('uwsgi')};
    scgi_temp_path ${temp('scgi')};
    keepalive_requests 100000;
${localServerBlock(port, exportDir)}
}
`;
  const configFile = path.join(prefix, 'nginx.conf');
  fs.writeFileSync(configFile, config);
  const child = spawn(NGINX, ['-p', prefix, '-c', configFile, '-e', errorLog], { stdio: 'ignore' });
  try {
    await waitForPort(port, child, errorLog, 'nginx');
  } catch (error) {
    child.kill('SIGKILL');
    fs.rmSync(prefix, { recursive: true, force: true });
    throw error;
  }
  return {
    url: `http://127.0.0.1:${port}/`,
    exportDir,
    pid: child.pid,
    stop: () =>
      new Promise((resolve) => {
        const done = () => {
          fs.rmSync(prefix, { recursive: true, force: true });
          resolve();
        };
        if (child.exitCode !== null) return done();
        child.once('exit', done);
        child.kill('SIGQUIT'); // finishes open requests, then ends with its workers
      }),
  };
}

/*
 * Starts Varnish with the README's configuration in front of the host at `originUrl`, on a free
 * loopback port, without a management port, with a working folder of its own and a small memory
 * store. Resolves to { url, stop }; stop() ends Varnish and removes every file it made.
 */
async function startCache(originUrl) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-varnish-'));
  fs.chmodSync(dir, 0o755); // the compiled configuration is read by Varnish's own users when started as root
  const vclFile = path.join(dir, 'report.vcl');
  fs.writeFileSync(vclFile, localCacheConfig(new URL(originUrl).port));
  const port = await freePort();
  const log = path.join(dir, 'varnishd.log');
  const out = fs.openSync(log, 'w');
  const args = ['-F', '-f', vclFile, '-a', `127.0.0.1:${port}`, '-T', 'none', '-n', path.join(dir, 'work'), '-s', 'malloc,64m'];
  const child = spawn(VARNISHD, args, { stdio: ['ignore', out, out] });
  fs.closeSync(out);
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const remove = () => fs.rmSync(dir, { recursive: true, force: true });
  try {
    await waitForPort(port, child, log, 'varnishd');
  } catch (error) {
    child.kill('SIGKILL');
    await exited;
    remove();
    throw error;
  }
  return {
    url: `http://127.0.0.1:${port}/`,
    stop: async () => {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM'); // stops its cache process too
      await exited;
      remove();
    },
  };
}

module.exports = { startStaticHost, startCache, readmeNginx, readmeBlock };
