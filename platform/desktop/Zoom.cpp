/*
 * Holds one zoom percentage and scales pixels, rectangles and fonts of the stored layout by it.
 * The steps, the reset and the command line all change it through SetPercent, which refuses a
 * value outside kSteps and emits Changed only when the level really moves.
 */
#include "Zoom.h"

#include <algorithm>
#include <cmath>

Zoom& Zoom::Program()
{
    static Zoom level;
    return level;
}

bool Zoom::SetPercent(int percent)
{
    if (std::find(kSteps.begin(), kSteps.end(), percent) == kSteps.end())
        return false;
    if (percent != percent_) {
        percent_ = percent;
        emit Changed();
    }
    return true;
}

void Zoom::StepIn()
{
    // The first step above the current one: from 150 this is 175, and at 300 there is none, so the
    // level stays.
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent_);
    if (next != kSteps.end())
        SetPercent(*next);
}

void Zoom::StepOut()
{
    const auto here = std::lower_bound(kSteps.begin(), kSteps.end(), percent_);
    if (here != kSteps.begin())
        SetPercent(*(here - 1));
}

void Zoom::Reset() { SetPercent(kSteps.front()); }

int Zoom::Scaled(int pixels) const { return static_cast<int>(std::lround(pixels * Factor())); }

QRect Zoom::Scaled(const QRect& rect) const
{
    const int left = Scaled(rect.x());
    const int top = Scaled(rect.y());
    // At 150 %, x 1 and width 1 give the edges 2 and 3, so the width is 1. Scaled alone it would
    // be 2 and run into the neighbour that starts at 3.
    return {left, top, Scaled(rect.x() + rect.width()) - left, Scaled(rect.y() + rect.height()) - top};
}

// Rounded down: a text a pixel larger than in proportion would no longer fit
// the captions and options that were laid out tightly around it.
QFont Zoom::Scaled(const QFont& font) const
{
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, font.pixelSize() * percent_ / 100));
    else
        scaled.setPointSizeF(font.pointSizeF() * Factor());
    return scaled;
}

bool Zoom::TakeOption(const QStringList& arguments, std::string* error)
{
    const QString option = QStringLiteral("--zoom");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Stays empty when --zoom is the last argument, and toInt then refuses it.
        QString value;
        if (arguments[i] == option)
            value = i + 1 < arguments.size() ? arguments[++i] : QString();
        else if (arguments[i].startsWith(option + QLatin1Char('=')))
            value = arguments[i].mid(option.size() + 1);
        else
            continue;
        bool number = false;
        const int percent = value.endsWith(QLatin1Char('%')) ? value.chopped(1).toInt(&number) : value.toInt(&number);
        if (!number || !SetPercent(percent)) {
            *error = "--zoom takes one of 100, 125, 150, 175, 200, 250 and 300 (per cent), not \"" +
                     value.toStdString() + "\"";
            return false;
        }
    }
    return true;
}
