#!/usr/bin/env bash
# vrel-serve over real HTTP on loopback: arguments, types, methods, headers, logging, shutdown,
# and the faults a careless server has: ranges, pipelining, slow clients, a taken port, export.
# Usage: vrel_serve_test.sh VREL_SERVE_BINARY
set -uo pipefail
bin=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}

for args in "--bogus" "--port" "--port abc" "--port 70000" "--port -1" "--host" "--export"; do
  # shellcheck disable=SC2086
  "$bin" $args >"$work/out" 2>"$work/err"
  check "'$args' exits 2" 2 $?
  check "'$args' prints the usage" 1 "$(grep -c '^usage: vrel-serve' "$work/err")"
done

# Waits until the server has printed its address (a sanitizer build on a busy machine starts slowly).
wait_serving() {
  for _ in $(seq 300); do grep -q 'Serving the report at' "$work/out" && break; sleep 0.1; done
}
start() {
  "$bin" --port 0 >"$work/out" 2>"$work/log" &
  pid=$!
  wait_serving
  port=$(sed -nE 's|^Serving the report at http://127\.0\.0\.1:([0-9]+)/$|\1|p' "$work/out")
  origin="http://127.0.0.1:$port"
}
start
[ -n "$port" ] || { echo "FAIL: no port printed: $(cat "$work/out")"; exit 1; }

wait_exit() {  # wait_exit TENTHS: sets status to the server's exit status, or "timeout"
  status=timeout
  for _ in $(seq "$1"); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; break; fi
    sleep 0.1
  done
  pid=""
}
type_of() { curl -s -o /dev/null -w '%{http_code} %{content_type}' "$origin$1"; }
check "start page" "200 text/html" "$(type_of /)"
check "index" "200 text/html" "$(type_of /index.html)"
check "script" "200 text/javascript" "$(type_of /stories-data.js)"
check "svg without sniffing" "200 image/svg+xml" "$(type_of /assets/icon.svg)"
check "png" "200 image/png" "$(type_of /assets/icon-192.png)"
check "pdf with fragment" "200 application/pdf" "$(type_of '/assets/auditors.pdf#view=FitH&toolbar=1')"
check "pdf with query" "200 application/pdf" "$(type_of '/assets/auditors.pdf?x=1')"
check "missing picture falls back" "200 text/html" "$(type_of /assets/images/no-such.jpg)"
check "a missing svg falls back labelled as the page it is" "200 text/html" "$(type_of /assets/no-such.svg)"

headers=$(curl -s -D - -o /dev/null -H "Host: localhost:$port" "$origin/")
check "no validators, policy or cross-origin grant" 0 \
  "$(grep -ciE '^(ETag|Last-Modified|Content-Security-Policy|Access-Control-[A-Za-z-]*):' <<<"$headers")"
header_of() {  # header_of PATH NAME
  curl -s -D - -o /dev/null "$origin$1" | grep -i "^$2:" | cut -d' ' -f2- | tr -d '\r'
}
for path in / /index.html /stories-data.js /contents-data.js /sw.js /manifest.json; do
  check "$path is revalidated" "no-cache" "$(header_of "$path" Cache-Control)"
done
for path in /assets/icon-192.png /assets/icon.svg /assets/auditors.pdf /assets/images/01.jpg; do
  check "$path is cacheable" "public, max-age=86400" "$(header_of "$path" Cache-Control)"
done
check "nosniff" "nosniff" "$(header_of /stories-data.js X-Content-Type-Options)"

