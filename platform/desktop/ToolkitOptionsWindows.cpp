#include "ToolkitOptions.h"

#include <QByteArray>

// Qt's FreeType engine, which measures the built-in face as on Linux, where
// Windows' own engines make its lines wider than the stored layouts allow.
// Windows has a display for every program, windows or none.
void ChooseToolkitOptions(bool)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}
