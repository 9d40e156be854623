#pragma once
// pictures/: decoding the JPEG pictures with libjpeg. May include embedded/ only.

#include <QImage>
#include <string>

class QByteArray;

// Decodes a JPEG with libjpeg (baseline, progressive or arithmetic-coded;
// greyscale or colour). A corrupt or truncated
// picture gives a null image and the decoder's own words in *error. A
// picture rendered at two or four times the size shown is decoded straight
// at that size, at a quarter or a sixteenth of the cost.
QImage DecodeJpeg(const QByteArray& data, std::string* error, QSize shown = {});

// Checks without decoding what can be checked cheaply: a readable header,
// colours that can be shown, restart markers in order and the end-of-image
// marker. Gives the picture's size, or false and the reason in *error.
bool CheckJpeg(const QByteArray& data, QSize* size, std::string* error);