# Compressed files go to Brotli clients as their stored stream; everyone else gets the file.
encoding_of() {  # encoding_of PATH ACCEPT-ENCODING: "Content-Encoding|Vary|bytes of the decoded body"
  local h
  h=$(curl -s --compressed -D - -o "$work/body" -H "Accept-Encoding: $2" "$origin$1")
  echo "$(grep -i '^Content-Encoding:' <<<"$h" | cut -d' ' -f2 | tr -d '\r')|$(grep -i '^Vary:' <<<"$h" | cut -d' ' -f2 | tr -d '\r')|$(sha256sum <"$work/body" | cut -c1-16)"
}
page_sum=$(curl -s "$origin/index.html" | sha256sum | cut -c1-16)
check "a page to a Brotli client" "br|Accept-Encoding|$page_sum" "$(encoding_of /index.html 'gzip, deflate, br')"
check "a page to a client refusing Brotli" "|Accept-Encoding|$page_sum" "$(encoding_of /index.html 'gzip, br;q=0')"
check "a refusal after another parameter" "|Accept-Encoding|$page_sum" "$(encoding_of /index.html 'br;level=5;q=0')"
check "a page to a client without Brotli" "|Accept-Encoding|$page_sum" "$(encoding_of /index.html 'gzip')"
picture_sum=$(curl -s "$origin/assets/images/01.jpg" | sha256sum | cut -c1-16)
check "a picture is sent as it is" "||$picture_sum" "$(encoding_of /assets/images/01.jpg br)"
check "HEAD of a Brotli answer gives the stream's length" \
  "$(curl -s -H 'Accept-Encoding: br' "$origin/sw.js" | wc -c)" \
  "$(curl -s -I -H 'Accept-Encoding: br' "$origin/sw.js" | grep -i '^Content-Length:' | cut -d' ' -f2 | tr -d '\r')"

# Ranges are ignored: the whole file, labelled complete, however many ranges are asked for.
full_length=$(curl -s "$origin/stories-data.js" | wc -c)
check "a range answers the whole file" "200 $full_length" \
  "$(curl -s -o /dev/null -w '%{http_code} %{size_download}' -H 'Range: bytes=0-9' "$origin/stories-data.js")"
many=$(printf '0-%d,' $(seq 1 1500))
check "1500 ranges answer the file once" "200 $full_length" \
  "$(curl -s -o /dev/null -w '%{http_code} %{size_download}' -H "Range: bytes=${many%,}" "$origin/stories-data.js")"

check "%0a in a path answers the start page" "200 text/html" "$(type_of /%0a)"
check "%0d in a path answers the start page" "200 text/html" "$(type_of /assets%0d)"

# Two requests in one write: both answered, in order.
pipelined=$(python3 - "$port" <<'PY'
import socket, sys
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=10)
s.sendall(b"GET /assets/icon.svg HTTP/1.1\r\nHost: a\r\n\r\nGET /stories-data.js HTTP/1.1\r\nHost: a\r\n\r\n")
data = b""
while data.count(b"HTTP/1.1 200 OK") < 2 or not data.rstrip().endswith(b";"):
    chunk = s.recv(1 << 16)
    if not chunk:
        break
    data += chunk
print(" ".join(l.split(b": ")[1].decode() for l in data.split(b"\r\n") if l.startswith(b"Content-Type:")))
PY
)
check "pipelined requests answered in order" "image/svg+xml text/javascript" "$pipelined"

curl -s -o /dev/null "$origin/%1b%5b31mred"
check "control characters are escaped in the log" 1 "$(grep -c 'no file for /\\x1B\[31mred' "$work/log")"
check "no escape character reaches the log" 0 "$(grep -c $'\x1b' "$work/log")"

check "listen backlog is the system's maximum" "$(cat /proc/sys/net/core/somaxconn)" \
  "$(ss -ltnH "sport = :$port" | awk '{print $3}')"
"$bin" --port "$port" >/dev/null 2>"$work/second"
check "a second server on the taken port exits 1" 1 $?
check "and says why" 1 "$(grep -c "cannot listen on 127.0.0.1 port $port: Address already in use" "$work/second")"
check "the first server still answers" "200 text/html" "$(type_of /)"

get_length=$(curl -s "$origin/index.html" | wc -c)
head_length=$(curl -sI "$origin/index.html" | grep -i '^Content-Length:' | cut -d' ' -f2 | tr -d '\r')
check "HEAD gives the GET length" "$get_length" "$head_length"
check "HEAD has no body" 0 "$(curl -s -X HEAD --max-time 2 "$origin/index.html" 2>/dev/null | wc -c)"
for method in POST PUT DELETE PATCH OPTIONS; do
  check "$method is refused" "405" "$(curl -s -o /dev/null -w '%{http_code}' -X "$method" "$origin/")"
done
check "POST with a body is refused" "405" "$(curl -s -o /dev/null -w '%{http_code}' -d x "$origin/")"
check "405 names the allowed methods" "GET, HEAD" \
  "$(curl -s -D - -o /dev/null -X POST "$origin/" | grep -i '^Allow:' | cut -d' ' -f2- | tr -d '\r')"
