/*
 * Runs HTTP POSTs over one libcurl multi handle that the calling thread advances. Post checks the
 * address and headers, gives each request its own easy handle and a Transfer, and hands back the
 * shared HttpRequest. Each Poll drops abandoned transfers, lets libcurl work, and passes those
 * that ended to Finish, which turns libcurl's code and the HTTP status into the result. libcurl
 * holds raw pointers into the Transfer, so that object must stay at one address until its easy
 * handle is cleaned up.
 */
#include "platform/http/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/json.h"

namespace ironstrait {

namespace {
// Each client's constructor calls this; the flag lets just the first call initialise libcurl, even
// when clients are made on several threads.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Whether the transfer reached a server at all.
bool Connected(CURL* easy) {
  // The string belongs to the easy handle, so this must be asked before the handle is cleaned up.
  // It is empty as long as no connection was made.
  char* ip = nullptr;
  return curl_easy_getinfo(easy, CURLINFO_PRIMARY_IP, &ip) == CURLE_OK && ip && *ip;
}

// Refuses CR and LF, which would end a header line early, and the zero byte, at which c_str()
// would cut the text short. Post puts the address through it as well.
bool SafeHeader(const std::string& s) {
  for (unsigned char c : s)
    if (c == '\r' || c == '\n' || c == 0) return false;
  return true;
}
}  // namespace

// One running request. It has no destructor that frees `easy` and `headers`: whichever path drops
// a Transfer must clean up both itself.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string reply;
  std::string statusLine;
  size_t cap = 0;
  bool tooLarge = false;
  std::shared_ptr<HttpRequest> request;

  // Called for each piece of the body. With a cap of 100 and 98 bytes held, a piece of 2 is taken
  // and a piece of 3 is refused whole. Returning fewer bytes than were offered makes libcurl end
  // with CURLE_WRITE_ERROR, and `tooLarge` tells Finish that the cap was the reason.
  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    if (t->reply.size() + n > t->cap) {
      t->tooLarge = true;
      return 0;  // libcurl stops the transfer
    }
    t->reply.append(data, n);
    return n;
  }
  // libcurl calls this once per header line. It must return the full size even for lines it
  // ignores, or the transfer would be aborted.
  static size_t Header(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::string line(data, size * count);
    // The last status line counts (after a "100 Continue"); only its start is kept.
    if (line.rfind("HTTP/", 0) == 0) {
      t->statusLine = line.substr(0, 4096);
      while (!t->statusLine.empty() &&
             (t->statusLine.back() == '\n' || t->statusLine.back() == '\r'))
        t->statusLine.pop_back();
    }
    return size * count;
  }
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : options_(std::move(options)) {
  GlobalInit();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Each easy handle leaves the multi handle before it is cleaned up, and the multi handle goes
  // last, the order libcurl asks for.
  for (auto& t : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<HttpRequest> HttpClient::Post(
    const std::string& url, const std::string& body,
    const std::vector<std::pair<std::string, std::string>>& headers) {
  auto request = std::make_shared<HttpRequest>();
  // A refused request comes back already done, with Ok false and the reason. It never enters
  // `transfers_`, so no Poll is needed to complete it.
  auto fail = [&](const char* why) {
    request->done_ = true;
    request->result_.Error = why;
    return request;
  };
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web || !SafeHeader(url)) return fail(ERROR_ADDRESS);
  // Transfers whose handle the caller has dropped still count here until the next Poll removes
  // them.
  if (static_cast<int>(transfers_.size()) >= MAX_REQUESTS || multi_ == nullptr)
    return fail(ERROR_BUSY);

  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (t->easy == nullptr) return fail(ERROR_BUSY);
  t->body = body;
  t->cap = options_.maxReplyBytes;
  t->request = request;
  for (const auto& [name, value] : headers) {
    // A header name or value may not smuggle in a second header.
    if (!SafeHeader(name) || !SafeHeader(value) || name.empty() ||
        name.find(':') != std::string::npos) {
      curl_easy_cleanup(t->easy);
      curl_slist_free_all(t->headers);
      return fail(ERROR_ADDRESS);
    }
    t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
  }
  // No "Expect: 100-continue" round trip for larger bodies.
  t->headers = curl_slist_append(t->headers, "Expect:");

  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  // libcurl does not copy the body, so this must point at the Transfer's own copy and not at the
  // parameter, which may be gone by the next Poll.
  curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
  // The explicit size lets the body contain zero bytes; libcurl would otherwise measure it with
  // strlen.
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, options_.timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
  // Stops a reply whose announced length is past the cap before its body is read. The check in
  // Transfer::Write covers replies that announce no length.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxReplyBytes));
  // Keeps libcurl from using signals for its timeouts, which do not go well with several threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::Header);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  // Poll gets from a finished easy handle back to its Transfer through this pointer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Ironstrait");
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    curl_easy_cleanup(e);
    curl_slist_free_all(t->headers);
    return fail(ERROR_BUSY);
  }
  // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl above
  // stay valid, also when the vector grows.
  transfers_.push_back(std::move(t));
  return request;
}

