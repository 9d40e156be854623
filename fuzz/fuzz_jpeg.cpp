// Any bytes as a picture: the check and the decoder either accept them or
// give a reason, and agree on the size of what they accept.
#include "platform/pictures/Jpeg.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::string why;
    QSize checked;
    const bool whole = CheckJpeg(bytes, &checked, &why);
    if (!whole && why.empty())
        std::abort();
    why.clear();
    const QImage image = DecodeJpeg(bytes, &why);
    if (image.isNull() == why.empty())
        std::abort(); // a failure always says why, a success never does
    if (whole && !image.isNull() && image.size() != checked)
        std::abort();
    return 0;
}
