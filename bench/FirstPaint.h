#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

// Monotonic clock in nanoseconds, the same clock the benchmark driver reads
// before it starts a program.
inline long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Calls back once, after the watched window's first paint has been handled.
class FirstPaint : public QObject {
  public:
    FirstPaint(QWidget* window, std::function<void()> painted) : painted_(std::move(painted))
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Report after the paint itself, from the event loop.
            QMetaObject::invokeMethod(
                this, [this] { painted_(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> painted_;
    bool done_ = false;
};

// Ends the process at once: what a program does after its first paint
// (reading hidden windows ahead, tearing down) is not start-up, and is not
// counted.
[[noreturn]] inline void EndAtFirstPaint()
{
    std::fflush(stdout);
    std::_Exit(0);
}
