#!/usr/bin/env python3
"""Serves GET /bytes/N: N bytes, made as they are sent, so that no large file is kept anywhere.
Loopback only. It prints its address, then serves until it is stopped."""

import http.server

CHUNK = bytes(1 << 20)


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        try:
            size = int(self.path.rsplit("/", 1)[-1])
        except ValueError:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        while size:
            part = min(size, len(CHUNK))
            self.wfile.write(CHUNK[:part])
            size -= part

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(f"http://127.0.0.1:{server.server_address[1]}/bytes/", flush=True)
server.serve_forever()
