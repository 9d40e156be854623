/*
 * Prints to standard error when that has a handle of a known type, else shows the line in a
 * message box that waits for OK.
 */
#include "StartFailure.h"

#include <QString>

#include <iostream>

#include <windows.h>

void ShowStartFailure(const std::string& line)
{
    const HANDLE stream = ::GetStdHandle(STD_ERROR_HANDLE);
    if (stream && stream != INVALID_HANDLE_VALUE && ::GetFileType(stream) != FILE_TYPE_UNKNOWN) {
        std::cerr << line << std::endl;
        return;
    }
    ::MessageBoxW(nullptr, QString::fromStdString(line).toStdWString().c_str(), L"Математика", MB_OK | MB_ICONERROR);
}
