#include "platform/background_writer.h"

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/files.h"

namespace ironstrait {

namespace {

struct Job {
  std::thread thread;
  std::shared_ptr<bool> ok;  // set by the thread before it ends
};

// One thread per pending write; a write of a path that has one waits for it first. Threads
// end with their write, so none is left running between saves.
class Registry {
 public:
  ~Registry() { JoinAll(); }

  void Start(const std::string& path, BackgroundWriter::TextMaker make) {
    Join(path);
    auto ok = std::make_shared<bool>(false);
    std::thread thread([this, path, ok, make = std::move(make)] {
      std::string why;
      const std::optional<std::string> text = make(why);
      *ok = text && Files::WriteAllTextNow(path, *text, &why);
      if (!*ok) {
        const std::lock_guard<std::mutex> lock(mutex_);
        failures_.push_back({path, why, !text});
      }
    });
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_[path] = Job{std::move(thread), std::move(ok)};
  }

  std::optional<bool> Join(const std::string& path) {
    Job job;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      const auto it = jobs_.find(path);
      if (it == jobs_.end()) return std::nullopt;
      job = std::move(it->second);
      jobs_.erase(it);
    }
    // Joined outside the lock: a failing write takes the lock to record itself.
    job.thread.join();
    return *job.ok;
  }

  void JoinAll() {
    for (;;) {
      std::string path;
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (jobs_.empty()) return;
        path = jobs_.begin()->first;
      }
      Join(path);
    }
  }

  std::vector<BackgroundWriter::Failure> TakeFailures() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(failures_, {});
  }

 private:
  std::mutex mutex_;
  std::map<std::string, Job> jobs_;
  std::vector<BackgroundWriter::Failure> failures_;
};

Registry& Writes() {
  static Registry registry;
  return registry;
}

}  // namespace

void BackgroundWriter::Write(const std::string& path, std::string text) {
  Writes().Start(path, [text = std::move(text)](std::string&) mutable {
    return std::optional<std::string>(std::move(text));
  });
}

void BackgroundWriter::WriteMade(const std::string& path, TextMaker make) {
  Writes().Start(path, std::move(make));
}

std::optional<bool> BackgroundWriter::Wait(const std::string& path) { return Writes().Join(path); }

void BackgroundWriter::WaitAll() { Writes().JoinAll(); }

std::vector<BackgroundWriter::Failure> BackgroundWriter::TakeFailures() {
  return Writes().TakeFailures();
}

}  // namespace ironstrait
