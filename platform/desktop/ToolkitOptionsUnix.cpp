#include "ToolkitOptions.h"

#include <QByteArray>

// Qt's platforms here measure and draw text with FreeType already.
void ChooseToolkitOptions(bool windowless)
{
    // A teacher may make papers on a machine without a display, over ssh.
    if (windowless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}
