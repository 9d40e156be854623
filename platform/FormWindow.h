#pragma once

#include <QScrollArea>
#include <QWidget>

#include <functional>

// The top-level widget of a window: asks its form what closing means.
class FormWindow : public QWidget {
  public:
    FormWindow();

    std::function<void()> onClose;

  protected:
    void closeEvent(QCloseEvent* event) override;
};

// The client area: scroll bars appear while some control reaches past it.
class ClientArea : public QScrollArea {
  public:
    explicit ClientArea(QWidget* parent);

    // Sizes the scrolled canvas to the controls' extent.
    void FitContents();
};
