#!/usr/bin/env python3
"""A host on loopback for every outside address of the game: the file store (a WebDAV folder), the remote values,
the server's time and the connectivity probe. It answers honestly, except that the requests it is told to spoil get
one of the answers that a broken or hostile server gives.

    tools/hostile_host.py ROOT SHIPPED ANSWER KINDS PORT_FILE

ROOT is the store's folder; a read that it lacks is served from SHIPPED, the store that ships with the game.
ANSWER is none, endless, huge, slow, lying, redirecting or gzip (4 GiB of zeros, compressed to some 4 MB). KINDS is a comma-separated list of the requests to spoil:
GET (of the store), HEAD, PUT, MKCOL, DELETE, MOVE, remote (the remote values), time (the server's time), probe
(connectivity), or all. The port it listens on is written to PORT_FILE. Each spoiled answer is counted on standard
output as "spoiled KIND ANSWER".
"""
import email.utils
import os
import shutil
import sys
import threading
import time
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ROOT, SHIPPED, ANSWER, KINDS, PORT_FILE = sys.argv[1:6]
KINDS = set(KINDS.split(','))
CHUNK = b'x' * 65536
lock = threading.Lock()
hops = [0]


def spoils(kind):
    return ANSWER != 'none' and ('all' in KINDS or kind in KINDS)


class Handler(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def path_in(self, root):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [part for part in path.split('/') if part]
        if '..' in parts:
            return None
        return os.path.join(root, *parts)

    def kind(self):
        path = urllib.parse.urlsplit(self.path).path
        if path.endswith('/remote-config.json'):
            return 'remote'
        if path.endswith('/resource-status'):
            return 'time'
        if path.endswith('/generate_204'):
            return 'probe'
        return self.command

    def read_body(self):
        length = int(self.headers.get('Content-Length') or 0)
        return self.rfile.read(length) if length else b''

    def answer(self, status, body=b'', headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if self.command != 'HEAD':
            self.wfile.write(body)

    def stream(self):
        try:
            while True:
                self.wfile.write(CHUNK)
        except OSError:
            pass
        self.close_connection = True

    def spoil(self, kind):
        with lock:
            sys.stdout.write('spoiled %s %s\n' % (kind, ANSWER))
            sys.stdout.flush()
        self.close_connection = True
        if ANSWER == 'redirecting':
            with lock:
                hops[0] += 1
                hop = hops[0]
            self.send_response(302)
            self.send_header('Location', '%s-hop%d' % (urllib.parse.urlsplit(self.path).path, hop))
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        self.send_response(200)
        if ANSWER == 'endless':
            self.send_header('Connection', 'close')
            self.end_headers()
            return self.stream()
        if ANSWER == 'huge':
            self.send_header('Content-Length', '1500000000')
            self.end_headers()
            return self.stream()
        if ANSWER == 'gzip':
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Connection', 'close')
            self.end_headers()
            zeros, packer = bytes(1 << 20), zlib.compressobj(9, zlib.DEFLATED, 31)
            try:
                for _ in range(4096):
                    self.wfile.write(packer.compress(zeros))
                self.wfile.write(packer.flush())
            except OSError:
                pass
            return
        if ANSWER == 'lying':
            self.send_header('Content-Length', '16')
            self.end_headers()
            return self.stream()
        # slow: 64 bytes every 20 ms, never far enough apart to count as a stall, so only the limit on the whole
        # time ends it.
        self.send_header('Content-Length', '1048576')
        self.end_headers()
        try:
            for _ in range(1048576 // 64):
                self.wfile.write(b's' * 64)
                self.wfile.flush()
                time.sleep(0.02)
        except OSError:
            pass

    def handle_any(self):
        kind = self.kind()
        body = self.read_body()
        if spoils(kind):
            return self.spoil(kind)
        if kind == 'remote':
            return self.answer(200, b'{}', [('Content-Type', 'application/json')])
        if kind == 'time':
            now = time.strftime('%Y-%m-%dT%H:%M:%SZ', time.gmtime())
            return self.answer(200, headers=[('X-Halvik-ISO-Date', now), ('Date', email.utils.formatdate(usegmt=True))])
        if kind == 'probe':
            return self.answer(204)
        target = self.path_in(ROOT)
        if target is None:
            return self.answer(400)
        if self.command in ('GET', 'HEAD'):
            for candidate in (target, self.path_in(SHIPPED)):
                if candidate and os.path.isfile(candidate):
                    with open(candidate, 'rb') as file:
                        return self.answer(200, file.read())
            return self.answer(404)
        if self.command == 'PUT':
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, 'wb') as file:
                file.write(body)
            return self.answer(201)
        if self.command == 'MKCOL':
            if os.path.exists(target):
                return self.answer(405)
            os.makedirs(target, exist_ok=True)
            return self.answer(201)
        if self.command == 'DELETE':
            if not os.path.exists(target):
                return self.answer(404)
            shutil.rmtree(target) if os.path.isdir(target) else os.remove(target)
            return self.answer(204)
        if self.command == 'MOVE':
            destination = urllib.parse.urlsplit(self.headers.get('Destination', '')).path
            moved = os.path.join(ROOT, *[p for p in urllib.parse.unquote(destination).split('/') if p])
            if not os.path.exists(target):
                return self.answer(404)
            if os.path.exists(moved) and self.headers.get('Overwrite', 'T') == 'F':
                return self.answer(412)
            os.makedirs(os.path.dirname(moved), exist_ok=True)
            os.replace(target, moved)
            return self.answer(201)
        return self.answer(405)

    do_GET = do_HEAD = do_PUT = do_MKCOL = do_DELETE = do_MOVE = handle_any


server = ThreadingHTTPServer(('127.0.0.1', 0), Handler)
server.daemon_threads = True
with open(PORT_FILE, 'w') as port_file:
    port_file.write(str(server.server_address[1]))
server.serve_forever()
