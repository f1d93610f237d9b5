/*
 * Builds the service's replies and the short texts inside them. Text is the base of the plain-text
 * refusals: BusyBecause, Closing and Stopping add a retry delay to it, and Busy first turns a
 * memory refusal into a reason with figures read from the budget. PlainReply stands apart and
 * returns the raw HTTP bytes instead of a Reply.
 */
#include "share_replies.h"

#include <cstdio>
#include <utility>

namespace ironstrait::share {

std::string Short(std::string_view text, size_t most) {
  std::string out;
  for (char c : text.substr(0, most)) {
    const auto u = static_cast<unsigned char>(c);
    out += (u < 0x20 || u >= 0x7f) ? '?' : c;
  }
  if (text.size() > most) out += "...";
  return out;
}

Reply Text(int status, std::string body, std::string reason) {
  Reply r;
  r.Status = status;
  r.Body = std::move(body) + "\n";
  r.Reason = std::move(reason);
  return r;
}

Reply Content(std::string body, std::string contentType) {
  Reply r;
  r.Body = std::move(body);
  r.ContentType = std::move(contentType);
  return r;
}

std::string Mebibytes(int64_t bytes) {
  // Rounds up, so a single byte reads as "1 MiB" and only zero as "0 MiB".
  return std::to_string((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + " MiB";
}

std::string Seconds(std::chrono::milliseconds d) {
  const auto ms = d.count();
  // Whole seconds lose the decimal: 2000 ms gives "2 s", 1500 ms gives "1.5 s".
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(ms) / 1000.0);
  return text;
}

Reply Busy(const MemoryBudget& budget, MemoryBudget::Reached reached, const std::string& who) {
  using Reached = MemoryBudget::Reached;
  std::string reason;
  switch (reached) {
    case Reached::Address:
    case Reached::Network:
      // `who` must be the key the charge was opened under, since Held looks it up as it stands.
      reason = "memory budget: " + who + " holds " + Mebibytes(budget.Held(who)) +
               ", its share is " +
               Mebibytes(reached == Reached::Address ? budget.ShareCaps().PerAddress
                                                     : budget.ShareCaps().PerNetwork);
      break;
    case Reached::Replies:
      reason = "memory budget: replies hold " + Mebibytes(budget.InReplyTexts()) + " of " +
               Mebibytes(budget.Capacity()) + ", and leave the rest to uploads and small downloads";
      break;
    case Reached::Total:
    case Reached::None:
      // Take also answers Total when the bodies' own cap is met, so the figure held may be well
      // below the capacity.
      reason = "memory budget: " + Mebibytes(budget.InUse()) + " of " +
               Mebibytes(budget.Capacity()) + " held by requests, replies and the rate tables";
      break;
  }
  return BusyBecause(std::move(reason));
}

Reply BusyBecause(std::string reason) {
  Reply r = Text(503, "The service is busy: try again in a moment", std::move(reason));
  r.RetryAfter = 5;
  return r;
}

Reply Closing() {
  Reply r = Text(503, "The service is stopping: try again in a moment", "stopping");
  r.RetryAfter = 10;
  return r;
}

Reply Stopping() {
  Reply r = Text(503, "The service is stopping: send the mission again in a moment",
                 "stopping: the mission was not stored");
  r.RetryAfter = 10;
  return r;
}

std::string PlainReply(int status, const char* phrase, const std::string& text, int retryAfter) {
  // The line break is added before the length is taken, so Content-Length includes it: "no" is
  // sent as 3 bytes.
  const std::string body = text + "\n";
  return "HTTP/1.1 " + std::to_string(status) + " " + phrase +
         "\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n" +
         (retryAfter > 0 ? "Retry-After: " + std::to_string(retryAfter) + "\r\n" : "") +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace ironstrait::share
