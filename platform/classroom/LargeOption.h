#pragma once

#include <QRadioButton>

#include <functional>

// An option as large as its font, for a screen seen across a classroom: a
// circle one line high, the words wrapped to the width given, and the whole
// option a target for the mouse. It holds no choice of its own: a click asks
// onChoose, and the owner sets what it shows with setChecked.
class LargeOption : public QRadioButton {
  public:
    LargeOption(const QString& words, QWidget* parent);

    const QString& Words() const { return words_; }

    std::function<void()> onChoose;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;

  private:
    // Room around the option and between its circle and its words.
    int Padding() const;
    int Circle() const;
    int WordsLeft() const;
    QRect WordsRect(int width) const;

    QString words_;
};
