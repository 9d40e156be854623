#pragma once

// The random pupil's settings from the environment. A value that is set but
// is not a whole number in range is refused: running another seed or length
// than the one asked for would replay the wrong run without a word.
#include <QByteArray>
#include <QtGlobal>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

// The variable's value as an unsigned number, nothing if it is not set; an
// error text if it is set but malformed or out of range.
inline std::optional<uint64_t> UnsignedSetting(const char* variable, uint64_t largest, std::string* error)
{
    if (!qEnvironmentVariableIsSet(variable))
        return std::nullopt;
    const QByteArray text = qgetenv(variable);
    uint64_t value = 0;
    const char* end = text.constData() + text.size();
    const auto [stop, failure] = std::from_chars(text.constData(), end, value);
    if (text.isEmpty() || failure != std::errc() || stop != end || value > largest)
        *error = std::string(variable) + "=" + text.toStdString() + " is not a whole number from 0 to " +
                 std::to_string(largest);
    return value;
}
