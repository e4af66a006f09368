/*
 * Turns a picture's name into an image by looking it up in a fixed table and loading the SVG
 * resource found there. Callers know only the names, so artwork can be moved by changing the table
 * alone.
 */
#include "ui/ui_pictures.h"

#include "platform/pictures.h"

namespace {

struct UiPictureSource {
    const char* name;
    const char* resource;
};

// Names must be unique, since the search stops at the first match. The paths starting with ":/"
// are Qt resources compiled into the program.
constexpr UiPictureSource kUiPictures[] = {
    {"texture", ":/ui/texture.svg"},
    {"banner_strip", ":/ui/banner_strip.svg"},
    {"setup_picture", ":/ui/setup_picture.svg"},
    {"report_banner", ":/ui/report_banner.svg"},
    {"about_picture", ":/ui/about_picture.svg"},
    {"victory_sioux", ":/ui/victory_sioux.svg"},
    {"victory_cavalry", ":/ui/victory_cavalry.svg"},
    {"victory_draw", ":/ui/victory_draw.svg"},
    // The side panel's icon buttons, by the button's name.
    {"SB_ZoomIn", ":/ui/icons/zoom_in.svg"},
    {"SB_ZoomOut", ":/ui/icons/zoom_out.svg"},
    {"SB_Overlay", ":/ui/icons/map_overlay.svg"},
    {"SB_Report", ":/ui/icons/battle_report.svg"},
    {"SB_NxtUnt", ":/ui/icons/next_unit.svg"},
    {"SB_PrevUnt", ":/ui/icons/previous_unit.svg"},
    {"SB_Formation", ":/ui/icons/mount_dismount.svg"},
    {"SB_Facing", ":/ui/icons/change_facing.svg"},
    {"SB_Charge", ":/ui/icons/charge.svg"},
    {"SB_Missle", ":/ui/icons/fire.svg"},
    {"SB_Rally", ":/ui/icons/rally.svg"},
    {"SB_LStand", ":/ui/icons/last_stand.svg"},
};

}  // namespace

QImage UiPicture(const QString& name) {
    // The comparison is exact and respects case: "SB_Charge" finds ":/ui/icons/charge.svg",
    // "sb_charge" finds nothing and gives the null image below.
    for (const UiPictureSource& source : kUiPictures) {
        if (name == QLatin1String(source.name)) return LoadSvgPicture(QString::fromLatin1(source.resource));
    }
    return {};
}