// Fills in the caller's result from libcurl's code. The easy handle must still be alive, since the
// status and the server's address are read from it.
void HttpClient::Finish(Transfer& t, int code) {
  HttpResult& r = t.request->result_;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.Status = static_cast<int>(status);
  r.Text = std::move(t.reply);
  switch (code) {
    case CURLE_OK:
      if (status != 200) {
        // Only a 200 carries the reply asked for: a redirect, a "204 No Content" or an error
        // is a failure with its status. "HTTP/1.1 404 Not Found" shows as "HTTP error 404 Not
        // Found", the server's reason phrase cut short and escaped.
        std::string reason;
        // The reason phrase follows the second space. "HTTP/1.1 404" has just one, so the reason
        // stays empty and the error reads "HTTP error 404".
        const size_t sp = t.statusLine.find(' ');
        if (sp != std::string::npos) {
          const size_t sp2 = t.statusLine.find(' ', sp + 1);
          if (sp2 != std::string::npos) reason = Excerpt(t.statusLine.substr(sp2 + 1, 4096));
        }
        r.Error = "HTTP error " + std::to_string(status) + (reason.empty() ? "" : " " + reason);
      } else {
        r.Ok = true;
      }
      break;
    case CURLE_OPERATION_TIMEDOUT:
      r.Error = ERROR_TIMEOUT;
      break;
    case CURLE_COULDNT_CONNECT:
      r.Error = ERROR_CONNECT;
      break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      r.Error = ERROR_RESOLVE;
      break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
      r.Error = ERROR_TLS;
      break;
    case CURLE_FILESIZE_EXCEEDED:
      r.Error = ERROR_TOO_LARGE;
      break;
    case CURLE_WRITE_ERROR:
      r.Error = t.tooLarge ? ERROR_TOO_LARGE
                           : "Network error: " + std::string(curl_easy_strerror(CURLE_WRITE_ERROR));
      break;
    case CURLE_URL_MALFORMAT:
      r.Error = ERROR_ADDRESS;
      break;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY:
      // Post lets only http and https addresses through, so once the server has been reached
      // this is libcurl refusing a reply with no HTTP status line (it takes one for HTTP/0.9).
      r.Error = Connected(t.easy) ? ERROR_NOT_HTTP : ERROR_ADDRESS;
      break;
    default:
      r.Error = std::string("Network error: ") + curl_easy_strerror(static_cast<CURLcode>(code));
      break;
  }
  // A complete reply with another status, such as a 404 page, keeps its text, because its code is
  // CURLE_OK.
  if (!r.Ok && code != CURLE_OK) r.Text.clear();  // no half replies
  t.request->done_ = true;
}

void HttpClient::Poll() {
  if (multi_ == nullptr) return;
  CURLM* m = static_cast<CURLM*>(multi_);
  // Requests nobody waits for any more are dropped.
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& t) {
    // A count of 1 is the Transfer's own pointer: the caller has let go of the request.
    if (t->request.use_count() > 1) return false;
    curl_multi_remove_handle(m, t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
    return true;
  });
  int running = 0;
  curl_multi_perform(m, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    if (t == nullptr) continue;
    // The message may not outlive curl_multi_remove_handle, so its code is copied out first.
    const int code = msg->data.result;
    Finish(*t, code);
    curl_multi_remove_handle(m, t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
    // A null handle marks the Transfer as finished for the sweep after the loop.
    t->easy = nullptr;
    t->headers = nullptr;
  }
  std::erase_if(transfers_, [](const std::unique_ptr<Transfer>& t) { return t->easy == nullptr; });
}

}  // namespace ironstrait
