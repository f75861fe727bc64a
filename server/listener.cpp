#include "listener.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace zorvane {

bool bind_listener(httplib::Server& server, const std::string& host, int port) {
  int listening_socket = -1;
  // The library's default sets SO_REUSEPORT, which would let a second server start on the
  // same port and silently take half the requests. SO_REUSEADDR alone still allows a quick
  // restart while old connections linger in TIME_WAIT.
  server.set_socket_options([&listening_socket](socket_t sock) {
    const int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening_socket = sock;
  });
  // Each answer goes out in a few small writes; Nagle's algorithm would hold the later ones
  // back until the client's delayed ACK, adding tens of milliseconds per request.
  server.set_tcp_nodelay(true);
  if (!server.bind_to_port(host, port)) return false;
  // The library listens with a backlog of 5. The tray program opens a new connection for
  // every request, so at busy moments connections arrive faster than one accept loop takes
  // them, and with a short queue the kernel drops SYNs, costing the client a one-second
  // retransmit. Calling listen() again on a listening socket only changes its backlog.
  if (listening_socket >= 0) ::listen(listening_socket, SOMAXCONN);
  return true;
}

}  // namespace zorvane
