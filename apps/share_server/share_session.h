#pragma once
// One client's connection to the sharing service: its requests read under deadlines, caps and
// a least body rate, each body charged to its address's share of the memory budget as it
// arrives, uploads handed to the checking pool, downloads to the store's reader, and every
// reply written back, charged to the same shares and closed when it is not read at a least
// rate; nothing more is read from a connection while its reply waits. On the HTTPS port a
// connection first tells TLS from plain HTTP.
//
// Threads: each connection runs on a strand of the network threads; an upload's check runs on
// the pool and a download's lookup on the store's reader, and each posts its reply back to the
// connection's strand. The server may call Wind and Evict from any thread: both post to the
// strand. The connection's stage and progress (the bytes of a body read, or of a reply its
// client has taken), for the choice of whom to close near the cap, are written on the strand
// and read by the acceptor as atomics.
#include <string>

#include "share_server.h"

namespace ironstrait::share {

// Starts serving an accepted connection from `address`, counted by `slot` while it lives.
void OpenConnection(ShareService::Server& server, std::string address,
                    ShareService::Server::Slot slot, tcp::socket socket);

}  // namespace ironstrait::share
