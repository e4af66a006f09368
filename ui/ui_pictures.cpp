#include "ui/ui_pictures.h"

#include "platform/pictures.h"

namespace {

struct UiPictureSource {
    const char* name;
    const char* resource;
};

constexpr UiPictureSource kUiPictures[] = {
    {"texture", ":/ui/texture.svg"},
    {"banner_strip", ":/ui/banner_strip.svg"},
    {"setup_picture", ":/ui/setup_picture.svg"},
    {"report_banner", ":/ui/report_banner.svg"},
    {"about_picture", ":/ui/about_picture.svg"},
    {"victory_sioux", ":/ui/victory_sioux.svg"},
    {"victory_cavalry", ":/ui/victory_cavalry.svg"},
    {"victory_draw", ":/ui/victory_draw.svg"},
};

}  // namespace

QImage UiPicture(const QString& name) {
    for (const UiPictureSource& source : kUiPictures) {
        if (name == QLatin1String(source.name)) return LoadSvgPicture(QString::fromLatin1(source.resource));
    }
    return {};
}
