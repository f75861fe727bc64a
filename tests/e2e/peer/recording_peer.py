#!/usr/bin/env python3
"""A local HTTP peer for the e2e tests: records every request exactly as it arrives (request
line and headers, one JSON object per line in the log file) and answers as told.

    recording_peer.py PORT LOG [--answer ok|empty|status500]

ok answers 200 with a short body; empty answers 200 with no body; status500 answers an error
page (which the program must count as success, as it has a body). Listens on 127.0.0.1 only."""
import json
import socketserver
import sys


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        request_line = self.rfile.readline(65537).decode('latin-1').rstrip('\r\n')
        headers = []
        while True:
            line = self.rfile.readline(65537).decode('latin-1').rstrip('\r\n')
            if not line:
                break
            name, _, value = line.partition(':')
            headers.append([name, value.strip()])
        with open(self.server.log, 'a', encoding='utf-8') as log:
            log.write(json.dumps({'line': request_line, 'headers': headers}) + '\n')
        if self.server.answer == 'empty':
            body, status = b'', '200 OK'
        elif self.server.answer == 'status500':
            body, status = b'<html>server error</html>', '500 Internal Server Error'
        else:
            body, status = b'OK', '200 OK'
        self.wfile.write(('HTTP/1.0 %s\r\nContent-Type: text/plain\r\nContent-Length: %d\r\n'
                          'Connection: close\r\n\r\n' % (status, len(body))).encode() + body)


class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


def main():
    port, log = int(sys.argv[1]), sys.argv[2]
    answer = sys.argv[sys.argv.index('--answer') + 1] if '--answer' in sys.argv else 'ok'
    server = Server(('127.0.0.1', port), Handler)
    server.log, server.answer = log, answer
    print('listening', flush=True)
    server.serve_forever()


if __name__ == '__main__':
    main()
