#pragma once
// The menu's picture tutorial: full-screen pictures, one after another, each press of the
// pointer showing the next; after the last the main menu comes back. And the link to the
// players' chat, opened in the browser.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene.h"
#include "platform/ui/widgets.h"

namespace ironstrait {

class TutorialManager : public Component {
 public:
  int CurrentScreen = 0;
  std::vector<std::string> TutorialImage;  // picture names, in order
  Image* CurrentImage = nullptr;
  // Back to the main menu (the menu's ShowMenu, which hides the tutorial's panel).
  std::function<void()> ShowMenu;
  // The frame's input; the program's unless a test gives its own.
  const Input* FrameInput = nullptr;

  void StartTutorial();
  void Update() override;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<TutorialManager>(*this);
  }
};

// The players' chat server's invitation. Opened only through the platform's web-address
// opener, which refuses anything that is not http or https.
class DiscordLink : public Component {
 public:
  static constexpr const char* INVITATION = "https://chat.ironstrait.example/invite/players";
  // Opens the invitation; false when the platform refused it.
  bool Open() const;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<DiscordLink>(*this); }
};

}  // namespace ironstrait
