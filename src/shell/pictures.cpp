#include "shell/pictures.h"

#include "output/documentheader.h"
#include "shell/banners.h"
#include "shell/toolbaricons.h"

#include <QGuiApplication>

#include <map>

namespace pictures {
namespace {

static_assert(kToolButtonIconCount == LastToolButton - FirstToolButton + 1, "one icon per tool button");

std::map<int, QPixmap> &store()
{
    static std::map<int, QPixmap> pictures;
    return pictures;
}

} // namespace

void preparePictures()
{
    auto &pictures = store();
    if (!pictures.empty())
        return;
    pictures[Login] = paintLogin();
    pictures[Main] = paintMain();
    pictures[DocumentHeader] = documentHeaderPicture();
    for (int number = FirstToolButton; number <= LastToolButton; ++number)
        pictures[number] = paintToolButtonIcon(number - FirstToolButton);
    pictures[Tile] = paintTile();
}

const QPixmap &picture(int number)
{
    // A pixmap may only exist once the application does, hence the function-local statics.
    static const QPixmap none;
    if (QGuiApplication::instance())
        preparePictures();
    const auto &pictures = store();
    const auto found = pictures.find(number);
    return found == pictures.end() ? none : found->second;
}

} // namespace pictures
