// Where the built-in pictures live: the only place that names them.
#pragma once

namespace lumora {

// The stored world maps and the time-zone mask, each 960 x 510 pixels.
inline constexpr const char* kDayMapResource = ":/pictures/map_day.png";
inline constexpr const char* kNightMapResource = ":/pictures/map_night.png";
inline constexpr const char* kPoliticalDayMapResource = ":/pictures/map_polit_day.png";
inline constexpr const char* kPoliticalNightMapResource = ":/pictures/map_polit_night.png";
inline constexpr const char* kZoneMaskResource = ":/pictures/zone_mask.png";
// The splash picture (553 x 165) and the window icon (32 x 32).
inline constexpr const char* kSplashResource = ":/pictures/splash.png";
inline constexpr const char* kIconResource = ":/pictures/icon.png";

inline constexpr int kStoredPictureWidth = 960;
inline constexpr int kStoredPictureHeight = 510;

}  // namespace lumora
