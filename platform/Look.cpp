/*
 * Gives the program its classic desktop appearance: the Windows widget style, a palette built from
 * named system colours and a default font. The font comes from DefinitionFont, which turns any
 * face, height and weight into a QFont, so the default follows the same size rule as its other
 * callers.
 */
#include "Look.h"

#include "PlainText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>

namespace {

const char* const kDialogFace = "MS Sans Serif";
// Liberation Sans has the classic face's metrics closely enough for the
// stored layouts; DejaVu Sans is wider but always has Cyrillic.
const QStringList kStandIns = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("DejaVu Sans")};

} // namespace

void ApplyClassicLook()
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QFont::insertSubstitutions(QString::fromLatin1(kDialogFace), kStandIns);

    QPalette palette = QApplication::palette();
    // Dereferencing without a test holds only because SystemColor knows each name used here; an
    // unknown name gives nullopt.
    palette.setColor(QPalette::Window, *SystemColor("clBtnFace"));
    palette.setColor(QPalette::Button, *SystemColor("clBtnFace"));
    palette.setColor(QPalette::Base, *SystemColor("clWindow"));
    palette.setColor(QPalette::WindowText, *SystemColor("clWindowText"));
    palette.setColor(QPalette::Text, *SystemColor("clWindowText"));
    palette.setColor(QPalette::ButtonText, *SystemColor("clWindowText"));
    QApplication::setPalette(palette);
    QApplication::setFont(DefinitionFont(kDialogFace, -11, false));
}

QFont DefinitionFont(const std::string& face, int height, bool bold)
{
    QFont font(Q(face));
    // A negative height is the pixel size itself, so -11 gives 11. A positive one is cut to three
    // quarters, so 16 gives 12; 0 and 1 would come out as 0, which Qt does not accept, and are
    // raised to 1.
    font.setPixelSize(height < 0 ? -height : std::max(1, height * 3 / 4));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

std::optional<QColor> SystemColor(const std::string& name)
{
    if (name == "clBtnFace")
        return QColor(240, 240, 240);
    if (name == "clBtnHighlight" || name == "clWindow")
        return QColor(255, 255, 255);
    if (name == "clWindowText")
        return QColor(0, 0, 0);
    return std::nullopt;
}
