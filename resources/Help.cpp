#include "resources/Help.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static int RegisterHelp() {
    Q_INIT_RESOURCE(lumora_help);
    return 0;
}

namespace lumora {

void InitBuiltInHelp() { [[maybe_unused]] static const int registered = RegisterHelp(); }

}  // namespace lumora