check "405 is plain text, never sniffed" "nosniff" \
  "$(curl -s -D - -o /dev/null -X POST "$origin/" | grep -i '^X-Content-Type-Options:' | cut -d' ' -f2- | tr -d '\r')"

check "one access line per request" 1 "$(grep -c '"GET /assets/images/no-such.jpg" 200' "$work/log")"
check "the miss is noted" 1 "$(grep -c 'no file for /assets/images/no-such.jpg' "$work/log")"

# A body length given two ways is refused and the connection closed, so nothing that follows on
# it (a smuggled second request) is answered. Answers the library makes itself are logged too.
raw_answers=$(python3 - "$port" <<'PY'
import socket, sys
port = int(sys.argv[1])
smuggled = b"GET /manifest.json HTTP/1.1\r\nHost: a\r\n\r\n"
cases = [
    b"GET /sw.js HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + smuggled,
    b"GET /sw.js HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\nContent-Length: 44\r\n\r\n" + smuggled,
    # Transfer-Encoding written so that some servers read it and others do not.
    b"GET /sw.js HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\nTransfer-Encoding : chunked\r\n\r\n0\r\n\r\n" + smuggled,
    b"GET /sw.js HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\nX-A: b\r\n Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n" + smuggled,
    b"GET /sw.js HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\nTransfer-Encoding:\r\n chunked\r\n\r\n0\r\n\r\n" + smuggled,
    b"GET /sw.js HTTP/1.1\r\nHost: a\r\nContent-Length: abc\r\n\r\n" + smuggled,
    b"GET /" + b"a" * 40000 + b" HTTP/1.1\r\nHost: a\r\n\r\n",
    b"GET /big-head HTTP/1.1\r\nHost: a\r\nX-Big: " + b"b" * 40000 + b"\r\n\r\n",
    b"GET / HTTP/2.5\r\nHost: a\r\n\r\n",
]
out = []
for raw in cases:
    s = socket.create_connection(("127.0.0.1", port), timeout=5)
    s.sendall(raw)
    data = b""
    while True:
        chunk = s.recv(1 << 16)
        if not chunk:
            break
        data += chunk
    s.close()
    statuses = [line.split(b" ")[1].decode() for line in data.split(b"\r\n") if line.startswith(b"HTTP/1.1 ")]
    out.append("+".join(statuses) + ("" if b"application/json" not in data else "+smuggled"))
print(" ".join(out))
PY
)
check "ambiguous lengths are refused and the connection closed; library answers as they are" \
  "400 400 400 400 400 400 414 431 505" "$raw_answers"
check "the refusals are logged with their reason" 6 "$(grep -cE 'refused a request from 127\.0\.0\.1: (Content-Length together with Transfer-Encoding|differing Content-Length values|a header name with white space or a folded line|a framing header folded onto the next line|a Content-Length that is not a number)$' "$work/log")"
check "a request head of 12 KB is read and answered" 200 \
  "$(curl -s -o /dev/null -w '%{http_code}' -H "X-Big: $(head -c 12000 /dev/zero | tr '\0' b)" "$origin/")"
for status in 414 431 505; do
  check "a library answer $status has its access line" 1 "$(grep -cE "^127\.0\.0\.1 \"- [^\"]*\" $status -$" "$work/log")"
done

# Misbehaving clients from 20 loopback addresses: 1,216 slow ones from 19 of them (slow heads,
# slow bodies and slow readers of a picture), and 300 slow heads from one more address, beyond its
# cap. A normal client keeps loading the page meanwhile; every slow connection is shut, which the
# server's own sockets show (a reset connection may still look open to a client with unread
# bytes).
python3 - "$port" >"$work/slow" 2>&1 <<'PY'
import resource, socket, sys, time
port = int(sys.argv[1])
resource.setrlimit(resource.RLIMIT_NOFILE, (4096, resource.getrlimit(resource.RLIMIT_NOFILE)[1]))
KINDS = {
    "head": b"GET / HTTP/1.1\r\nHost: a\r\n",
    "body": b"GET / HTTP/1.1\r\nHost: a\r\nContent-Length: 1000000000\r\n\r\nx",
    "reader": b"GET /assets/images/headers/technologicaladvances.jpg HTTP/1.1\r\nHost: a\r\n\r\n",
}
TRICKLE = {"head": b"X-Slow: 1\r\n", "body": b"x", "reader": None}
slow = []  # [socket, kind, opened, closed_after]
def open_slow(address, kind):
    s = socket.socket()
    if kind == "reader":
        s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    s.bind((address, 0))
    s.settimeout(5)
    s.connect(("127.0.0.1", port))
    s.sendall(KINDS[kind])
    s.setblocking(False)
    slow.append([s, kind, time.time(), None])
