#include "window/qt/app_icon.h"

#include <QPixmap>

namespace brennik {
namespace {
// The two images are kept as XPM so that the Windows resource script can use them too.
#include "window/icon/brennik16.xpm"
#include "window/icon/brennik32.xpm"
}  // namespace

QIcon AppIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap(brennik32_xpm));
    icon.addPixmap(QPixmap(brennik16_xpm));
    return icon;
}

}  // namespace brennik
