// The colours of the wireframes, shared by the screen and the scene pictures.
#pragma once

#include "host/render/canvas.h"

namespace bowline::render::style {

inline constexpr Colour kMargin{0.80, 0.80, 0.82};      // the device area outside the stage
inline constexpr Colour kStage{0.97, 0.97, 0.95};       // the stage (screens); the scene's paper
inline constexpr Colour kStageOutline{0.85, 0.05, 0.55};
inline constexpr Colour kDeviceOutline{0.35, 0.35, 0.40};
inline constexpr Colour kCaption{0.10, 0.10, 0.12};
inline constexpr Colour kCaptionBacking{0.98, 0.98, 0.96, 0.60};

// Screens.
inline constexpr Colour kImage{0.20, 0.40, 0.70};
inline constexpr Colour kLabel{0.80, 0.45, 0.05};
inline constexpr Colour kContainer{0.50, 0.15, 0.60};
inline constexpr Colour kButtonUp{0.10, 0.55, 0.20};
inline constexpr Colour kButtonOver{0.45, 0.70, 0.10};
inline constexpr Colour kButtonDown{0.05, 0.35, 0.10};
inline constexpr Colour kButtonDisable{0.50, 0.50, 0.50};
inline constexpr double kFillAlpha = 0.22;
inline constexpr double kHiddenAlpha = 0.30;

// Scenes.
inline constexpr Colour kGroundLine{0.25, 0.45, 0.10};
inline constexpr Colour kRope{0.45, 0.28, 0.10};
inline constexpr Colour kFigure{0.70, 0.10, 0.10};
inline constexpr Colour kBow{0.05, 0.30, 0.75};
inline constexpr Colour kHint{0.90, 0.35, 0.00};
inline constexpr double kRecordAlpha = 0.18;

}  // namespace bowline::render::style
