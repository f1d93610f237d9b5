#include "platform/log.h"

#include <iostream>
#include <mutex>

namespace ironstrait {

namespace {

// Guards the chain of captures and what they collect.
std::mutex& CaptureLock() {
  static std::mutex lock;
  return lock;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
  }
  return "Info";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text, bool always) {
  if (!Enabled && !always) return;
  std::lock_guard hold(CaptureLock());
  if (Echo) std::cerr << LevelName(level) << ": " << text << '\n';
  if (LogCapture::current_ != nullptr)
    LogCapture::current_->lines_.push_back(LogLine{level, std::string(text)});
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }
void Log::ToldError(std::string_view text) { Write(LogLevel::Error, text, true); }

// Captures are scoped objects, not program settings, so resetting the statics leaves a
// capture that is still alive collecting.
void Log::ResetStatics() {
  Enabled = true;
  Echo = false;
}

LogCapture::LogCapture() {
  std::lock_guard hold(CaptureLock());
  previous_ = current_;
  current_ = this;
}

LogCapture::~LogCapture() {
  std::lock_guard hold(CaptureLock());
  if (current_ == this) {
    current_ = previous_;
    return;
  }
  // Destroyed out of nesting order: unlink this capture from the chain.
  for (LogCapture* c = current_; c != nullptr; c = c->previous_) {
    if (c->previous_ == this) {
      c->previous_ = previous_;
      return;
    }
  }
}

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const LogLine& line : lines_)
    if (line.text == text) ++n;
  return n;
}

int LogCapture::CountPrefix(std::string_view prefix) const {
  int n = 0;
  for (const LogLine& line : lines_)
    if (std::string_view(line.text).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

}  // namespace ironstrait
