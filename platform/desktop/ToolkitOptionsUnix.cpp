#include "ToolkitOptions.h"

// Qt's platforms here measure and draw text with FreeType already.
void ChooseToolkitOptions() {}
