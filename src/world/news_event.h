#pragma once
// A dated news message in the selected language, queued for the game screen's pop-up.
#include <string>
#include <vector>

namespace ironstrait {

class NewsEvent {
 public:
  std::string Message;
  int Date = 0;  // the month number the news belongs to

  NewsEvent(int Date, std::string Message);
  // One text per language, by language number; a language with no text of its own gets
  // the English one.
  NewsEvent(int Date, const std::vector<std::string>& Message);
};

}  // namespace ironstrait
