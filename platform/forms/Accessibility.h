#pragma once

// Gives our own widget classes their roles for screen readers: a window is a
// window (a frame), a picture a graphic named by its description.
void InstallAccessibleRoles();
