#pragma once
// A scripted session of the game program: input put in as a player's hands would (mouse
// clicks, taps, drags, pinches, the wheel, keys, long presses), checks of what the screen
// shows, and screenshots, one command a line. `ironstrait --script FILE` plays one; the
// end-to-end tests are such sessions.
//
//   frames N                 let N frames pass
//   wait-scene NAME [N]      frames until the scene NAME is up (at most N, default 600)
//   wait-visible OBJECT [N]  frames until OBJECT shows (at most N, default 300)
//   click OBJECT             left click on the centre of an interface object
//   click-at X Y             left click at a pixel
//   tap OBJECT | tap-at X Y  the same with a finger
//   click-base NAME          a left click on the marker of the place NAME (fails when it
//                            lies outside the window, when the interface would take the
//                            click where it lands, or when the map would pick another marker)
//   click-covered-base NAME  the same click where an interface object covers the marker
//                            (fails when none does)
//   tap-until OBJECT CONTROL...  taps whichever of the controls shows until OBJECT shows
//                            (a review's next and skip controls until the turn's orders)
//   dismiss CONTROL...       taps whichever of the controls shows until none does (the close
//                            controls of popups, which keep every press from the screen)
//   choose DROPDOWN N        clicks the dropdown open, scrolls its list to entry N (from 0)
//                            with the wheel when it lies outside the list's shown part, and
//                            clicks it; fails when the entry cannot be reached or the
//                            dropdown does not close on it
//   hold OBJECT SECONDS      a finger held on the object that long, then lifted
//   drag X1 Y1 X2 Y2 N       the mouse dragged with the left button over N frames
//   swipe X1 Y1 X2 Y2 N      one finger dragged over N frames
//   pinch X Y FROM TO N      two fingers about (X, Y) moved from FROM to TO pixels apart
//   wheel X Y NOTCHES        the wheel turned with the pointer at (X, Y)
//   key NAME [N]             a key pressed and let go ("return", "left", "1", "f12"), N times
//   type TEXT                the rest of the line typed into the field being edited
//   paste                    the clipboard's text put into the field being edited
//   expect-text OBJECT TEXT  the object's label (its own or its first child's) holds TEXT; a
//                            text field's own text, not its placeholder
//   wait-text OBJECT TEXT    frames until the object's label holds TEXT (at most 30 seconds)
//   expect-visible OBJECT    the object shows
//   expect-hidden OBJECT     the object is absent or hidden
//   expect-whole OBJECT      the object's label shows its whole text: inside the window, no
//                            ellipsis, no line below its box
//   expect-listed OBJECT TEXT  some label under the object (a list entry of a list) holds
//                        TEXT
//   expect-lines OBJECT N    the object's label lays its text out in N lines in its box (an
//                            alert that reads in one line)
//   expect-entries-shown LIST N  at least N entries of the scroll view LIST (or of the view
//                            that holds LIST) show whole within its part on the screen
//   expect-lines-whole OBJECT  every line of the object's label that shows at all shows
//                            whole, within its view (a scroll view's viewport) and the
//                            window, and one at least does
//   expect-fade OBJECT F G   the object's label (an alert, shown a few frames already) is
//                            hidden within G seconds of frame time from now, not a quarter
//                            second sooner, fully opaque until its last F seconds, which fade
//   expect-rect OBJECT AX0 AY0 AX1 AY1 OX0 OY0 OX1 OY1
//                            the interface object's anchors (min, max) and offsets (min, max)
//   expect-viewport OBJECT X Y W H  the viewport of the camera on OBJECT, in screen fractions
//   expect-picture OBJECT NAME  the image OBJECT shows a picture whose name holds NAME
//   print OBJECT             writes "script: OBJECT: <label text>"
//   expect-map fits          the map covers its places: within the camera's bounds and the
//                            land drawn, the default view over their middle at their zoom,
//                            the port symbols at marker scale
//   expect-map moved|zoomed  the view moved (or zoomed) since the last expect-map
//   expect-map symbols-coloured  every force symbol shown is in one of its side's colours,
//                            and in none the last such check did not see
//   expect-map style N       the map is drawn in style N (background, front line, damage)
//   expect-map names-shown|names-hidden   the places' name labels as the switch says
//   expect-map imperial|metric            the units of measure in force
//   click-in OBJECT FX FY    left click at a point of the object's box, in fractions of it
//                            (0 0 its top left, 1 1 its bottom right): a slider's far end
//   print-presentation N     writes "script: presentation:" and the presentation stream's
//                            next N raw draws (1 to 64), peeked at without taking them
//   screenshot FILE          writes the last frame drawn (a write that fails fails the
//                            session and keeps the picture there)
//   cut-file FILE BYTES      keeps only the first BYTES bytes of FILE in the game's data folder,
//                            as a copy cut off or a failing disk leaves it (outside the game:
//                            nothing of the game is told)
//   quit                     ends the program
// Pixels are the window's drawable pixels. Blank lines and lines starting with # are skipped.
// A failed check ends the session with its line and what was seen.
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/sdl/sdl_inject.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"

namespace ironstrait {

class InputScript {
 public:
  // False with `error` ("line N: ...") when a line is not a command it knows or its
  // arguments are wrong.
  bool Load(const std::string& text, std::string* error);

  enum class State { Running, Done, Quit, Failed };
  // After each frame drawn: carries the script on, pushing the next frame's input.
  State Step(SceneManager& scenes, SdlWindow& window, SdlBackend& backend, std::string* message);

  struct Command {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    std::vector<float> numbers;  // the numeric arguments, where the verb takes numbers
  };

 private:
  std::vector<Command> commands_;
  static constexpr std::chrono::seconds WAIT_TEXT_LIMIT{30};
  size_t next_ = 0;
  std::chrono::steady_clock::time_point waitStart_{};
  int frame_ = 0;  // frames spent on the current command
  Vector2 pressedAt_{};
  int tapPhase_ = 0;      // tap-until: 0 looking, 1 finger down, 2 lifted
  float fadeTime_ = 0;    // expect-fade: frame time since it began
  float fadeStart_ = -1;  // expect-fade: when the label began to fade, or -1
  // choose: the frame its entry was clicked on (-1 while it is being scrolled into view),
  // and where the entry stood at the last wheel notch.
  int chosenAt_ = -1;
  float chooseLastTop_ = 0;
  int chooseStuck_ = 0;  // notches in a row that left the entry where it stood
  static constexpr int CHOOSE_SCROLL_LIMIT = 120;
  // The view at the last expect-map, for "moved" and "zoomed".
  bool mapMarked_ = false;
  Vector3 mapMark_{};
  float mapMarkZoom_ = 0;
  // The tints of each side's force symbols at the last "symbols-coloured", Axis first.
  bool symbolsMarked_ = false;
  std::array<std::vector<Colour>, 2> symbols_;
};

}  // namespace ironstrait
