#include "ToolkitOptions.h"

#include <QByteArray>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Qt's platforms here measure and draw text with FreeType already.
void ChooseToolkitOptions(bool windowless)
{
    // A teacher may make papers on a machine without a display, over ssh.
    if (windowless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
#if defined(__GLIBC__)
    // A picture's pixels are allocated and given back at every zoom step and
    // every opening. The C library would otherwise raise its threshold for
    // mapping a block of its own after the first such block is given back,
    // and place later pictures in its heap, which it keeps: 35 MB more at the
    // peak over a long lesson with many zoom steps.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}
