/*
 * Owns the toolkit and the adopted windows; a start error passed to Report makes Run return 1
 * without opening a window.
 */
#include "Application.h"

#include "Look.h"

#include <QApplication>

#include <iostream>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : qt_(std::make_unique<QApplication>(argc, argv))
{
    Application = this;
}

// The last adopted window goes first.
TApplication::~TApplication()
{
    // Windows go before the toolkit they are made of.
    while (!forms_.empty())
        forms_.pop_back();
    Application = nullptr;
}

void TApplication::Initialize()
{
    // Closing windows does not end exec(), so the event loop runs until something quits it
    // explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyClassicLook();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

void TApplication::Report(const FormError& error)
{
    std::cerr << "matematika: cannot start: " << error.what() << std::endl;
    failed_ = true;
}

int TApplication::Run()
{
    if (failed_ || forms_.empty())
        return 1;
    MainForm()->Show();
    return QApplication::exec();
}
