#!/usr/bin/env python3
"""Load runs of vrel-serve past its connection total (a benchmark: prints figures, asserts nothing).

Crowds of connections from 84 loopback addresses (127.0.0.2 to 127.0.0.85, unless told) hold the server while a
normal reader loads the start of the report again and again, each time on a new connection:
1. idle: each connection asks HEAD / and then idles, asking again every 5 s (within the server's
   deadline for a next request), and reconnects when the server closes it;
2. slow heads: each connection sends its request head a line every 2 s, and reconnects when shut;
3. held: the server previews a copy of web/ with --watch, and each connection asks the preview's
   state question, which is held until the folder changes or 5 s pass, and asks again at once.
Each run prints the reader's pages (how many failed, p50, p95) and the load average at its end.

Usage: serve-crowd-bench.py VREL_SERVE_BINARY [RUN...]
  RUN is KIND:CONNECTIONS:DESCRIPTORS:SECONDS[:ADDRESSES], KIND idle, slow or held, DESCRIPTORS 0
  for the limit this shell has, ADDRESSES 84 unless given (more are taken from 127.1.0.0 on);
  default: idle:2100:2048:20 idle:21000:0:30 slow:21000:0:40 held:21000:0:30, and the idle and
  slow runs at 21,000 again from 21,000 addresses.
"""
import json, multiprocessing, os, re, resource, shutil, socket, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from crowd_client import Crowd  # noqa: E402
from reader_client import reader, request, summary  # noqa: E402



def addresses(count):
    """The crowd's client addresses: 127.0.0.2 to 127.0.0.85, or `count` from 127.1.0.0 on."""
    if count == 84:
        return [f"127.0.0.{n}" for n in range(2, 86)]
    return [f"127.{1 + n // 65536}.{n // 256 % 256}.{n % 256}" for n in range(count)]

PER_PROCESS = 10500  # a client process's own descriptors bound how many connections it holds


WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web")


def start(binary, descriptors, args):
    def limit():
        if descriptors:
            resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))
    server = subprocess.Popen([binary, "--port", "0", *args], stdout=subprocess.PIPE,
                              stderr=None if os.environ.get("READER_DEBUG") else subprocess.DEVNULL,
                              preexec_fn=limit, text=True)
    for line in server.stdout:
        found = re.search(r"127\.0\.0\.1:(\d+)/", line)
        if found:
            return server, int(found.group(1))
    raise SystemExit("vrel-serve printed no address")


def crowd(port, kind, count, first, seconds, ready, held_ask, spread):
    """Holds `count` connections for `seconds`, from addresses taken in turn from `first` on."""
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    connections = Crowd(port, idle_every=5, held_ask=held_ask)
    for slot in range(count):
        connections.connect(kind, spread[(first + slot) % len(spread)])
    ready.set()
    connections.hold(seconds)


def held_question(port):
    """The preview's state question, asked since its current version, so that it is held."""
    with socket.create_connection(("127.0.0.1", port)) as c:
        version = json.loads(request(c, "/.vrel-preview/state"))["version"]
    return f"GET /.vrel-preview/state?since={version} HTTP/1.1\r\nHost: a\r\n\r\n".encode()


def run(binary, kind, count, descriptors, seconds, spread, scratch):
    args = []
    if kind == "held":
        folder = os.path.join(scratch, "web")
        if not os.path.isdir(folder):
            shutil.copytree(WEB, folder)
        args = ["--root", folder, "--watch"]
    server, port = start(binary, descriptors, args)
    try:
        held_ask = held_question(port) if kind == "held" else None
        processes, readies = [], []
        for first in range(0, count, PER_PROCESS):
            ready = multiprocessing.Event()
            p = multiprocessing.Process(target=crowd, args=(
                port, kind, min(PER_PROCESS, count - first), first, seconds + 3, ready, held_ask,
                spread))
            p.start()
            processes.append(p)
            readies.append(ready)
        for ready in readies:
            ready.wait()
        time.sleep(3)  # the crowd takes its places
        loads = []
        reader(port, time.time() + seconds, loads, most=150, pause=0.1)
        load = " ".join(open("/proc/loadavg").read().split()[:3])
        for p in processes:
            p.join()
        limit = descriptors or resource.getrlimit(resource.RLIMIT_NOFILE)[1]
        print(f"{kind}: {count} connections from {len(spread)} addresses, {limit} descriptors, "
              f"{seconds} s: {summary(loads)} (load average {load})", flush=True)
    finally:
        server.terminate()
        server.wait()


runs = sys.argv[2:] or ["idle:2100:2048:20", "idle:21000:0:30", "slow:21000:0:40",
                        "held:21000:0:30", "idle:21000:0:30:21000", "slow:21000:0:40:21000"]
with tempfile.TemporaryDirectory() as scratch:
    for spec in runs:
        kind, count, descriptors, seconds, *spread = spec.split(":")
        run(sys.argv[1], kind, int(count), int(descriptors), int(seconds),
            addresses(int(spread[0]) if spread else 84), scratch)
