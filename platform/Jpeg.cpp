#include "Jpeg.h"

#include <QByteArray>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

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

// Warnings mean damaged data (a truncated file gets a made-up end): treat
// them as errors so that no half-grey picture is ever shown.
void OnMessage(j_common_ptr info, int level)
{
    if (level < 0)
        OnError(info);
}

// Runs libjpeg over the data: reads the header into *size and, unless image
// is null, decodes the picture into *image. Holds no object with a
// destructor, so the error handler may jump back here. False on failure.
bool Run(const QByteArray& data, QSize* size, QImage* image, ErrorManager* manager)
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
    bool decoded = true;
    if (static_cast<long long>(info.image_width) * info.image_height > kMostPixels) {
        std::snprintf(manager->message, sizeof manager->message, "picture too large");
        decoded = false;
    } else if (image) {
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        *image =
            QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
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
    if (!Run(data, size, nullptr, &manager)) {
        *error = manager.message;
        return false;
    }
    if (!data.endsWith("\xFF\xD9")) {
        *error = "the picture is cut short (no end-of-image marker)";
        return false;
    }
    return true;
}

QImage DecodeJpeg(const QByteArray& data, std::string* error)
{
    if (data.isEmpty()) {
        *error = "empty file";
        return {};
    }
    QImage image;
    QSize size;
    ErrorManager manager{};
    if (!Run(data, &size, &image, &manager)) {
        *error = manager.message;
        return {};
    }
    return image;
}
