#pragma once

#include <QImage>
#include <string>

class QByteArray;

// Decodes a baseline or progressive JPEG with libjpeg. A corrupt or truncated
// picture gives a null image and the decoder's own words in *error.
QImage DecodeJpeg(const QByteArray& data, std::string* error);

// Checks without decoding that the data is one whole JPEG: a readable header
// and the end-of-image marker. Gives the picture's size, or false and the
// reason in *error.
bool CheckJpeg(const QByteArray& data, QSize* size, std::string* error);
