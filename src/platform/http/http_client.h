#pragma once
// Web requests that never hold up a frame: libcurl's multi interface, advanced by one
// Poll() per frame. A request is a POST with a body and headers; it ends with the reply's
// text, or with an error text a screen can show as it is. TLS certificates and host names
// are always verified, only http and https are spoken, redirects are not followed, every
// request has a time limit and a reply has a size cap.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ironstrait {

struct HttpResult {
  bool Ok = false;    // a whole reply with the status 200 arrived
  int Status = 0;     // the HTTP status, 0 when no reply came
  std::string Text;   // the reply's body (also for another status); unchecked, unescaped
  std::string Error;  // empty when Ok
};

class HttpRequest {
 public:
  bool IsDone() const { return done_; }
  // Valid once IsDone().
  const HttpResult& Result() const { return result_; }

 private:
  friend class HttpClient;
  bool done_ = false;
  HttpResult result_;
};

class HttpClient {
 public:
  struct Options {
    long timeoutMs = 20000;         // the whole request
    long connectTimeoutMs = 10000;  // reaching the server
    size_t maxReplyBytes = 4 * 1024 * 1024;
    std::string caFile;  // extra certificate authorities (tests); the system's otherwise
  };

  // The error texts, as the screens show them.
  static constexpr const char* ERROR_TIMEOUT = "The request timed out";
  static constexpr const char* ERROR_CONNECT = "Cannot connect to the server";
  static constexpr const char* ERROR_RESOLVE = "Cannot find the server";
  static constexpr const char* ERROR_TLS = "The server's certificate could not be verified";
  static constexpr const char* ERROR_TOO_LARGE = "The reply is too large";
  static constexpr const char* ERROR_ADDRESS = "Not a web address";
  // The server answered, but not in HTTP (another kind of server on that port, or noise).
  static constexpr const char* ERROR_NOT_HTTP = "The server's reply is not HTTP";
  static constexpr const char* ERROR_BUSY = "Too many requests at once";

  HttpClient();
  explicit HttpClient(Options options);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a POST; the request completes in a later Poll (or at once with an error when
  // it cannot start). Dropping the returned handle before it is done cancels the request.
  std::shared_ptr<HttpRequest> Post(
      const std::string& url, const std::string& body,
      const std::vector<std::pair<std::string, std::string>>& headers);
  // Advances every transfer as far as it can without waiting. Once a frame.
  void Poll();
  int Pending() const { return static_cast<int>(transfers_.size()); }

  static constexpr int MAX_REQUESTS = 16;

 private:
  struct Transfer;
  void Finish(Transfer& t, int curlCode);

  Options options_;
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace ironstrait
