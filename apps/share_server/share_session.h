#pragma once
// One client's connection to the sharing service: its requests read under deadlines and caps,
// each body held against the memory budget, uploads handed to the checking pool and every
// reply written back. On the HTTPS port a connection first tells TLS from plain HTTP.
//
// Threads: each connection runs on a strand of the network threads; an upload's check runs on
// the pool and posts its reply back to the connection's strand. The server may call Wind and
// Evict from any thread: both post to the strand.
#include <string>

#include "share_server.h"

namespace ironstrait::share {

// Starts serving an accepted connection from `address`, counted by `slot` while it lives.
void OpenConnection(ShareService::Server& server, std::string address,
                    ShareService::Server::Slot slot, tcp::socket socket);

}  // namespace ironstrait::share
