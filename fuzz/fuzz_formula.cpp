// Any bytes as a formula's drawing: refused with a reason, or read into a
// drawing with a size that draws without fault.
#include "platform/typeset/FormulaDrawing.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString why;
    const auto drawing = FormulaDrawing::Parse(bytes, &why);
    if (!drawing) {
        if (why.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    if (drawing->ViewBox().isEmpty())
        std::abort();
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing->Draw(&painter, QRectF(0, 0, 32, 16), Qt::black);
    return 0;
}
