#!/usr/bin/env python3
"""HTTPS test server on 127.0.0.1 for the web client tests.

Makes a throwaway CA and a server certificate for IP 127.0.0.1 in --dir
(ca.pem is the CA the client should trust), listens on an ephemeral port and
prints it on one line. Exits when its standard input closes.

Paths:
  /files/NAME             a file from --root
  /redirect-http          302 to the same file over plain http
  /redirect-https         302 to /files/hello.txt over https
  /stall                  accepts the request and never answers
  /big?bytes=N            N bytes with a Content-Length header
  /big-unannounced?bytes=N  N bytes without Content-Length
  anything else           404
"""
import argparse
import http.server
import os
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse


def make_certificates(folder):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": folder}

    def run(*args):
        subprocess.run(["openssl", *args], cwd=folder, env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    run("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
        "-subj", "/CN=Dressup Test CA",
        "-addext", "basicConstraints=critical,CA:TRUE",
        "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    run("req", "-new", *ec, "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1")
    with open(os.path.join(folder, "server.ext"), "w") as f:
        f.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    run("x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
        "-out", "server.pem", "-days", "2", "-extfile", "server.ext")


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    port = 0

    def log_message(self, *args):
        pass

    def reply(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        size = int(query.get("bytes", ["0"])[0])
        if url.path.startswith("/files/"):
            name = os.path.basename(url.path[len("/files/"):])
            path = os.path.join(self.root, name)
            if name and os.path.isfile(path):
                with open(path, "rb") as f:
                    self.reply(200, f.read())
            else:
                self.reply(404, b"not found")
        elif url.path == "/redirect-http":
            self.reply(302, headers=[("Location", f"http://127.0.0.1:{self.port}/files/hello.txt")])
        elif url.path == "/redirect-https":
            self.reply(302, headers=[("Location", f"https://127.0.0.1:{self.port}/files/hello.txt")])
        elif url.path == "/stall":
            time.sleep(120)
        elif url.path == "/big":
            self.reply(200, b"x" * size)
        elif url.path == "/big-unannounced":
            self.send_response(200)
            self.end_headers()
            chunk = b"y" * 4096
            sent = 0
            while sent < size:
                self.wfile.write(chunk[: min(len(chunk), size - sent)])
                sent += len(chunk)
        else:
            self.reply(404, b"not found")


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that refuse the certificate or hang up are part of the tests


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--root", required=True)
    args = parser.parse_args()

    make_certificates(args.dir)
    Handler.root = args.root
    server = Server(("127.0.0.1", 0), Handler)
    Handler.port = server.server_address[1]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(args.dir, "server.pem"), os.path.join(args.dir, "server.key"))
    # The handshake happens in the request's own thread, so a stuck client blocks nobody.
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)

    def watch_stdin():
        sys.stdin.buffer.read()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    print(Handler.port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
