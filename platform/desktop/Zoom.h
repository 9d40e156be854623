#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <array>
#include <string>

// The program's one zoom level: every window shows at it, those opened later
// too. Windows are zoomed from their definitions, so stepping up and back
// down returns them exactly to their stored layout.
class Zoom : public QObject {
    Q_OBJECT

  public:
    static constexpr std::array<int, 7> kSteps = {100, 125, 150, 175, 200, 250, 300};

    // The level every window follows.
    static Zoom& Program();

    int Percent() const { return percent_; }
    // Only a level among kSteps is taken; returns whether it was.
    bool SetPercent(int percent);
    void StepIn();
    void StepOut();
    void Reset();

    // Pixels of the stored layout as shown at this level.
    int Scaled(int pixels) const;
    // A rectangle scaled by its edges, so that neighbours that touch keep
    // touching.
    QRect Scaled(const QRect& rect) const;
    // A font whose text is at most in proportion, never wider.
    QFont Scaled(const QFont& font) const;
    qreal Factor() const { return percent_ / 100.0; }

    // Takes the level from the command line, "--zoom N" or "--zoom=N";
    // false, with the reason, where N is missing or not a step.
    bool TakeOption(const QStringList& arguments, std::string* error);

  signals:
    void Changed();

  private:
    int percent_ = 100;
};
