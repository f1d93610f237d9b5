#pragma once
// The replies and texts the sharing service's parts all say: the words of a refusal, a busy or
// stopping service, and the short forms of sizes, times and quoted reasons. Plain functions of
// their arguments, safe on any thread.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "service_limits.h"
#include "share_service.h"

namespace ironstrait::share {

// A download request, or anything sent to a wrong path, is at most this long.
constexpr size_t kSmallBody = 4096;

// A reason quoted back to a client or into the log stays short and plain.
std::string Short(std::string_view text, size_t most = 120);
// A plain-text reply (a line), with the reason the log gives for a failure of the service's own.
Reply Text(int status, std::string body, std::string reason = {});
Reply Content(std::string body, std::string contentType);
std::string Mebibytes(int64_t bytes);
std::string Seconds(std::chrono::milliseconds d);
// The service cannot take the request now: the client may try again in a moment; `reason`
// goes to the log.
Reply BusyBecause(std::string reason);
// Past the memory budget, or the share of it that `who` (an address or a network) may hold:
// the client may try again, the log says how much is held.
Reply Busy(const MemoryBudget& budget, MemoryBudget::Reached reached = MemoryBudget::Reached::Total,
           const std::string& who = {});
// A stop has begun and a request other than an upload is under way.
Reply Closing();
// A stop has begun: the upload is not stored, and may be sent again in a moment.
Reply Stopping();
// A whole reply written by hand, for a connection that is closed straight after it (with
// Retry-After when `retryAfter` is above 0).
std::string PlainReply(int status, const char* phrase, const std::string& text, int retryAfter = 0);

}  // namespace ironstrait::share
