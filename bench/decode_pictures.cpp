// Decodes every embedded picture with the program's decoder and reports the
// time it takes and the bytes allocated while doing it.
#include "platform/pictures/Jpeg.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

extern "C" {
// These glibc entry points do the real allocation; calling malloc from its own replacement below
// would recurse without end.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
}

namespace {
// Constant-initialised, so the replacements can read it even for allocations made before main
// runs.
bool counting = false;
size_t allocated = 0;
size_t allocations = 0;
} // namespace

// Every allocation in the process passes here; only those made while
// decoding are counted.
extern "C" void* malloc(size_t size)
{
    if (counting) {
        allocated += size;
        ++allocations;
    }
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    if (counting) {
        allocated += count * size;
        ++allocations;
    }
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, size_t size)
{
    if (counting) {
        // Adds the whole new size, not the growth: a block taken from 100 to 150 bytes adds 150.
        // Frees are not subtracted, so the total is bytes requested, not peak use.
        allocated += size;
        ++allocations;
    }
    return __libc_realloc(block, size);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<QByteArray> pictures;
    QDirIterator it(QStringLiteral(":/content"), {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Files are read into memory before the rounds, which keeps reading out of the times; one
        // that fails to open is left out.
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            pictures.push_back(file.readAll());
    }
    std::vector<double> times;
    long long pixels = 0;
    for (int round = 0; round < 21; ++round) {
        std::vector<QImage> decoded;
        // Reserved before counting starts, so this vector's own storage is not in the totals.
        decoded.reserve(pictures.size());
        QElapsedTimer timer;
        // Only the first of the 21 rounds is counted, so the totals describe one pass.
        counting = round == 0;
        timer.start();
        for (const QByteArray& picture : pictures) {
            std::string error;
            decoded.push_back(DecodeJpeg(picture, &error));
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
        counting = false;
        if (round == 0)
            for (const QImage& image : decoded)
                pixels += image.width() * image.height();
    }
    const double first = times.front();
    // The first round stays at index 0, outside the sort; index 21 / 2 = 10 is then the tenth
    // smallest of the 20 later rounds.
    std::sort(times.begin() + 1, times.end());
    std::printf("decode pictures %zu pixels %lld first_ms %.2f median_ms %.2f allocated_bytes %zu allocations %zu\n",
                pictures.size(), pixels, first, times[times.size() / 2], allocated, allocations);
    return 0;
}
