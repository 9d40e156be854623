#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program's command line asks, read with the conventions of a
// desktop program: --help and --version answer on standard output and end
// the program; an option it does not know, or one asked wrongly, ends it with
// one line on standard error and status 2.
struct ProgramOptions {
    // Set where the program ends at once, with this status.
    std::optional<int> exitStatus;
    // The zoom level as given, checked when the windows are made; empty for
    // the default.
    QString zoom;
    // A PDF to write instead of showing the windows, and what goes on it: a
    // lesson by its name, or a test by its name ("algebra", "geometry").
    QString exportPdf;
    QString lesson;
    QString test;

    // Whether the program runs without its windows.
    bool Exports() const { return !exportPdf.isEmpty(); }
};

// Reads the arguments (the program's name first), printing what --help,
// --version or a mistake ask for.
ProgramOptions ReadProgramOptions(const QStringList& arguments);

// Whether the raw command line asks for something that needs no display
// (help, the version, an export), read before the toolkit starts.
bool WantsNoDisplay(int argc, char** argv);
