/*
 * Passes the window's caption, border and menu on to the application's host, and ends the program
 * when a close is not vetoed.
 */
#include "platform/form.h"

#include "platform/application.h"

namespace trompezula {

void TForm::SetCaption(const std::string& caption) { Application.GetHost().SetCaption(caption); }

void TForm::SetBorderStyle(TBorderStyle style) { Application.GetHost().SetBordered(style != TBorderStyle::bsNone); }

void TForm::SetMenu(TMainMenu& menu) {
  menu_ = &menu;
  Application.GetHost().SetMenu(&menu);
}

void TForm::Close() {
  bool can_close = true;
  // can_close starts true, so with no handler set the close always goes ahead.
  if (OnCloseQuery) OnCloseQuery(can_close);
  if (can_close) Application.Terminate();
}

}  // namespace trompezula
