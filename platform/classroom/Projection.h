#pragma once

class ProjectorWindow;
class TForm;

// Shows a window's content in a projector view on its screen: a lesson
// window's lessons, a test's questions. Null, and nothing shown, where the
// window has nothing to project so (the main window, the grades): it then
// goes full screen as it is.
ProjectorWindow* Project(TForm& form);

// The projector view showing the window's content, while one does.
ProjectorWindow* ProjectorOf(const TForm& form);
