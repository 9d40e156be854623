#pragma once
// embedded/: reading the content built into the program (window definitions,
// lesson texts, pictures, formula renderings). Includes no other room.

#include <QByteArray>
#include <QString>
#include <optional>

// A content file's bytes: an embedded one in place, without a copy; nothing
// if it is missing.
std::optional<QByteArray> ReadContentFile(const QString& path);
