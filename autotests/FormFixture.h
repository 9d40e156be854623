#pragma once

#include "platform/desktop/ClientArea.h"
#include "platform/desktop/FormWindow.h"
#include "platform/forms/Forms.h"

#include <QScrollBar>

#include <QByteArray>
#include <QString>
#include <memory>

// A window of 400 x 300 client pixels holding the given controls (JSON list
// items), built by the real loader; files are read from autotests/data.
inline QByteArray WindowJson(const QString& controls, const QString& extra = {})
{
    return QStringLiteral(R"({"name": "Test", "caption": "Test", "left": 10, "top": 10, "width": 408,
        "height": 327, "color": "clBtnFace", "font": {"name": "MS Sans Serif", "height": -11}%1,
        "controls": [%2]})")
        .arg(extra, controls)
        .toUtf8();
}

inline QString DataDir() { return QStringLiteral(MATEMATIKA_TEST_DATA); }

inline std::unique_ptr<TForm> MakeForm(const QString& controls, const QString& extra = {})
{
    auto form = std::make_unique<TForm>(WindowJson(controls, extra), DataDir());
    form->Loaded();
    return form;
}

template <class T> T* Control(const TForm& form, const char* name)
{
    return dynamic_cast<T*>(form.FindComponent(name));
}
