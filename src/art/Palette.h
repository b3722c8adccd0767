/*
 * Gives the art code one set of named colours, each a compile-time constant that Color::Hex makes
 * from a red-green-blue literal. The constants are inline, so the source files that include the
 * header share one definition of each. Being constexpr, they can also fill constexpr tables, as
 * Cast.cpp does for its children and costumes. No entry refers to another, so names that hold
 * equal values still change separately.
 */
#pragma once

// The school's colours by name. The first block is the house palette every screen and room shares;
// the rest are the cast's skin, hair and cloth colours, chosen to sit with it. Nothing is pure black:
// the darkest colour is ink.

#include "engine/math/Math.h"

namespace hr::Palette {

inline constexpr Color Ink = Color::Hex(0x2B2D5C);
inline constexpr Color Paper = Color::Hex(0xFFF8E7);
inline constexpr Color Wall = Color::Hex(0xFCE9C8);
inline constexpr Color Wood = Color::Hex(0xD9A066);
inline constexpr Color Grass = Color::Hex(0x7ED164);
inline constexpr Color SkyLow = Color::Hex(0xDFF3FF);
inline constexpr Color SkyHigh = Color::Hex(0x7CC8FF);
// Go, Danger, Reward and Secondary hold the same values as ClothGreen, ClothRed, ClothYellow and
// ClothBlue below. They are separate literals, so a retint meant for both uses has to be made
// twice.
inline constexpr Color Go = Color::Hex(0x4CC95B);
inline constexpr Color Danger = Color::Hex(0xF2545B);
inline constexpr Color Reward = Color::Hex(0xFFC93C);
inline constexpr Color Secondary = Color::Hex(0x3FA7F5);
inline constexpr Color Brick = Color::Hex(0xE2725B);
inline constexpr Color Chalkboard = Color::Hex(0x2F6B57);
inline constexpr Color White = Color::Hex(0xFFFFFF);

// Skin, from light to deep.
inline constexpr Color SkinPale = Color::Hex(0xFFE0CC);
// Also the sock colour of Cast::FemaleTeacher, where it has to equal her skin.
inline constexpr Color SkinLight = Color::Hex(0xF9C9A6);
inline constexpr Color SkinTan = Color::Hex(0xE3A77D);
inline constexpr Color SkinBrown = Color::Hex(0xB87550);
inline constexpr Color SkinDeep = Color::Hex(0x7E4A32);

// Hair.
inline constexpr Color HairBlack = Color::Hex(0x4B3D63);
inline constexpr Color HairBrown = Color::Hex(0x7A4A2E);
inline constexpr Color HairChestnut = Color::Hex(0xA8582C);
inline constexpr Color HairBlond = Color::Hex(0xF2C45A);
inline constexpr Color HairGinger = Color::Hex(0xE8743A);
inline constexpr Color HairGrey = Color::Hex(0xC9C6D6);
// Equal to ClothPink, though written out separately.
inline constexpr Color HairPink = Color::Hex(0xFF8AC2);

// Cloth.
inline constexpr Color ClothRed = Color::Hex(0xF2545B);
// Cast::Sprayer uses this as a hairColor too, so a change here reaches beyond clothes.
inline constexpr Color ClothOrange = Color::Hex(0xFF9F43);
inline constexpr Color ClothYellow = Color::Hex(0xFFC93C);
inline constexpr Color ClothGreen = Color::Hex(0x4CC95B);
inline constexpr Color ClothTeal = Color::Hex(0x2EC4B6);
inline constexpr Color ClothBlue = Color::Hex(0x3FA7F5);
inline constexpr Color ClothNavy = Color::Hex(0x3D4B8F);
inline constexpr Color ClothPurple = Color::Hex(0x9B6BDB);
inline constexpr Color ClothPink = Color::Hex(0xFF8AC2);
inline constexpr Color ClothDenim = Color::Hex(0x4A6FB5);
inline constexpr Color ClothKhaki = Color::Hex(0xC9A66B);
inline constexpr Color ClothGrey = Color::Hex(0x8C8FA8);
inline constexpr Color ClothCharcoal = Color::Hex(0x4B4E6D);
inline constexpr Color ClothBrown = Color::Hex(0x8A5A3C);
// Slightly darker than White and EyeWhite, which are both full white.
inline constexpr Color ClothWhite = Color::Hex(0xF4F1EA);

// Face.
inline constexpr Color EyeWhite = Color::Hex(0xFFFFFF);
inline constexpr Color Mouth = Color::Hex(0x8C2F45);
inline constexpr Color Tongue = Color::Hex(0xFF7A8A);
inline constexpr Color Blush = Color::Hex(0xFF9E9E);

} // namespace hr::Palette
