#pragma once

// Asks the toolkit, before it starts, for what this platform needs for the
// program to look as it does on the others. A run that shows no window
// (help, an export) needs no display. A platform that the user or a test
// names stays as named.
void ChooseToolkitOptions(bool windowless);