kinds = ["head", "body", "reader"]
for n in range(19):
    for i in range(64):
        open_slow(f"127.0.0.{n + 2}", kinds[i % 3])
capped = []
for _ in range(300):
    try:
        open_slow("127.0.0.21", "head")
        capped.append(slow[-1])
    except OSError:
        pass
def held_by_server():
    """The client ends (address, port) of the connections the server still holds: its sockets in
    /proc/net/tcp with an inode (an orphan the kernel is finishing belongs to no process)."""
    held = set()
    with open("/proc/net/tcp") as table:
        next(table)
        for line in table:
            fields = line.split()
            local_port = int(fields[1].split(":")[1], 16)
            if local_port != port or fields[9] == "0" or fields[3] == "0A":  # 0A: listening
                continue
            address, peer_port = fields[2].split(":")
            octets = bytes.fromhex(address)[::-1]
            held.add((".".join(str(b) for b in octets), int(peer_port, 16)))
    return held
def gone(entry, held):
    try:
        return entry[0].getsockname() not in held
    except OSError:
        return True
def page_load():
    start = time.time()
    c = socket.create_connection(("127.0.0.1", port), timeout=5)
    for path in ("/", "/stories-data.js", "/contents-data.js", "/assets/images/01.jpg"):
        c.sendall(f"GET {path} HTTP/1.1\r\nHost: a\r\n\r\n".encode())
        head = b""
        while b"\r\n\r\n" not in head:
            head += c.recv(65536)
        top, rest = head.split(b"\r\n\r\n", 1)
        assert top.startswith(b"HTTP/1.1 200"), top[:40]
        length = int([l for l in top.split(b"\r\n") if l.lower().startswith(b"content-length:")][0].split(b":")[1])
        while len(rest) < length:
            rest += c.recv(1 << 20)
    c.close()
    return time.time() - start
time.sleep(1.5)
held = held_by_server()
admitted = sum(1 for entry in capped if not gone(entry, held))
loads = []
start = time.time()
while time.time() - start < 40:
    held = held_by_server()
    for entry in slow:
        if entry[3] is None and gone(entry, held):
            entry[3] = time.time() - entry[2]
        elif entry[3] is None and entry[1] == "reader":
            try:
                entry[0].recv(64)  # reads 64 bytes now and then
            except OSError:
                pass
    if all(entry[3] is not None for entry in slow):
        break
    if len(loads) < 20:
        loads.append(page_load())
    for entry in slow:
        if entry[3] is None and TRICKLE[entry[1]] and int(time.time() - entry[2]) % 2 == 0:
            try:
                entry[0].send(TRICKLE[entry[1]])
            except OSError:
                pass
    time.sleep(0.5)
still_open = sum(1 for entry in slow if entry[3] is None)
latest = max((entry[3] for entry in slow if entry[3] is not None), default=99)
print(admitted, still_open, round(latest, 1), round(max(loads), 2), len(loads))
PY
read -r admitted still_open latest_close slowest_load loads <"$work/slow"
echo "slow clients: $admitted of 300 admitted from one address; slowest normal page load ${slowest_load} s over $loads loads; last slow connection shut after ${latest_close} s"
check "at most 256 connections per address" 256 "$admitted"
check "every slow connection is shut" 0 "$still_open"
check "within 30 seconds" 1 "$(awk -v t="$latest_close" 'BEGIN { print (t <= 30) }')"
# How fast is a benchmark's figure (printed above), not a test's: only that the loads succeed.
check "a normal client keeps loading the page meanwhile" 1 \
  "$(awk -v n="$loads" 'BEGIN { print (n >= 10) }')"
check "and keeps being answered" "200 text/html" "$(type_of /)"

# Slow readers whose whole answer fits in the kernel's queue: the library counts it as sent, yet
# each is reset once it takes the answer slower than the minimum rate, and what it left is dropped.
python3 - "$port" >"$work/queued" <<'PY'
import socket, sys, time
port = int(sys.argv[1])
readers = []
for i in range(20):
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    s.bind((f"127.0.{1 + i}.3", 0))
    s.connect(("127.0.0.1", port))
    s.sendall(b"GET /assets/images/01.jpg HTTP/1.1\r\nHost: a\r\n\r\n")
    s.setblocking(False)
    readers.append(s)
