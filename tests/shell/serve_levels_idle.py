#!/usr/bin/env python3
"""serve-levels closes connections that stall, and still serves after them.

usage: serve_levels_idle.py SERVE_LEVELS PACKAGES FILE (FILE: a package's path under PACKAGES)
"""
import socket
import subprocess
import sys
import time

TIMEOUT = 5  # serve-levels' IDLE_TIMEOUT
serve, packages, file = sys.argv[1:4]
server = subprocess.Popen([serve, "--port", "0", "--root", packages],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
try:
    base = server.stdout.readline().strip()
    port = int(base.rsplit(":", 1)[1])

    # Three connections that stall in different places, opened together.
    cases = (("silent", b""), ("half a request line", b"GET /game"),
             ("headers not ended", b"GET / HTTP/1.1\r\nHost: x\r\n"))
    start = time.monotonic()
    conns = []
    for what, first in cases:
        s = socket.create_connection(("127.0.0.1", port))
        s.sendall(first)
        s.settimeout(TIMEOUT * 4)
        conns.append((what, s))
    failed = False
    for what, s in conns:
        try:
            while s.recv(4096):
                pass
            took = time.monotonic() - start
            ok = took < TIMEOUT * 2
            print("%s: a %s connection closed after %.1f s" % ("ok" if ok else "FAIL", what, took))
        except socket.timeout:
            ok = False
            print("FAIL: a %s connection stays open" % what)
        failed |= not ok
        s.close()
    # Stalled connections at once do not keep a plain request from being answered.
    stalls = [socket.create_connection(("127.0.0.1", port)) for _ in range(20)]
    with socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT) as s:
        s.sendall(b"GET /%s HTTP/1.0\r\n\r\n" % file.encode())
        reply = b""
        while chunk := s.recv(65536):
            reply += chunk
    for s in stalls:
        s.close()
    ok = reply.startswith(b"HTTP/1.0 200")
    failed |= not ok
    print("%s: a request beside 20 stalled connections is answered" % ("ok" if ok else "FAIL"))
    sys.exit(1 if failed else 0)
finally:
    server.terminate()
    server.wait()
