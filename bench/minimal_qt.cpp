// The yardstick: a bare Qt program with the main window's size, font and
// nine buttons. Prints the monotonic time of its first paint, then ends.
#include "FirstPaint.h"

#include <QApplication>
#include <QFont>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    window.setFont(font);
    window.setWindowTitle(QStringLiteral("Математика"));
    window.setGeometry(191, 106, 190 - 8, 526 - 27);
    const char* captions[] = {"Алгебра",      "Геометрия",      "Тригонометрия", "Стереометрия", "Биноми",
                              "Тест Алгебра", "Тест геометрия", "Оценки",        "Изход"};
    for (int i = 0; i < 9; ++i)
        (new QPushButton(QString::fromUtf8(captions[i]), &window))->setGeometry(16, 40 + 40 * i, 161, 33);
    FirstPaint probe(&window, [] {
        std::printf("first-paint %lld\n", MonotonicNanoseconds());
        EndAtFirstPaint();
    });
    window.show();
    return QApplication::exec();
}
