#pragma once

#include <QImage>
#include <string>

class QByteArray;

// Decodes a baseline or progressive JPEG with libjpeg. A corrupt or truncated
// picture gives a null image and the decoder's own words in *error.
QImage DecodeJpeg(const QByteArray& data, std::string* error);
