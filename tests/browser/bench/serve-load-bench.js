// Load run of vrel-serve on loopback: several simulated browser tabs, each loading the report's
// start (the page, its data files and the first pictures) over six keep-alive connections, again
// and again for a fixed time, as a browser that accepts Brotli; in turns with the same run against
// nginx serving the export of the same files with the README's configuration, one worker per core
// and an access line per answer, as vrel-serve works. Prints pages per second and the page-load p50
// and p99 of each, and their ratio beside the goal.
//
// The client runs its tabs on one thread per core: on one thread it needs more CPU per page than
// either server and fills a core by itself, so pages per second would measure the client. With the
// client able to use every core the machine is saturated, and a server that costs less per page
// leaves more of it to the client.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const { spawn } = require('node:child_process');
const { Worker, isMainThread, parentPort } = require('node:worker_threads');
const { startStaticHost } = require('../static-host');
const { percentile } = require('./stats');

const TABS = 8;
const CONNECTIONS_PER_TAB = 6;
const SECONDS = 5;
const ROUNDS = 4;
const WARM_UP_SECONDS = 2;
// What a tab fetches for one page load before the first panel shows.
const PAGE_FILES = [
  'index.html',
  'stories-data.js',
  'contents-data.js',
  'assets/egg1.svg',
  'assets/egg2.svg',
  'assets/images/cover-thumb.jpg',
  'start-images/PIC-1.jpg',
  'start-images/PIC-2.jpg',
];

function startServer() {
  const bin = process.env.VREL_SERVE_BIN;
  if (!bin) throw new Error('VREL_SERVE_BIN is not set');
  const server = spawn(bin, ['--host', '127.0.0.1', '--port', '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /Serving the report at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(out);
      if (m) resolve({ server, url: m[1] });
    });
    server.on('exit', (code) => reject(new Error(`vrel-serve exited with ${code}`)));
  });
}

function fetchFile(agent, url) {
  return new Promise((resolve, reject) => {
    http
      .get(url, { agent, headers: { 'accept-encoding': 'gzip, deflate, br' } }, (res) => {
        res.on('data', () => {});
        res.on('end', () => (res.statusCode === 200 ? resolve() : reject(new Error(`${url}: ${res.statusCode}`))));
      })
      .on('error', reject);
  });
}

// One tab: loads the page's files (six at a time, as a browser would) until the time is up.
async function runTab(base, until, times) {
  const agent = new http.Agent({ keepAlive: true, maxSockets: CONNECTIONS_PER_TAB });
  while (Date.now() < until) {
    const t0 = process.hrtime.bigint();
    await fetchFile(agent, base + PAGE_FILES[0]);
    await Promise.all(PAGE_FILES.slice(1).map((file) => fetchFile(agent, base + file)));
    times.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  agent.destroy();
}

// Clock ticks of /proc/PID/stat (USER_HZ, 100 on Linux).
const TICKS_PER_SECOND = 100;

// CPU time in ms (user and system) of process `pid` and its direct children (nginx's workers).
function cpuMs(pid) {
  const times = (stat) => {
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) };
  };
  let ticks = 0;
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = times(fs.readFileSync(`/proc/${entry}/stat`, 'utf8'));
    } catch {
      continue; // ended meanwhile
    }
    if (Number(entry) === pid || stat.ppid === pid) ticks += stat.ticks;
  }
  return (ticks * 1000) / TICKS_PER_SECOND;
}

// Client threads, each running its share of the tabs when told to (a message { url, until }) and
// answering with the page-load times.
const CLIENT_THREADS = Math.min(TABS, os.availableParallelism());

function startClients() {
  return Array.from({ length: CLIENT_THREADS }, () => new Worker(__filename));
}

function clientThread() {
  parentPort.on('message', async ({ url, until, tabs }) => {
    const times = [];
    await Promise.all(Array.from({ length: tabs }, () => runTab(url, until, times)));
    parentPort.postMessage(times);
  });
}

