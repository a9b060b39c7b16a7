// @file game.h
// A fixture with the whole main window on a headless host, and ways to look at its pictures.
#pragma once

#include <memory>
#include <string_view>

#include "platform/virtual_key_codes.h"
#include "shell/ventana.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

namespace trompezula {

class GameTest : public HostTest {
 protected:
  // The game started in a fresh, empty working folder: a first run.
  GameTest();
  // The game started in a fresh working folder whose options file "OPC" holds `options`.
  explicit GameTest(std::string_view options);

  // The program run again in the same folder, as after the window closed.
  void Restart();

  // A key pressed on the window, handled by the message loop.
  void Press(int key);
  // The message loop run until the game has nothing left to do at once: a result on screen
  // has gone back to the title.
  void Settle();
  // Whether every drawn (not keyed) pixel of the carried picture `file` shows on `surface`
  // with its top-left corner at (x, y).
  static bool Shows(const TDirectDrawSurface& surface, const char* file, int x, int y);

  TempFolder folder;  // made before the form: the game reads and writes its options file here
  std::unique_ptr<TForm1> form;
};

}  // namespace trompezula
