#pragma once

#include <QWidget>

#include <functional>

// A stored outer size includes a frame of 4-pixel borders and a 19-pixel title
// bar, and a 19-pixel menu bar where the window has one.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;
constexpr int kMenuBarHeight = 19;

// The top-level widget of a window: asks its form what closing means.
class FormWindow : public QWidget {
    Q_OBJECT

  public:
    FormWindow();

    std::function<void()> onClose;
    // Called once the window is back from full screen, at its earlier place
    // and size.
    std::function<void()> onLeftFullScreen;
    // Asked before the window goes full screen: true where the window's
    // content is shown on the screen another way instead (a projector view).
    std::function<bool()> onFullScreen;
    // Called once the window is back from being minimised.
    std::function<void()> onRestored;

    // Full screen, and back to the place and size the window had before.
    void ToggleFullScreen();

    // Whether the window has been on screen, and so knows its frame.
    bool ShownBefore() const { return shownBefore_; }

    // Where the client area stood within the frame before full screen took
    // the frame away: null until then.
    QPoint FrameOffsetBeforeFullScreen() const { return frameOffset_; }

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    bool shownBefore_ = false;
    QPoint frameOffset_;
};
