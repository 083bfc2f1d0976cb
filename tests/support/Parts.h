// A window's parts found by their object names, as Qt's own tests find them; a part that is not
// there fails the test that asks for it.
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

template <typename T>
T *Part(const QObject &window, const char *name)
{
    T *part = window.findChild<T *>(QString::fromLatin1(name));
    if (!part)
        throw std::runtime_error(std::string("no part named \"") + name + "\" of the expected kind");
    return part;
}
