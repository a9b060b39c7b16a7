/*
 * Passes cursor, sleep, message and document calls on to the application's host.
 */
#include "system.h"

#include "application.h"

namespace {
int cursor_count = 0;
}

int ShowCursor(bool show) {
  // From 0, one hide gives -1 and the cursor is hidden; one show brings it back to 0 and shows it.
  cursor_count += show ? 1 : -1;
  Application.GetHost().SetCursorVisible(cursor_count >= 0);
  return cursor_count;
}

void Sleep(std::uint32_t ms) { Application.GetHost().Delay(ms); }

void ShowMessage(const std::string& text) { Application.GetHost().ShowMessage(Application.Title, text); }

void ShellExecuteA(const std::string& file) { Application.GetHost().OpenDocument(file); }
