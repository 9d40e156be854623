#include "Jpeg.h"

#include <QByteArray>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace {

// The largest picture we decode: far above any picture of ours, far below
// what would exhaust memory.
constexpr long long kMostPixels = 16'000'000;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own handler ends the process; ours returns to the decoder.
[[noreturn]] void OnError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->escape, 1);
}

// Warnings mostly mean damaged data (a truncated file gets a made-up end):
// treat them as errors so that no half-grey picture is ever shown. A header
// of a later JFIF version than 1 harms nothing.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code != JWRN_JFIF_MAJOR)
        OnError(info);
}

// Only these convert to the RGB we show; libjpeg refuses the others (CMYK,
// YCCK) when decoding starts.
bool ShownColours(const jpeg_decompress_struct& info)
{
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        return info.num_components == 1;
    case JCS_YCbCr:
    case JCS_RGB:
        return info.num_components == 3;
    default:
        return false;
    }
}

// Walks the compressed data after the header from marker to marker without
// decoding it: finds the end-of-image marker (anything after it is ignored,
// as libjpeg does) and checks that restart markers come in order. Says what
// is wrong, or nothing.
std::string MarkerFault(const unsigned char* at, const unsigned char* end)
{
    int nextRestart = 0;
    while (at < end && (at = static_cast<const unsigned char*>(std::memchr(at, 0xFF, size_t(end - at))))) {
        while (at + 1 < end && at[1] == 0xFF) // fill bytes
            ++at;
        if (at + 1 >= end)
            break;
        const int marker = at[1];
        at += 2;
        if (marker == 0xD9)
            return {};
        if (marker == 0x00) // a 0xFF byte of the data itself
            continue;
        if (marker >= 0xD0 && marker <= 0xD7) {
            if (marker - 0xD0 != nextRestart)
                return "restart marker " + std::to_string(marker - 0xD0) + " where " + std::to_string(nextRestart) +
                       " belongs";
            nextRestart = (nextRestart + 1) % 8;
            continue;
        }
        if (end - at < 2)
            break;
        const int length = at[0] << 8 | at[1];
        if (length < 2)
            return "a marker segment of length " + std::to_string(length);
        if (marker == 0xDA) // a new scan numbers its restarts from 0
            nextRestart = 0;
        at += length;
    }
    return "the picture is cut short (no end-of-image marker)";
}

// The eighths of its size that a picture of size full is decoded at: a
// half or a quarter where libjpeg gives exactly the size shown (it halves
// and quarters as cleanly as averaging pixels would), else all of it, since
// a reduced picture scaled again blurs thin lines.
unsigned int EighthsFor(QSize full, QSize shown)
{
    for (const unsigned int eighths : {2U, 4U})
        if (QSize(static_cast<int>((static_cast<unsigned int>(full.width()) * eighths + 7) / 8),
                  static_cast<int>((static_cast<unsigned int>(full.height()) * eighths + 7) / 8)) == shown)
            return eighths;
    return 8;
}

// Runs libjpeg over the data: reads the header into *size and where it
// ends into *headerEnd and, unless image is null, decodes the picture into
// *image, at the size shown where that is not empty and libjpeg can. Holds no object with a destructor, so the error
// handler may jump back here. False on failure.
bool Run(const QByteArray& data, QSize shown, QSize* size, qsizetype* headerEnd, QImage* image, ErrorManager* manager)
{
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&manager->base);
    manager->base.error_exit = OnError;
    manager->base.emit_message = OnMessage;
    if (setjmp(manager->escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    *size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    *headerEnd = data.size() - static_cast<qsizetype>(info.src->bytes_in_buffer);
    bool decoded = true;
    if (static_cast<long long>(info.image_width) * info.image_height > kMostPixels) {
        std::snprintf(manager->message, sizeof manager->message, "picture too large");
        decoded = false;
    } else if (!ShownColours(info)) {
        const char* names[] = {"unknown", "greyscale", "RGB", "YCbCr", "CMYK", "YCCK"};
        const int space = info.jpeg_color_space <= JCS_YCCK ? info.jpeg_color_space : 0;
        std::snprintf(manager->message, sizeof manager->message,
                      "colours in %s with %d components cannot be shown (only greyscale and RGB colour)", names[space],
                      info.num_components);
        decoded = false;
    } else if (image) {
        // Decoded straight into the toolkit's own 32-bit layout (0xffRRGGBB
        // in a native word), which it scales and paints without converting
        // the whole picture first.
        info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        if (!shown.isEmpty()) {
            info.scale_num = EighthsFor(*size, shown);
            info.scale_denom = 8;
        }
        jpeg_start_decompress(&info);
        *image =
            QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
        if (image->isNull()) {
            std::snprintf(manager->message, sizeof manager->message, "picture too large");
            decoded = false;
        }
        while (decoded && info.output_scanline < info.output_height) {
            JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
        if (decoded)
            jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return decoded;
}

} // namespace

bool CheckJpeg(const QByteArray& data, QSize* size, std::string* error)
{
    if (data.isEmpty()) {
        *error = "empty file";
        return false;
    }
    ErrorManager manager{};
    qsizetype headerEnd = 0;
    if (!Run(data, {}, size, &headerEnd, nullptr, &manager)) {
        *error = manager.message;
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    *error = MarkerFault(bytes + headerEnd, bytes + data.size());
    return error->empty();
}

QImage DecodeJpeg(const QByteArray& data, std::string* error, QSize shown)
{
    if (data.isEmpty()) {
        *error = "empty file";
        return {};
    }
    QImage image;
    QSize size;
    qsizetype headerEnd = 0;
    ErrorManager manager{};
    if (!Run(data, shown, &size, &headerEnd, &image, &manager)) {
        *error = manager.message;
        return {};
    }
    return image;
}
