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

bool isPicture(int number)
{
    return number == Login || number == Main || number == DocumentHeader
        || (number >= FirstToolButton && number <= Tile);
}

QPixmap paint(int number)
{
    switch (number) {
    case Login:
        return paintLogin();
    case Main:
        return paintMain();
    case DocumentHeader:
        return documentHeaderPicture();
    case Tile:
        return paintTile();
    default:
        return paintToolButtonIcon(number - FirstToolButton);
    }
}

} // namespace

void preparePictures()
{
    for (int number : {int(Login), int(Main), int(DocumentHeader)})
        picture(number);
    for (int number = FirstToolButton; number <= Tile; ++number)
        picture(number);
}

const QPixmap &picture(int number)
{
    // A pixmap may only exist once the application does, hence the function-local statics.
    static const QPixmap none;
    if (!QGuiApplication::instance() || !isPicture(number))
        return none;
    // Each picture is painted when it is first shown: the login window need not wait for the
    // main window's pictures.
    auto &pictures = store();
    auto found = pictures.find(number);
    if (found == pictures.end())
        found = pictures.emplace(number, paint(number)).first;
    return found->second;
}

} // namespace pictures
