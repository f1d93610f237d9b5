#include "platform/background_writer.h"

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/files.h"

namespace ironstrait {

// The writer's thread fills an outcome through this alone.
struct BackgroundWriterAccess {
  static void Finish(BackgroundWriter::Outcome& o, bool ok, BackgroundWriter::Failure failure) {
    o.ok_ = ok;
    o.failure_ = std::move(failure);
    o.done_.store(true, std::memory_order_release);
  }
};

namespace {

struct Job {
  std::thread thread;
  std::shared_ptr<BackgroundWriter::Outcome> outcome;  // finished by the thread before it ends
};

// One thread per pending write; a write of a path that has one waits for it first. Threads
// end with their write, so none is left running between saves.
class Registry {
 public:
  ~Registry() { JoinAll(); }

  std::shared_ptr<const BackgroundWriter::Outcome> Start(const std::string& path,
                                                         BackgroundWriter::TextMaker make) {
    Join(path);
    auto outcome = std::make_shared<BackgroundWriter::Outcome>();
    std::thread thread([path, outcome, make = std::move(make)] {
      std::string why;
      int error = 0;
      const std::optional<std::string> text = make(why);
      const bool ok = text && Files::WriteAllTextNow(path, *text, &why, &error);
      BackgroundWriter::Failure failure;
      if (!ok) failure = {path, why, !text, error};
      BackgroundWriterAccess::Finish(*outcome, ok, std::move(failure));
    });
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_[path] = Job{std::move(thread), outcome};
    return outcome;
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
    // Joined outside the lock, so other paths' writes start and finish meanwhile.
    job.thread.join();
    return job.outcome->Ok();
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

 private:
  std::mutex mutex_;
  std::map<std::string, Job> jobs_;
};

Registry& Writes() {
  static Registry registry;
  return registry;
}

}  // namespace

std::shared_ptr<const BackgroundWriter::Outcome> BackgroundWriter::Write(const std::string& path,
                                                                         std::string text) {
  return Writes().Start(path, [text = std::move(text)](std::string&) mutable {
    return std::optional<std::string>(std::move(text));
  });
}

std::shared_ptr<const BackgroundWriter::Outcome> BackgroundWriter::WriteMade(
    const std::string& path, TextMaker make) {
  return Writes().Start(path, std::move(make));
}

std::optional<bool> BackgroundWriter::Wait(const std::string& path) { return Writes().Join(path); }

void BackgroundWriter::WaitAll() { Writes().JoinAll(); }

}  // namespace ironstrait
