#pragma once

#include <QString>
#include <string>

// Every text the program shows is plain text: "&" is never an access key.
QString ForMnemonicWidget(const std::string& text);
// The text back from such a widget.
std::string FromMnemonicWidget(QString text);

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }
