/*
 * Doubles ampersands so mnemonic widgets show them literally, and halves them again.
 */
#include "PlainText.h"

QString ForMnemonicWidget(const std::string& text)
{
    QString escaped = Q(text);
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

std::string FromMnemonicWidget(QString text)
{
    // Pairs match left to right: "&&&&" gives "&&"; a lone "&" stays.
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    return S(text);
}
