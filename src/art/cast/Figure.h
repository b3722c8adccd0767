#pragma once

// What a member of the cast looks like, in words: the description staging hands to the builder.
// The same person in another costume is the same Figure with another Outfit.

#include <string>

#include "art/Palette.h"

namespace hr {

enum class Age { Child, Adult };
enum class Build { Slim, Average, Stout };
enum class HairStyle { Short, Bob, Ponytail, Curly, Spiky, Bun, Long, Balding, Beanie };
enum class LegWear { Trousers, Shorts, Skirt };

struct Outfit {
    Color shirt = Palette::ClothBlue;
    bool longSleeves = false;
    Color collar = Palette::ClothWhite;
    LegWear legWear = LegWear::Trousers;
    Color legs = Palette::ClothDenim;
    Color socks = Palette::ClothWhite;
    Color shoes = Palette::ClothRed;
    // A tie, a badge or a stripe across the chest, in `accent`.
    bool tie = false;
    bool stripe = false;
    Color accent = Palette::Reward;
    // Big padded gloves in `accent` instead of bare hands.
    bool gloves = false;
    // A hood lying on the shoulders, in the shirt's colour.
    bool hood = false;
};

struct Figure {
    std::string name;
    Age age = Age::Child;
    Build build = Build::Average;
    // Metres to the top of the hair; 0 takes the age's usual height.
    float height = 0;
    Color skin = Palette::SkinLight;
    HairStyle hair = HairStyle::Short;
    // The hair's colour, or the hat's for a beanie.
    Color hairColor = Palette::HairBrown;
    Color eyeColor = Palette::Ink;
    bool moustache = false;
    bool glasses = false;
    bool freckles = false;
    Outfit outfit;
};

} // namespace hr
