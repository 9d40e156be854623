/*
 * Judges by Qt's platform name, which is empty until the application object exists.
 */
#include "SingleProgram.h"

#include <QGuiApplication>

bool OnSharedDesktop()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
