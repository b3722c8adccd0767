#pragma once

// The effects' own little pictures, drawn in code once and shared: paper confetti, a cartoon star, a
// twinkle, a dust puff, a coin and a banknote, the floor guide's chevron and the marker's glow. Pictures
// meant to be tinted (confetti, twinkle, puff, chevron, glow) are white with light shading, so a
// particle's colour shows true; the star, fist, coin and note carry their own colours and an ink outline.

#include <memory>

#include "engine/render/Picture.h"

namespace hr::effects {

std::shared_ptr<const Picture> ConfettiPaperPicture();
std::shared_ptr<const Picture> CartoonStarPicture();
std::shared_ptr<const Picture> TwinklePicture();
std::shared_ptr<const Picture> DustPuffPicture();
// A white cartoon glove balled into a fist, punching out of a tussle's cloud.
std::shared_ptr<const Picture> CartoonFistPicture();
std::shared_ptr<const Picture> CoinPicture();
std::shared_ptr<const Picture> BanknotePicture();
// One arrow head pointing along the picture's width (+u), with clear space after it, for dashed lines.
std::shared_ptr<const Picture> GuideChevronPicture();
// A soft glowing ring for the ground under a marker: bright at 70% of the radius, clear in the middle.
std::shared_ptr<const Picture> GroundGlowPicture();

} // namespace hr::effects
