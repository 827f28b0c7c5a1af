#pragma once

#include <QIcon>
#include <QString>

namespace toolbox {

// An icon that the build drew into a program as a Qt resource, FOLDER/SIZE.rgba
// (packaging/icons.cmake): bare pixels, four bytes a pixel, premultiplied,
// at each size held; shown without decoding a picture. A file of the wrong
// size is left out; none where the program holds no such folder.
QIcon HeldIcon(const QString& folder);

}  // namespace toolbox
