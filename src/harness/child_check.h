#pragma once
// A check run in a child process, so that what it does to the game (a fresh game loaded beside
// it, orders taken out and given again) leaves the running game, its statics and its random
// sequence as they were.
//
// A child starts with only the thread that forked it, and any lock another thread held at that
// moment (the allocator's, the C library's) stays taken in the child for ever: a child that
// then allocates hangs. So no fork is made while another thread runs: the saves still being
// written (each one a thread, BackgroundWriter) are waited for first, and when any other thread
// is still running the check is not made and says so.
//
// Called from the main thread only, with no other thread of the program starting meanwhile.
#include <cstdio>
#include <functional>
#include <string>

namespace ironstrait {

struct ChildCheckResult {
  bool Ran = false;  // the child ran `body` to its end
  std::string Text;  // what `body` returned; else why it did not run or end
};

// Runs `body` in a child process and hands back the text it returned. `what` names the check
// in the reasons ("the save check"). `out` and the error stream are flushed before the fork,
// so nothing buffered is written twice.
ChildCheckResult RunInChild(const std::string& what, std::FILE* out,
                            const std::function<std::string()>& body);

// The threads of this process other than the caller's, as the system lists them; -1 when the
// list cannot be read.
int OtherThreads();

}  // namespace ironstrait
