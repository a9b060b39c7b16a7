// @file form.h
// TForm: the main window with its caption, border, menu and window events.
#pragma once

#include <functional>
#include <string>

namespace trompezula {

class TMainMenu;

enum class TBorderStyle { bsNone, bsSingle };

class TForm {
 public:
  TForm() = default;
  virtual ~TForm() = default;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void SetCaption(const std::string& caption);
  void SetBorderStyle(TBorderStyle style);

  // The menu bar; its shortcut keys are dispatched before OnKeyDown.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu& menu);

  std::function<void(int key)> OnKeyDown;  // virtual-key code of the key pressed
  std::function<void(bool& can_close)> OnCloseQuery;
  // The window became, or stopped being, the active one.
  std::function<void()> OnActivate;
  // Set by the display that fills the client area.
  std::function<void()> OnPaint;
  std::function<void()> OnMouseMove;

  // Asks OnCloseQuery; when the close is allowed the window closes and the program ends.
  void Close();

 private:
  TMainMenu* menu_ = nullptr;
};

}  // namespace trompezula
