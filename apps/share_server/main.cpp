// ironstrait-share-server: the mission-sharing service the game's menu uploads missions to and
// downloads them from by share code. See the README for running it and pointing the game at it.
#include <malloc.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_logic.h"
#include "platform/data_root.h"
#include "service_log.h"
#include "share_service.h"

namespace {

// Asked for (--help): the usage on standard output, and success. A mistake: the reason and the
// usage on standard error, and status 2.
int Usage(const char* why, bool asked = false) {
  if (why) std::fprintf(stderr, "ironstrait-share-server: %s\n", why);
  std::fprintf(
      asked ? stdout : stderr,
      "usage: ironstrait-share-server [--address A] [--port N] [--store FILE]\n"
      "       [--cert FILE --key FILE] [--max-bytes N] [--requests-per-minute N] [--burst N]\n"
      "       [--uploads-per-day N] [--upload-bytes-per-day N] [--max-store-bytes N]\n"
      "       [--store-bytes-per-address N] [--store-bytes-per-network N]\n"
      "       [--connections-per-address N] [--connections-per-network N] [--memory-budget N]\n"
      "       [--memory-per-address N] [--memory-per-network N]\n"
      "       [--memory-kept-from-replies N] [--min-body-rate N]\n"
      "       [--min-reply-rate N] [--connections-per-minute N] [--connection-burst N]\n"
      "       [--idle-timeout S] [--request-deadline S]\n"
      "  --address A             listen on A (default 127.0.0.1)\n"
      "  --port N                listen on port N (default 8631; 0 picks a free one)\n"
      "  --store FILE            SQLite file of the shared missions (default missions.db)\n"
      "  --cert FILE --key FILE  serve HTTPS with this certificate and key\n"
      "  --max-bytes N           largest mission accepted (default 4194304)\n"
      "  --requests-per-minute N per client address, 0 for no limit (default 60)\n"
      "  --burst N               requests a quiet address may send at once (default 20)\n"
      "  --connections-per-minute N  new connections per address, an IPv6 /64, coming back\n"
      "                          steadily; an IPv4 /24 or IPv6 /48 four times as many; 0 for\n"
      "                          no limit (default as --requests-per-minute)\n"
      "  --connection-burst N    new connections a quiet address may open at once (default\n"
      "                          twice --burst)\n"
      "  --uploads-per-day N     missions one address may share a day, 0 for no limit (default "
      "50)\n"
      "  --upload-bytes-per-day N  bytes one address may share a day, 0 for no limit\n"
      "                          (default 33554432)\n"
      "  --max-store-bytes N     the whole store's cap, 0 for none (default 2147483648)\n"
      "  --store-bytes-per-address N  of the store one address, an IPv6 /64, may hold, 0 for\n"
      "                          no limit (default 67108864)\n"
      "  --store-bytes-per-network N  of the store one IPv4 /24 or IPv6 /48 may hold, 0 for\n"
      "                          no limit (default 134217728)\n"
      "  --connections-per-address N  open at once from one address, an IPv6 /64 (default 16)\n"
      "  --connections-per-network N  open at once from one IPv6 /48 (default 64)\n"
      "  --memory-budget N       bytes of request bodies, checks, replies and the rate tables\n"
      "                          held at once, for the whole service (default 268435456)\n"
      "  --memory-per-address N  of the budget one address, an IPv6 /64, may hold (default a\n"
      "                          sixteenth of it)\n"
      "  --memory-per-network N  of the budget one IPv6 /48 may hold, and of replies one IPv4\n"
      "                          /24 (default an eighth of it)\n"
      "  --memory-kept-from-replies N  of the budget that replies leave to uploads and small\n"
      "                          downloads (default an eighth of it)\n"
      "  --min-body-rate N       bytes a second a request body must keep to, 0 for none\n"
      "                          (default 8192)\n"
      "  --min-reply-rate N      bytes a second a reply must be taken at, 0 for none\n"
      "                          (default 8192)\n"
      "  --idle-timeout S        seconds for a request's headers to come in (default 5)\n"
      "  --request-deadline S    seconds for a whole request to come in (default 30)\n");
  return asked ? 0 : 2;
}

bool ReadNumber(std::string_view text, long long low, long long high, long long& out) {
  if (text.empty() || text.size() > 15) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < low || v > high) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using ironstrait::share::ServiceSettings;
  // Uploads are checked against their campaign's map: found in the game's data, wherever the
  // service is started from.
  const ironstrait::DataRootSearch data = ironstrait::DataRoot::Find();
  if (!data.Found()) {
    std::fprintf(stderr, "ironstrait-share-server: %s\n", data.Error().c_str());
    return 1;
  }
  ironstrait::GameLogic::MapFolder = ironstrait::DataRoot::Path("maps");
  ServiceSettings settings;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); i++) {
    const std::string_view a = args[i];
    if (a == "--help" || a == "-h") return Usage(nullptr, true);
    if (i + 1 >= args.size()) return Usage("each option takes a value");
    const std::string_view v = args[++i];
    long long n = 0;
    if (a == "--address") {
      settings.Address = std::string(v);
    } else if (a == "--port") {
      if (!ReadNumber(v, 0, 65535, n)) return Usage("--port takes a number from 0 to 65535");
      settings.Port = static_cast<int>(n);
    } else if (a == "--store") {
      if (v.empty()) return Usage("--store takes a file name");
      settings.StorePath = std::string(v);
    } else if (a == "--cert") {
      settings.CertificateFile = std::string(v);
    } else if (a == "--key") {
      settings.KeyFile = std::string(v);
    } else if (a == "--max-bytes") {
      if (!ReadNumber(v, 1024, 64L * 1024 * 1024, n))
        return Usage("--max-bytes takes a number from 1024 to 67108864");
      settings.MaxMissionBytes = static_cast<size_t>(n);
    } else if (a == "--requests-per-minute") {
      if (!ReadNumber(v, 0, 100000, n)) return Usage("--requests-per-minute takes a number");
      settings.RequestsPerMinute = static_cast<int>(n);
    } else if (a == "--burst") {
      if (!ReadNumber(v, 1, 100000, n)) return Usage("--burst takes a number from 1");
      settings.RequestBurst = static_cast<int>(n);
    } else if (a == "--uploads-per-day") {
      if (!ReadNumber(v, 0, 1000000, n)) return Usage("--uploads-per-day takes a number");
      settings.UploadsPerDay = static_cast<int>(n);
    } else if (a == "--upload-bytes-per-day") {
      if (!ReadNumber(v, 0, 1LL << 40, n)) return Usage("--upload-bytes-per-day takes a number");
      settings.UploadBytesPerDay = n;
    } else if (a == "--max-store-bytes") {
      if (!ReadNumber(v, 0, 1LL << 50, n)) return Usage("--max-store-bytes takes a number");
      settings.MaxStoreBytes = n;
    } else if (a == "--store-bytes-per-address") {
      if (!ReadNumber(v, 0, 1LL << 50, n)) return Usage("--store-bytes-per-address takes a number");
      settings.StoreBytesPerAddress = n;
    } else if (a == "--store-bytes-per-network") {
      if (!ReadNumber(v, 0, 1LL << 50, n)) return Usage("--store-bytes-per-network takes a number");
      settings.StoreBytesPerNetwork = n;
    } else if (a == "--connections-per-address") {
      if (!ReadNumber(v, 1, 100000, n))
        return Usage("--connections-per-address takes a number from 1");
      settings.MaxConnectionsPerAddress = static_cast<int>(n);
    } else if (a == "--connections-per-network") {
      if (!ReadNumber(v, 1, 100000, n))
        return Usage("--connections-per-network takes a number from 1");
      settings.MaxConnectionsPerPrefix = static_cast<int>(n);
    } else if (a == "--memory-budget") {
      if (!ReadNumber(v, 1024 * 1024, 1LL << 40, n))
        return Usage("--memory-budget takes a number of bytes, from 1048576");
      settings.MemoryBudgetBytes = n;
    } else if (a == "--memory-per-address") {
      if (!ReadNumber(v, 64 * 1024, 1LL << 40, n))
        return Usage("--memory-per-address takes a number of bytes, from 65536");
      settings.MemoryPerAddressBytes = n;
    } else if (a == "--memory-per-network") {
      if (!ReadNumber(v, 64 * 1024, 1LL << 40, n))
        return Usage("--memory-per-network takes a number of bytes, from 65536");
      settings.MemoryPerNetworkBytes = n;
    } else if (a == "--memory-kept-from-replies") {
      if (!ReadNumber(v, 64 * 1024, 1LL << 40, n))
        return Usage("--memory-kept-from-replies takes a number of bytes, from 65536");
      settings.MemoryKeptFromRepliesBytes = n;
    } else if (a == "--min-body-rate") {
      if (!ReadNumber(v, 0, 1LL << 30, n)) return Usage("--min-body-rate takes a number");
      settings.MinBodyBytesPerSecond = n;
    } else if (a == "--min-reply-rate") {
      if (!ReadNumber(v, 0, 1LL << 30, n)) return Usage("--min-reply-rate takes a number");
      settings.MinReplyBytesPerSecond = n;
    } else if (a == "--connections-per-minute") {
      if (!ReadNumber(v, 0, 100000, n)) return Usage("--connections-per-minute takes a number");
      settings.ConnectionsPerMinute = static_cast<int>(n);
    } else if (a == "--connection-burst") {
      if (!ReadNumber(v, 1, 100000, n)) return Usage("--connection-burst takes a number from 1");
      settings.ConnectionBurst = static_cast<int>(n);
    } else if (a == "--idle-timeout") {
      if (!ReadNumber(v, 1, 3600, n)) return Usage("--idle-timeout takes seconds, 1 to 3600");
      settings.IdleTimeout = std::chrono::seconds(n);
    } else if (a == "--request-deadline") {
      if (!ReadNumber(v, 1, 3600, n)) return Usage("--request-deadline takes seconds, 1 to 3600");
      settings.RequestDeadline = std::chrono::seconds(n);
    } else {
      return Usage(("unknown option " + std::string(a)).c_str());
    }
  }
  if (settings.CertificateFile.empty() != settings.KeyFile.empty())
    return Usage("--cert and --key go together");

  // A file-size limit must not kill the service: a write past it fails with EFBIG instead,
  // and the store answers that as a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  // Request bodies and stored missions of a quarter of a mebibyte or more get pages of their
  // own, handed back to the system as each is freed: a crowd of large uploads answered busy
  // leaves no memory held behind it (the allocator's own threshold would grow past them).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // A reader of the log that is gone (the end of a pipe into a program that exited) must not
  // kill the service either: a write to it fails with EPIPE, and the line is dropped.
  std::signal(SIGPIPE, SIG_IGN);
  // The stop signals are blocked before any thread starts, so that every thread inherits the
  // mask and the signal waits in sigwait below, however early it comes.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  ironstrait::share::ShareService service(settings);
  if (!service.Start()) {
    std::fprintf(stderr, "ironstrait-share-server: %s\n", service.Error().c_str());
    return 1;
  }
  // Written straight to the descriptor, each line with a bound on its wait: standard error may
  // be a pipe that nobody reads.
  using ironstrait::share::WriteLine;
  WriteLine(STDERR_FILENO,
            std::string("ironstrait-share-server: serving ") +
                (settings.CertificateFile.empty() ? "HTTP" : "HTTPS") + " on " + settings.Address +
                ":" + std::to_string(service.Port()) + ", missions in " + settings.StorePath,
            std::chrono::seconds(1));
  int got = 0;
  while (sigwait(&stops, &got) != 0) {
  }
  WriteLine(STDERR_FILENO, "ironstrait-share-server: stopping (signal " + std::to_string(got) + ")",
            std::chrono::milliseconds(200));
  service.Stop();
  return 0;
}
