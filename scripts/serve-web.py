#!/usr/bin/env python3
"""Serves the built page (build/web) on 127.0.0.1, on a free port or the
one given, printing its address; Ctrl+C ends it. The folder is served as
any static host would serve it: no code of ours runs on the server.

Usage: serve-web.py FOLDER [--port N]"""
import argparse
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.webmanifest': 'application/manifest+json',
        '.js': 'text/javascript',
        '.html': 'text/html; charset=utf-8',
    }

    def end_headers(self):
        # Asked again each time: the service worker decides what is kept.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(prog='kelvane --web', description='Serves the page on 127.0.0.1.')
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=0, help='the port (default: a free one)')
    args = parser.parse_args()
    if not 0 <= args.port <= 65535:
        parser.error('--port takes 0 to 65535')
    handler = functools.partial(PageHandler, directory=args.folder)
    try:
        server = http.server.ThreadingHTTPServer(('127.0.0.1', args.port), handler)
    except OSError as error:
        print('kelvane: cannot serve on 127.0.0.1:%d: %s' % (args.port, error.strerror), file=sys.stderr)
        return 1
    print('Kelvane: http://127.0.0.1:%d/  (Ctrl+C ends)' % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == '__main__':
    sys.exit(main())
