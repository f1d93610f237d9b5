/*
 * Builds dated news items from either one finished text or a list of texts by language.
 */
#include "world/news_event.h"

#include "world/localisation_manager.h"

namespace ironstrait {

NewsEvent::NewsEvent(int Date, std::string Message) : Message(std::move(Message)), Date(Date) {}

NewsEvent::NewsEvent(int Date, const std::vector<std::string>& Message) : Date(Date) {
  // The language is read once, so switching it later leaves this message unchanged.
  const int language = LocalisationManager::SELECTED_LANGUAGE;
  if (language >= 0 && language < static_cast<int>(Message.size()))
    this->Message = Message[static_cast<size_t>(language)];
  else if (!Message.empty())
    this->Message = Message[0];
}

}  // namespace ironstrait
