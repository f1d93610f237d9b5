#pragma once
// The small components of the game screen's popups and windows: the news and hot-seat
// popups (one message each, closed by the player) and the battle-log window of a reviewed
// location.
#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

class NewsPopup : public Component {
 public:
  Label* Text = nullptr;  // the message, rich text

  void SetText(const std::string& s) {
    if (Text) Text->text = s;
  }
  // Closes the popup; the next queued item may then come.
  void Hide() {
    if (Owner()) Owner()->SetActive(false);
  }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<NewsPopup>(*this); }
};

class LogWindowManager : public Component {
 public:
  Label* LogTitle = nullptr;
  Label* LogText = nullptr;
  ScrollView* Scroller = nullptr;

  void SetLog(const std::string& title, const std::string& log) {
    if (LogTitle) LogTitle->text = title;
    if (LogText) LogText->text = log;
  }
  // Back to the top of the log.
  void ResetPosition() {
    if (Scroller) Scroller->SetVerticalNormalizedPosition(1);
  }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<LogWindowManager>(*this);
  }
};

}  // namespace ironstrait
