/*
 * Registers a factory with Qt that picks a screen reader role by a widget's class name, and does
 * so once however often it is asked to.
 */
#include "Accessibility.h"

#include "platform/typeset/FormulaTextAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* RoleOf(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("FormWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("ImageWidget"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("QPlainTextEdit"))
        return FormulaTextAccessibleFor(object);
    // Null hands the question back to Qt, which goes on with its other factories and its own
    // roles.
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = (QAccessible::installFactory(RoleOf), true);
    (void)installed;
}
