"""The normal reader of the load benchmarks: loads the start of the report on a fresh connection
now and then while a crowd holds the server, and sums up how its pages went."""
import os, re, socket, sys, time

START_OF_REPORT = ("/", "/stories-data.js", "/contents-data.js")


def request(c, path):
    """Asks for path on connection c and returns the answer's body; OSError unless a whole 200."""
    c.sendall(f"GET {path} HTTP/1.1\r\nHost: a\r\n\r\n".encode())
    head = b""
    while b"\r\n\r\n" not in head:
        data = c.recv(65536)
        if not data:
            raise OSError("closed")
        head += data
    top, rest = head.split(b"\r\n\r\n", 1)
    if not top.startswith(b"HTTP/1.1 200"):
        raise OSError(top[:40])
    length = int(re.search(rb"(?i)content-length: *(\d+)", top).group(1))
    while len(rest) < length:
        data = c.recv(1 << 20)
        if not data:
            raise OSError("closed")
        rest += data
    return rest


def reader(port, until, loads, most, pause):
    """Appends each page load's seconds (None when it failed) to loads until the time or the count
    runs out; READER_DEBUG=1 says why a load failed."""
    while time.time() < until and len(loads) < most:
        start = time.time()
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=10) as c:
                for path in START_OF_REPORT:
                    request(c, path)
            loads.append(time.time() - start)
        except OSError as e:
            if os.environ.get("READER_DEBUG"):
                print("reader:", repr(e), file=sys.stderr)
            loads.append(None)
        time.sleep(pause)


def summary(loads):
    done = sorted(t for t in loads if t is not None)
    if not done:
        return f"{len(loads)} reader pages, all failed"
    return (f"{len(loads)} reader pages, {len(loads) - len(done)} failed, "
            f"p50 {done[len(done) // 2] * 1000:.0f} ms, p95 {done[int(len(done) * 0.95)] * 1000:.0f} ms")
