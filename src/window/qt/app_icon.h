#pragma once

#include <QIcon>

namespace brennik {

// The panel's icon: a stack of sheets, 32 x 32 and 16 x 16, in the 16-colour palette.
QIcon AppIcon();

}  // namespace brennik
