#pragma once

// A window whose client area scrolls shows the control that takes the focus
// by the keys or by code, and the control clicked. Only these: a window that
// becomes active, or a menu that closes, gives the focus back where it was
// and the window stays as the pupil left it.
void InstallFocusInView();
