#!/usr/bin/env bash
# vrel-serve over real HTTP on loopback: arguments, types, methods, headers, logging, shutdown.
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

for args in "--bogus" "--port" "--port abc" "--port 70000" "--port -1" "--host"; do
  # shellcheck disable=SC2086
  "$bin" $args >"$work/out" 2>"$work/err"
  check "'$args' exits 2" 2 $?
  check "'$args' prints the usage" 1 "$(grep -c '^usage: vrel-serve' "$work/err")"
done

start() {
  "$bin" --port 0 >"$work/out" 2>"$work/log" &
  pid=$!
  for _ in $(seq 50); do grep -q 'Serving the report at' "$work/out" && break; sleep 0.1; done
  port=$(sed -nE 's|^Serving the report at http://127\.0\.0\.1:([0-9]+)/$|\1|p' "$work/out")
  origin="http://127.0.0.1:$port"
}
start
[ -n "$port" ] || { echo "FAIL: no port printed: $(cat "$work/out")"; exit 1; }

type_of() { curl -s -o /dev/null -w '%{http_code} %{content_type}' "$origin$1"; }
check "start page" "200 text/html" "$(type_of /)"
check "index" "200 text/html" "$(type_of /index.html)"
check "script" "200 text/javascript" "$(type_of /stories-data.js)"
check "svg without sniffing" "200 image/svg+xml" "$(type_of /assets/icon.svg)"
check "png" "200 image/png" "$(type_of /assets/icon-192.png)"
check "pdf with fragment" "200 application/pdf" "$(type_of '/assets/auditors.pdf#view=FitH&toolbar=1')"
check "pdf with query" "200 application/pdf" "$(type_of '/assets/auditors.pdf?x=1')"
check "missing picture falls back" "200 text/html" "$(type_of /assets/images/no-such.jpg)"

headers=$(curl -s -D - -o /dev/null -H "Host: localhost:$port" "$origin/")
check "allow-origin is the server's own origin" "$origin" \
  "$(grep -i '^Access-Control-Allow-Origin:' <<<"$headers" | cut -d' ' -f2 | tr -d '\r')"
check "no caching headers" 0 "$(grep -ciE '^(Cache-Control|ETag|Last-Modified|Content-Security-Policy):' <<<"$headers")"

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

check "one access line per request" 1 "$(grep -c '"GET /assets/images/no-such.jpg" 200' "$work/log")"
check "the miss is noted" 1 "$(grep -c 'no file for /assets/images/no-such.jpg' "$work/log")"

for signal in TERM INT; do
  kill -s "$signal" "$pid"
  status=timeout
  for _ in $(seq 50); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; break; fi
    sleep 0.1
  done
  pid=""
  check "SIG$signal stops the server cleanly" 0 "$status"
  [ "$signal" = TERM ] && start
done
[ "$failures" -eq 0 ]
