// The built-in pictures: the four stored maps, the time-zone mask, the splash
// picture and the icon, compiled in as Qt resources under ":/pictures/"
// (their names: render/PictureResources.h).
#pragma once

namespace lumora {

// Registers the pictures with Qt's resource system. Call it before the first
// load of a ":/pictures/" path; later calls do nothing. The resources sit in
// a static library, whose initialiser the linker would otherwise be free to
// drop, so the registration is made explicit here.
void InitBuiltInPictures();

}  // namespace lumora
