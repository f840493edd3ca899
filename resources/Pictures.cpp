#include "resources/Pictures.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static int RegisterPictures() {
    Q_INIT_RESOURCE(lumora_pictures);
    return 0;
}

namespace lumora {

void InitBuiltInPictures() {
    // Registered once per program run, on first use.
    [[maybe_unused]] static const int registered = RegisterPictures();
}

}  // namespace lumora
