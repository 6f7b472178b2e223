"""The misbehaving crowd of the load benchmarks and the server's test: connections that hold a
server's places, each coming back as soon as the server closes it."""
import selectors, socket, time

IDLE_ASK = b"HEAD / HTTP/1.1\r\nHost: a\r\n\r\n"
SLOW_HEAD = b"GET / HTTP/1.1\r\nHost: a\r\n"
SLOW_LINE = b"X-Slow: 1\r\n"
SLOW_EVERY = 2  # seconds between the lines of a slow head


class Crowd:
    """Connections of three kinds:
    - idle: asks HEAD / and idles, asking again `idle_every` seconds after each answer (within the
      server's deadline for a next request);
    - slow: sends its request head a line every 2 s, never ending it;
    - held: asks `held_ask` (a question the server holds unanswered until something changes) and
      asks again as soon as it is answered."""

    def __init__(self, port, idle_every=5, held_ask=None):
        self.port = port
        self.idle_every = idle_every
        self.held_ask = held_ask
        self.watch = selectors.DefaultSelector()
        self.state = {}  # socket -> [kind, address, when it next sends, whether its head is begun]

    def connect(self, kind, address):
        s = socket.socket()
        s.setblocking(False)
        try:
            s.bind((address, 0))
            s.connect_ex(("127.0.0.1", self.port))
        except OSError:  # out of ports or descriptors: the crowd is as large as it can be
            s.close()
            return
        self.watch.register(s, selectors.EVENT_READ)
        self.state[s] = [kind, address, time.time() + 0.05, False]  # sends once connected

    def _reconnect(self, s):
        kind, address = self.state.pop(s)[:2]
        self.watch.unregister(s)
        s.close()
        self.connect(kind, address)

    def _send(self, s, entry, now):
        kind = entry[0]
        if kind == "slow":
            s.send(SLOW_LINE if entry[3] else SLOW_HEAD)
            entry[3] = True
            entry[2] = now + SLOW_EVERY
        else:
            s.send(IDLE_ASK if kind == "idle" else self.held_ask)
            entry[2] = now + 60  # until its answer comes

    def hold(self, seconds):
        """Keeps the crowd going for `seconds`."""
        until = time.time() + seconds
        while time.time() < until:
            for key, _ in self.watch.select(0.05):
                s = key.fileobj
                try:
                    data = s.recv(65536)
                except BlockingIOError:
                    continue
                except OSError:
                    data = b""
                if not data:  # closed by the server: back at once
                    self._reconnect(s)
                elif self.state[s][0] != "slow" and b"\r\n\r\n" in data:
                    wait = self.idle_every if self.state[s][0] == "idle" else 0
                    self.state[s][2] = time.time() + wait
            now = time.time()
            for s, entry in list(self.state.items()):
                if entry[2] > now:
                    continue
                try:
                    self._send(s, entry, now)
                except BlockingIOError:
                    entry[2] = now + 0.2  # not connected yet
                except OSError:
                    self._reconnect(s)
