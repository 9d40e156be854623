#include "Look.h"

#include "Zoom.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

const char* const kDialogFace = "MS Sans Serif";
// The face built into the program stands in for the classic dialog face on
// every platform: its metrics are close enough to the classic face's for the
// stored layouts, and it has Cyrillic and every sign the lessons show, which
// neither Windows' own dialog face (outside Cyrillic systems) nor Wine's has.
const char* const kBuiltInFace = "Liberation Sans";
const char* const kBuiltInFaceFiles[] = {":/faces/LiberationSans-Regular.ttf", ":/faces/LiberationSans-Bold.ttf"};

// The classic compact style, with group captions 6 pixels in from the frame
// instead of 8 and options 4 pixels from their circle: the long questions and
// topics were laid out for the classic face, and the stand-in needs the room.
// Option circles, check boxes and scroll bars grow with the zoom level.
class ClassicStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && part == SC_GroupBoxLabel)
            rect.translate(-Zoom::Program().Scaled(2), 0);
        return rect;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const Zoom& zoom = Zoom::Program();
        switch (metric) {
        case PM_RadioButtonLabelSpacing:
            return zoom.Scaled(4);
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ScrollBarExtent:
            return zoom.Scaled(QProxyStyle::pixelMetric(metric, option, widget));
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

void ApplyClassicLook()
{
    QApplication::setStyle(new ClassicStyle(QStyleFactory::create(QStringLiteral("Windows"))));
    // Built in for systems without the face (Windows, say); where the system
    // has it in both weights, registering the same face again would only
    // cost start-up time.
    const QString face = QString::fromLatin1(kBuiltInFace);
    const QStringList styles = QFontDatabase::styles(face);
    if (!styles.contains(QStringLiteral("Regular")) || !styles.contains(QStringLiteral("Bold")))
        for (const char* file : kBuiltInFaceFiles)
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));

    QPalette palette = QApplication::palette();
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
    QFont font(face == kDialogFace ? QString::fromLatin1(kBuiltInFace) : QString::fromStdString(face));
    font.setPixelSize(height < 0 ? -height : std::max(1, height * 3 / 4));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    // Glyphs fitted to the pixel grid upright only, with the face's own
    // advances: the same widths on every platform, where full hinting (the
    // default of Qt's own FreeType engine on Windows) widens the lines.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // The stand-in runs about 4% wider than the classic dialog face, which
    // the stored layouts were measured with.
    if (face == kDialogFace)
        font.setStretch(96);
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
