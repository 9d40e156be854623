/*
 * Returns a content file's bytes, pointing into the program for an uncompressed embedded file and
 * reading through QFile otherwise.
 */
#include "ContentFile.h"

#include <QFile>
#include <QResource>

std::optional<QByteArray> ReadContentFile(const QString& path)
{
    // Embedded files are used where they lie, without a copy.
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        // A compressed resource has no plain bytes to point at, so QFile unpacks it.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
            return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
