#pragma once
// Text fields' editing through SDL's text input: the on-screen keyboard on phones and the
// input method's composition near the field. Made once by the application; while no field
// is being edited text input is off, so keys stay shortcuts.
#include <string>

#include "platform/ui/widgets.h"

namespace ironstrait {

class SdlTextInput : public TextInputService {
 public:
  SdlTextInput();
  ~SdlTextInput() override;
  void Start(const Rect& screenRect) override;
  void Stop() override;
  std::string ClipboardText() const override;
};

}  // namespace ironstrait