ended = {}
start = time.time()
while len(ended) < len(readers) and time.time() - start < 60:
    for s in readers:
        if s in ended:
            continue
        try:
            if not s.recv(20):  # 200 bytes a second
                ended[s] = "closed"
        except BlockingIOError:
            pass
        except OSError:
            ended[s] = "reset"
    time.sleep(0.1)
print(sum(1 for how in ended.values() if how == "reset"), round(time.time() - start, 1))
PY
read -r queued_reset queued_seconds <"$work/queued"
echo "slow readers with the answer queued: $queued_reset of 20 reset after ${queued_seconds} s"
check "slow readers are reset though their whole answer is queued" 20 "$queued_reset"

# Past the connection total: the server limited to 256 descriptors, 300 idle keep-alive
# connections from two addresses (each asking again every 4 s, so no deadline ends them) and 100
# slow heads from a third, all coming back as soon as they are closed. A normal reader arriving
# after them is still served, every time: the connection total is the guard's, so a new
# connection reaches it and another client's connection makes room.
kill "$pid"; wait "$pid"
bash -c 'ulimit -n 256 && exec "$0" --port 0' "$bin" >"$work/out" 2>"$work/crowd-log" &
pid=$!
wait_serving
port=$(sed -nE 's|^Serving the report at http://127\.0\.0\.1:([0-9]+)/$|\1|p' "$work/out")
python3 - "$port" "$(dirname "$0")/../../tools" >"$work/crowd" 2>&1 <<'PY'
import resource, socket, sys
port = int(sys.argv[1])
sys.path.insert(0, sys.argv[2])
from crowd_client import Crowd  # the benchmarks' crowd and normal reader
from reader_client import START_OF_REPORT, request
resource.setrlimit(resource.RLIMIT_NOFILE, (4096, resource.getrlimit(resource.RLIMIT_NOFILE)[1]))
crowd = Crowd(port, idle_every=4)
for i in range(300):
    crowd.connect("idle", f"127.0.0.{2 + i % 2}")
for i in range(100):
    crowd.connect("slow", "127.0.0.4")
def page_load():
    with socket.create_connection(("127.0.0.1", port), timeout=5) as c:
        for path in START_OF_REPORT:
            request(c, path)
crowd.hold(3)  # the crowd takes every place
served = 0
for _ in range(10):
    try:
        page_load()
        served += 1
    except OSError as error:
        print("reader:", error, file=sys.stderr)
    crowd.hold(0.3)
print(served)
PY
check "past the connection total, a reader is served each time" 10 "$(tail -n 1 "$work/crowd")"
grep '^reader:' "$work/crowd" | head -3
kill "$pid"; wait "$pid"
start

for signal in TERM INT; do
  kill -s "$signal" "$pid"
  wait_exit 50
  check "SIG$signal stops the server cleanly" 0 "$status"
  [ "$signal" = TERM ] && start
done
# SIGTERM with many connections open still stops the server at once.
start
python3 - "$port" <<'PY' &
import socket, sys, time
held = [socket.create_connection(("127.0.0.1", int(sys.argv[1]))) for _ in range(50)]
for s in held:
    s.sendall(b"GET / HTTP/1.1\r\n")
time.sleep(6)
PY
holder=$!
sleep 1
kill -s TERM "$pid"
wait_exit 20
check "SIGTERM with 50 open connections stops within 2 s" 0 "$status"
kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null

# Anything but loopback is served with a warning; loopback without one.
"$bin" --host 0.0.0.0 --port 0 >"$work/out" 2>"$work/warn" &
pid=$!
wait_serving
check "binding 0.0.0.0 warns" 1 "$(grep -c 'warning: listening on 0.0.0.0 .*export it (vrel-serve --export DIR)' "$work/warn")"
kill "$pid"; wait "$pid"; pid=""
check "loopback has no warning" 0 "$(grep -c warning "$work/log")"

# Export: the served file set, byte for byte as served, into a new folder only.
start
"$bin" --export "$work/site" >"$work/export-out" 2>&1
check "export exits 0" 0 $?
check "export writes the index as served" "$(curl -s "$origin/index.html" | sha256sum)" \
  "$(sha256sum <"$work/site/index.html")"
