// Where the controls of the main window stand: pixels from the top left corner of Picture1,
// the 1027 x 748 container that holds them all, and the colours they are drawn in.
#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <array>

namespace skald::ui::layout {

inline constexpr QSize kPicture1{1027, 748};

// File panel.
inline constexpr QRect kDir2{24, 8, 161, 186};
inline constexpr QRect kFile2{184, 8, 185, 184};
inline constexpr QRect kDrive2{24, 176, 193, 21};
inline constexpr QRect kReadLogfileCheck{216, 176, 137, 17};

// Player panel: button i stands kPlayerNameStep * i pixels below button 0.
inline constexpr QRect kPlayerNameOption{400, 8, 153, 25};
inline constexpr int kPlayerNameStep = 24;

// War Belt panel.
inline constexpr QRect kWarBeltList{552, 8, 457, 186};

// The cover pictures over the three panels, SelectLogfilePicture 0 to 2.
inline constexpr std::array<QRect, 3> kCovers = {QRect{0, 8, 369, 193}, QRect{368, 8, 181, 193},
                                                 QRect{544, 8, 468, 196}};

// The sides above the army frame.
inline constexpr QRect kDefLAB{32, 224, 321, 57};
inline constexpr QRect kAttLAB{680, 224, 321, 57};

// The army frame and the black border line around it.
inline constexpr QRect kFrameAttacker{32, 288, 969, 281};
inline constexpr int kFrameBorder = 10;

// The lower band.
inline constexpr QRect kLogo{32, 592, 330, 100};
inline constexpr QRect kSummaryLeft{376, 592, 313, 105};
inline constexpr QRect kSummaryRight{688, 592, 313, 105};

// Colours (RGB).
inline constexpr QRgb kChooserBack = 0x000030;
inline constexpr QRgb kCheckBack = 0x000040;
inline constexpr QRgb kPlayerBack = 0x0F0029;
inline constexpr QRgb kLightText = 0xC0C0C0;
inline constexpr QRgb kWarBeltBack = 0xE0E0E0;
inline constexpr QRgb kOutline = 0x808080;

}  // namespace skald::ui::layout
