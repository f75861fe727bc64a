#pragma once

namespace httplib {
class Server;
}

namespace zorvane {

class Store;

// Routes the three pages the program and its visitors use: updatesong.php, updateui.php and
// getsong.php. `store` must outlive `server`.
void install_handlers(httplib::Server& server, Store& store);

}  // namespace zorvane
