#!/usr/bin/env python3
"""Load runs of vrel-serve's preview on loopback (a benchmark: prints figures, asserts nothing).

1. Held questions: the server limited to 2,048 descriptors, 3,000 connections from 12 addresses each
   asking /.vrel-preview/state?since=VERSION again as soon as it is answered, for 20 s, with
   --watch; prints how many answers came, how many connections the server closed to make room, and
   a normal reader's page loads meanwhile (how many failed, p50, p95).
2. The state without a watch: 30 clients asking /.vrel-preview/state again and again for 10 s;
   prints the answers, how often the content checker was started, and the reader's p50 and p95.

Usage: preview-load-bench.py VREL_SERVE_BINARY
"""
import json, os, re, resource, selectors, shutil, socket, subprocess, sys, tempfile, threading, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reader_client import reader, request, summary  # noqa: E402

BIN = sys.argv[1]
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web")


def start(folder, args, descriptors=None, trace=None):
    def limit():
        if descriptors:
            resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))
    command = [BIN, "--port", "0", "--root", folder, *args]
    if trace:  # counts the programs the server starts
        command = ["strace", "-f", "-qq", "--seccomp-bpf", "-e", "trace=execve", "-e", "signal=none",
                   "-o", trace, *command]
    server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              preexec_fn=limit, text=True)
    for line in server.stdout:
        found = re.search(r"127\.0\.0\.1:(\d+)/", line)
        if found:
            return server, int(found.group(1))
    raise SystemExit("vrel-serve printed no address")


def stop(server):
    # Under strace the server is strace's child: it is the one stopped, and strace ends with it.
    with open(f"/proc/{server.pid}/task/{server.pid}/children") as children:
        for pid in children.read().split() or [str(server.pid)]:
            os.kill(int(pid), 15)
    server.wait()



def held_questions(folder, count=3000, addresses=12, seconds=20):
    server, port = start(folder, ["--watch"], descriptors=2048)
    try:
        with socket.create_connection(("127.0.0.1", port)) as c:
            version = json.loads(request(c, "/.vrel-preview/state"))["version"]
        ask = f"GET /.vrel-preview/state?since={version} HTTP/1.1\r\nHost: a\r\n\r\n".encode()
        watch = selectors.DefaultSelector()
        for i in range(count):
            s = socket.socket()
            s.bind((f"127.0.{1 + i % addresses}.1", 0))
            s.setblocking(False)
            try:
                s.connect(("127.0.0.1", port))
            except BlockingIOError:
                pass
            watch.register(s, selectors.EVENT_WRITE)
        until = time.time() + seconds
        loads = []
        threading.Thread(target=reader, args=(port, until, loads, 100, 0.2), daemon=True).start()
        answers = closed = 0
        while time.time() < until:
            for key, event in watch.select(0.05):
                s = key.fileobj
                try:
                    if event & selectors.EVENT_READ:
                        data = s.recv(65536)
                        if not data:
                            raise OSError("closed")
                        answers += data.count(b"HTTP/1.1 200")
                    s.send(ask)  # at once again, on the same connection
                    watch.modify(s, selectors.EVENT_READ)
                except OSError:
                    closed += 1
                    watch.unregister(s)
                    s.close()
        print(f"held questions: {count} connections from {addresses} addresses, 2,048 descriptors, "
              f"{seconds} s: {answers} answers, {closed} closed by the server; {summary(loads)}")
    finally:
        stop(server)


def state_without_watch(folder, clients=30, seconds=10):
    trace = os.path.join(folder, "..", "exec.log") if shutil.which("strace") else None
    server, port = start(folder, [], trace=trace)
    try:
        until = time.time() + seconds
        answers = [0]

        def asker(i):
            with socket.create_connection(("127.0.0.1", port)) as c:
                while time.time() < until:
                    request(c, "/.vrel-preview/state")
                    answers[0] += 1

        threads = [threading.Thread(target=asker, args=(i,)) for i in range(clients)]
        for t in threads:
            t.start()
        loads = []
        reader(port, until, loads, most=60, pause=0.2)
        for t in threads:
            t.join()
    finally:
        stop(server)
    runs = "?"
    if trace:
        with open(trace) as log:
            runs = sum(1 for line in log if "execve(" in line) - 1  # less the server's own start
    print(f"state without a watch: {clients} clients for {seconds} s: {answers[0]} answers, "
          f"the checker started {runs} times; {summary(loads)}")


with tempfile.TemporaryDirectory() as scratch:
    folder = os.path.join(scratch, "web")
    shutil.copytree(ROOT, folder)
    held_questions(folder)
    state_without_watch(folder)
