// Any bytes as a window definition: either a built window or one FormError.
// Definitions may name the program's own embedded texts and pictures.
#include "platform/Forms.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray definition(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        TForm form(definition, QStringLiteral(":/content"));
        form.Loaded();
        form.Realize();
        for (TObject* component : form.Components())
            if (auto* picture = dynamic_cast<TImage*>(component))
                picture->PreparePicture();
        form.Window()->grab();
    } catch (const FormError& error) {
        if (!*error.what())
            std::abort(); // every refusal says why
    }
    return 0;
}
