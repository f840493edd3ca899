// The built-in help document, compiled in as a Qt resource under
// ":/help/lumora-help.html".
#pragma once

namespace lumora {

// Registers the help document with Qt's resource system (once; later calls
// do nothing), for the same reason as InitBuiltInPictures.
void InitBuiltInHelp();

}  // namespace lumora
