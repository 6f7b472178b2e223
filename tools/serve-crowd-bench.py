#!/usr/bin/env python3
"""Load runs of vrel-serve past its connection total (a benchmark: prints figures, asserts nothing).

Crowds of connections from 84 loopback addresses (127.0.0.2 to 127.0.0.85) hold the server while a
normal reader loads the start of the report again and again, each time on a new connection:
1. idle: each connection asks HEAD / and then idles, asking again every 5 s (within the server's
   deadline for a next request), and reconnects when the server closes it;
2. slow heads: each connection sends its request head a line every 2 s, and reconnects when shut.
Each run prints the reader's pages (how many failed, p50, p95) and the load average at its end.

Usage: serve-crowd-bench.py VREL_SERVE_BINARY [RUN...]
  RUN is KIND:CONNECTIONS:DESCRIPTORS:SECONDS, KIND idle or slow, DESCRIPTORS 0 for the limit this
  shell has; default: idle:2100:2048:20 idle:21000:0:30 slow:21000:0:40.
"""
import multiprocessing, os, re, resource, selectors, socket, subprocess, sys, threading, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reader_client import reader, summary  # noqa: E402

ADDRESSES = [f"127.0.0.{n}" for n in range(2, 86)]
PER_PROCESS = 10500  # a client process's own descriptors bound how many connections it holds


def start(binary, descriptors):
    def limit():
        if descriptors:
            resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))
    server = subprocess.Popen([binary, "--port", "0"], stdout=subprocess.PIPE,
                              stderr=None if os.environ.get("READER_DEBUG") else subprocess.DEVNULL, preexec_fn=limit, text=True)
    for line in server.stdout:
        found = re.search(r"127\.0\.0\.1:(\d+)/", line)
        if found:
            return server, int(found.group(1))
    raise SystemExit("vrel-serve printed no address")


def crowd(port, kind, count, first, seconds, ready):
    """Holds `count` connections for `seconds`, from addresses taken in turn from `first` on."""
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    watch = selectors.DefaultSelector()
    due = {}  # socket -> when it next sends
    sent = {}  # socket -> whether its request awaits an answer

    def connect(slot):
        s = socket.socket()
        s.setblocking(False)
        try:
            s.bind((ADDRESSES[(first + slot) % len(ADDRESSES)], 0))
            s.connect_ex(("127.0.0.1", port))
        except OSError:
            s.close()
            return
        watch.register(s, selectors.EVENT_READ, slot)
        sent[s] = False
        due[s] = time.time() + 0.05  # once connected

    def drop(s):
        slot = watch.get_key(s).data
        watch.unregister(s)
        s.close()
        del due[s], sent[s]
        connect(slot)

    for slot in range(count):
        connect(slot)
    ready.set()
    until = time.time() + seconds
    while time.time() < until:
        for key, _ in watch.select(0.1):
            s = key.fileobj
            try:
                data = s.recv(65536)
            except BlockingIOError:
                continue
            except OSError:
                data = b""
            if not data:
                drop(s)
                continue
            if kind == "idle" and b"\r\n\r\n" in data:
                sent[s] = False
                due[s] = time.time() + 5
        now = time.time()
        for s in [s for s, when in due.items() if when <= now]:
            try:
                if kind == "idle":
                    s.send(b"HEAD / HTTP/1.1\r\nHost: a\r\n\r\n")
                    due[s] = now + 30  # until its answer comes
                elif not sent[s]:
                    s.send(b"GET / HTTP/1.1\r\nHost: a\r\n")
                    sent[s] = True
                    due[s] = now + 2
                else:
                    s.send(b"X-Slow: 1\r\n")
                    due[s] = now + 2
            except BlockingIOError:
                due[s] = now + 0.2  # not connected yet
            except OSError:
                drop(s)



def run(binary, kind, count, descriptors, seconds):
    server, port = start(binary, descriptors)
    try:
        processes, readies = [], []
        for first in range(0, count, PER_PROCESS):
            ready = multiprocessing.Event()
            p = multiprocessing.Process(target=crowd, args=(
                port, kind, min(PER_PROCESS, count - first), first, seconds + 3, ready))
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
        print(f"{kind}: {count} connections from {len(ADDRESSES)} addresses, {limit} descriptors, "
              f"{seconds} s: {summary(loads)} (load average {load})", flush=True)
    finally:
        server.terminate()
        server.wait()


runs = sys.argv[2:] or ["idle:2100:2048:20", "idle:21000:0:30", "slow:21000:0:40"]
for spec in runs:
    kind, count, descriptors, seconds = spec.split(":")
    run(sys.argv[1], kind, int(count), int(descriptors), int(seconds))