check "export writes the data files" "$(curl -s "$origin/stories-data.js" | sha256sum)" \
  "$(sha256sum <"$work/site/stories-data.js")"
check "export writes pictures" "$(curl -s "$origin/assets/icon-192.png" | sha256sum)" \
  "$(sha256sum <"$work/site/assets/icon-192.png")"
# Scripts and styles are inlined into the pages; only the scripts the offline worker imports stay.
check "export leaves out the inlined sources" "js/picture-widths.js js/pictures.js" \
  "$(cd "$work/site" && find css js -type f ! -name '*.br' 2>/dev/null | sort | xargs)"
check "export reports the count" 1 "$(grep -c "^Exported $(find "$work/site" -type f | wc -l) files to $work/site$" "$work/export-out")"
"$bin" --export "$work/site" >/dev/null 2>"$work/export-err"
check "export into a folder in use exits 1" 1 $?
check "and says why" 1 "$(grep -c "cannot export: $work/site exists and is not empty" "$work/export-err")"
check "export writes the Brotli stream beside the page" \
  "$(curl -s -H 'Accept-Encoding: gzip, br' "$origin/index.html" | sha256sum)" "$(sha256sum <"$work/site/index.html.br")"
check "no Brotli file beside a picture" 0 "$(find "$work/site" -name '*.jpg.br' -o -name '*.png.br' | wc -l)"

# Export failures name their cause, exit 1 and leave nothing behind (no staging folder, no
# half-written file, no folder made for the export).
mkdir "$work/fail"
export_fails() {  # export_fails DESCRIPTION EXPECTED-MESSAGE COMMAND...
  local description=$1 message=$2 before
  shift 2
  before=$(ls -A "$work/fail")
  "$@" >/dev/null 2>"$work/export-err"
  check "$description exits 1" 1 $?
  check "$description says why" 1 "$(grep -c -- "$message" "$work/export-err")"
  check "$description leaves nothing behind" "$before" "$(ls -A "$work/fail")"
}
export_fails "a full file-size quota" "cannot write $work/fail/new/site/.*: File too large" \
  bash -c 'ulimit -f 100; exec "$0" --export "$1"' "$bin" "$work/fail/new/site"
: >"$work/fail/file"
export_fails "a path that is a file" "cannot export: $work/fail/file is not a folder" \
  "$bin" --export "$work/fail/file"
rm "$work/fail/file"
chmod 755 "$work" "$work/fail"
if [ "$(id -u)" = 0 ]; then as_other=(setpriv --reuid=nobody --regid=nogroup --clear-groups); else as_other=(); chmod 555 "$work/fail"; fi
export_fails "a folder without write permission" "cannot create a folder in $work/fail: Permission denied" \
  "${as_other[@]}" "$bin" --export "$work/fail/site"
chmod 755 "$work/fail"

# Links planted in the target while the export runs are never followed: the export happens in
# a private folder beside it and only replaces an empty folder.
mkdir "$work/race"
printf 'outside' >"$work/outside.txt"
( while :; do ln -sfn "$work/outside.txt" "$work/race/index.html" 2>/dev/null; rm -f "$work/race/index.html"; done ) &
planter=$!
for _ in $(seq 10); do "$bin" --export "$work/race" >/dev/null 2>&1; done
kill "$planter"; wait "$planter" 2>/dev/null
check "planted links are never written through" "outside" "$(cat "$work/outside.txt")"
check "no staging folder is left beside the target" "outside.txt race" \
  "$(cd "$work" && ls -d outside.txt race* | tr '\n' ' ' | sed 's/ $//')"

# A folder the export may not write as it stands is refused whoever runs it (root included), and
# what a killed export left is named by the next one.
mkdir -m 555 "$work/locked"
"$bin" --export "$work/locked" >/dev/null 2>"$work/export-err"
check "an empty folder without write permission is refused" "1 555 0" \
  "$? $(stat -c %a "$work/locked") $(ls -A "$work/locked" | wc -l)"
mkdir "$work/left" "$work/left/.site.export-Ab12Cd"
"$bin" --export "$work/left/site" >/dev/null 2>"$work/export-err"
check "a killed export's folder is named by the next" 1 \
  "$(grep -c "an export that was killed left $work/left/.site.export-Ab12Cd behind" "$work/export-err")"

[ "$failures" -eq 0 ]
