#pragma once

#include <string>

// Tells the user, in one line, why the program cannot start: on the error
// stream, or where the program has none (a Windows program started from its
// menu), in a message box.
void ShowStartFailure(const std::string& line);