// One load run against `url` served by process `pid` for `seconds`: the page-load times, the
// elapsed seconds, the server's CPU ms and the client's CPU ms over the run.
async function loadRun(clients, url, pid, seconds) {
  const start = Date.now();
  const until = start + seconds * 1000;
  const cpuBefore = cpuMs(pid);
  const clientBefore = process.cpuUsage();
  const shares = await Promise.all(
    clients.map(
      (client, i) =>
        new Promise((resolve, reject) => {
          client.once('message', resolve);
          client.once('error', reject);
          client.postMessage({ url, until, tabs: Math.floor(TABS / clients.length) + (i < TABS % clients.length ? 1 : 0) });
        })
    )
  );
  const client = process.cpuUsage(clientBefore);
  return {
    times: shares.flat(),
    seconds: (Date.now() - start) / 1000,
    cpu: cpuMs(pid) - cpuBefore,
    clientCpu: (client.user + client.system) / 1000,
  };
}

// Pages/s, p50, p99 and the server's and the client's CPU time per page over several runs of one
// server. The client shares the machine's cores with the server; the server's own CPU time per page
// is the figure the client does not bend.
function summary(runs) {
  const times = runs.flatMap((r) => r.times);
  const total = (key) => runs.reduce((sum, r) => sum + r[key], 0);
  return {
    pagesPerSecond: times.length / total('seconds'),
    p50: percentile(times, 50),
    p99: percentile(times, 99),
    cpuPerPage: total('cpu') / times.length,
    clientCpuPerPage: total('clientCpu') / times.length,
  };
}

async function main() {
  const load = () => os.loadavg()[0].toFixed(2);
  console.log(`load run (${TABS} tabs x ${CONNECTIONS_PER_TAB} keep-alive connections on ${CLIENT_THREADS} client threads, ${ROUNDS} rounds of ${SECONDS} s per server in the order A B B A after a ${WARM_UP_SECONDS} s warm-up of each, ${PAGE_FILES.length} files per page; load average ${load()} at start)`);
  // Both servers run side by side and take turns, so neither gains from a client whose JIT has
  // warmed up on the other or from the machine's state at one end of the run.
  const { server, url } = await startServer();
  const clients = startClients();
  let host;
  const ourRuns = [];
  const theirRuns = [];
  try {
    host = await startStaticHost(process.env.VREL_SERVE_BIN, { accessLog: true });
    await loadRun(clients, url, server.pid, WARM_UP_SECONDS);
    await loadRun(clients, host.url, host.pid, WARM_UP_SECONDS);
    for (let round = 0; round < ROUNDS; round++) {
      const order = round % 2 === 0 ? ['ours', 'theirs'] : ['theirs', 'ours'];
      for (const which of order) {
        if (which === 'ours') ourRuns.push(await loadRun(clients, url, server.pid, SECONDS));
        else theirRuns.push(await loadRun(clients, host.url, host.pid, SECONDS));
      }
    }
  } finally {
    await Promise.all(clients.map((client) => client.terminate()));
    server.kill('SIGTERM');
    if (host) await host.stop();
  }
  const ours = summary(ourRuns);
  const theirs = summary(theirRuns);
  const us = (ms) => `${(ms * 1000).toFixed(0)} µs`;
  const line = (name, r) =>
    `  ${name.padEnd(10)} ${r.pagesPerSecond.toFixed(1)} pages/s; page load p50 ${r.p50.toFixed(1)} ms, p99 ${r.p99.toFixed(1)} ms; CPU per page: server ${us(r.cpuPerPage)}, client ${us(r.clientCpuPerPage)}`;
  console.log(line('vrel-serve', ours));
  console.log(line('nginx', theirs));
  console.log(`  vrel-serve / nginx: ${(ours.pagesPerSecond / theirs.pagesPerSecond).toFixed(2)}x pages/s (goal >= 1.0x); vrel-serve p99 ${ours.p99.toFixed(1)} ms (goal <= 100 ms); load average ${load()} at end`);
  console.log(`  server CPU per page, vrel-serve / nginx: ${(ours.cpuPerPage / theirs.cpuPerPage).toFixed(2)}x`);
}

if (isMainThread) {
  main().catch((e) => {
    console.error(e);
    process.exit(1);
  });
} else {
  clientThread();
}
