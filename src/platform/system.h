// @file system.h
// The few desktop services the game calls directly: the cursor-display counter, the blocking
// wait, the modal message box and opening a document with the desktop's default application.
#pragma once

#include <cstdint>
#include <string>

// Raises (show) or lowers (hide) the cursor-display counter and returns the new count; the
// cursor is visible while the count is 0 or more. The count starts at 0.
int ShowCursor(bool show);

// Blocks the window's thread for `ms` milliseconds.
void Sleep(std::uint32_t ms);

// A modal box with the application's title, the text and an OK button.
void ShowMessage(const std::string& text);

// Asks the desktop to open `file` (relative to the working folder) with its default
// application, without waiting; the outcome is not reported.
void ShellExecuteA(const std::string& file);
