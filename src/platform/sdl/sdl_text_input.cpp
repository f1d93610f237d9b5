#include "platform/sdl/sdl_text_input.h"

#include <SDL.h>

#include <cmath>

namespace ironstrait {

SdlTextInput::SdlTextInput() {
  // SDL starts with text input on where there is a physical keyboard; the game asks for it
  // only while a field is edited.
  SDL_StopTextInput();
  SetTextInputService(this);
}

SdlTextInput::~SdlTextInput() {
  if (GetTextInputService() == this) SetTextInputService(nullptr);
  SDL_StopTextInput();
}

void SdlTextInput::Start(const Rect& r) {
  SDL_Rect rect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void SdlTextInput::Stop() { SDL_StopTextInput(); }

std::string SdlTextInput::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

}  // namespace ironstrait
