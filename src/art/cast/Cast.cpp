/*
 * Describes each member of the cast as a Figure, plain data that PlanBody and the figure builder
 * turn into a body. The adults and the two named troublemakers are written out one by one, while
 * the children come from two parallel tables, one for looks and one for costumes. Kid joins a row
 * of each by the same index, so a child keeps face and hair while the clothes change. Each call
 * returns a fresh Figure by value, so a caller may alter its copy freely.
 */
#include "art/cast/Cast.h"

#include <array>

namespace hr::Cast {
namespace {

using namespace Palette;

// Sets only name and age. Height and build keep Figure's defaults unless the caller changes them,
// and age selects AdultPlan in PlanBody.
Figure Adult(std::string name) {
    Figure f;
    f.name = std::move(name);
    f.age = Age::Adult;
    return f;
}

// What stays the same about a child in every costume. The name is a plain character pointer so
// that the table can be constexpr; Kid copies it into the Figure's string.
struct KidLook {
    const char* name;
    Color skin;
    HairStyle hair;
    Color hairColor;
    bool freckles;
    bool glasses;
};

// Costumes, as a child wears them: shirt, long sleeves, collar, legs, leg colour, socks, shoes,
// accent, stripe.
struct Costume {
    // Rows of KidCostumes fill these fields by position. Exchanging two colours, here or in a row,
    // still compiles and simply dresses the children differently, so fields and rows have to
    // change together.
    Color shirt;
    bool longSleeves;
    Color collar;
    LegWear legWear;
    Color legs;
    Color socks;
    Color shoes;
    Color accent;
    bool stripe;
};

// A child's position here is the number passed to Kid and also picks the row in KidCostumes.
// Inserting or reordering a child means doing the same there, and it changes whom a stored number
// refers to.
constexpr KidLook Kids[] = {
    {"Mia", SkinLight, HairStyle::Ponytail, HairBlond, false, false},
    {"Leo", SkinBrown, HairStyle::Curly, HairBlack, false, false},
    {"Aiko", SkinPale, HairStyle::Bob, HairBlack, false, false},
    {"Sam", SkinLight, HairStyle::Spiky, HairGinger, true, false},
    {"Zara", SkinDeep, HairStyle::Bun, HairBlack, false, false},
    {"Noah", SkinTan, HairStyle::Short, HairBrown, false, true},
    {"Priya", SkinTan, HairStyle::Long, HairBlack, false, false},
    {"Ben", SkinPale, HairStyle::Short, HairChestnut, true, false},
    {"Lola", SkinBrown, HairStyle::Curly, HairChestnut, false, false},
};

// Three costumes each; the children's differ so that a class never wears one uniform.
constexpr std::array<Costume, 3> KidCostumes[] = {
    {{{ClothPink, false, ClothWhite, LegWear::Skirt, ClothNavy, ClothWhite, ClothRed, ClothBlue, false},
      {ClothTeal, true, ClothYellow, LegWear::Trousers, ClothDenim, ClothWhite, ClothYellow, ClothPink, true},
      {ClothYellow, false, ClothWhite, LegWear::Shorts, ClothPurple, ClothPink, ClothBlue, ClothRed, false}}},
    {{{ClothGreen, false, ClothWhite, LegWear::Shorts, ClothNavy, ClothWhite, ClothBlue, ClothYellow, true},
      {ClothOrange, true, ClothWhite, LegWear::Trousers, ClothKhaki, ClothWhite, ClothBrown, ClothBlue, false},
      {ClothBlue, false, ClothYellow, LegWear::Trousers, ClothCharcoal, ClothWhite, ClothRed, ClothYellow, false}}},
    {{{ClothRed, false, ClothWhite, LegWear::Skirt, ClothCharcoal, ClothWhite, ClothNavy, ClothYellow, false},
      {ClothPurple, true, ClothPink, LegWear::Trousers, ClothNavy, ClothWhite, ClothPink, ClothYellow, false},
      {ClothTeal, false, ClothWhite, LegWear::Shorts, ClothDenim, ClothYellow, ClothYellow, ClothOrange, true}}},
    {{{ClothBlue, false, ClothWhite, LegWear::Shorts, ClothKhaki, ClothWhite, ClothGreen, ClothOrange, true},
      {ClothYellow, false, ClothBlue, LegWear::Trousers, ClothDenim, ClothWhite, ClothRed, ClothBlue, false},
      {ClothGreen, true, ClothWhite, LegWear::Trousers, ClothBrown, ClothWhite, ClothOrange, ClothYellow, false}}},
    {{{ClothYellow, false, ClothWhite, LegWear::Skirt, ClothTeal, ClothWhite, ClothPurple, ClothPink, false},
      {ClothOrange, false, ClothWhite, LegWear::Shorts, ClothNavy, ClothWhite, ClothTeal, ClothYellow, true},
      {ClothPink, true, ClothWhite, LegWear::Trousers, ClothPurple, ClothWhite, ClothWhite, ClothYellow, false}}},
    {{{ClothOrange, false, ClothWhite, LegWear::Trousers, ClothNavy, ClothWhite, ClothBlue, ClothWhite, true},
      {ClothGreen, false, ClothYellow, LegWear::Shorts, ClothCharcoal, ClothWhite, ClothRed, ClothYellow, false},
      {ClothRed, true, ClothWhite, LegWear::Trousers, ClothDenim, ClothWhite, ClothYellow, ClothWhite, false}}},
    {{{ClothTeal, false, ClothWhite, LegWear::Skirt, ClothPurple, ClothWhite, ClothPink, ClothYellow, false},
      {ClothRed, true, ClothWhite, LegWear::Trousers, ClothNavy, ClothWhite, ClothYellow, ClothYellow, true},
      {ClothBlue, false, ClothPink, LegWear::Skirt, ClothYellow, ClothWhite, ClothRed, ClothPink, false}}},
    {{{ClothRed, false, ClothWhite, LegWear::Shorts, ClothDenim, ClothWhite, ClothWhite, ClothBlue, true},
      {ClothBlue, true, ClothWhite, LegWear::Trousers, ClothKhaki, ClothWhite, ClothBrown, ClothRed, false},
      {ClothPurple, false, ClothYellow, LegWear::Shorts, ClothCharcoal, ClothYellow, ClothGreen, ClothYellow, false}}},
    {{{ClothPurple, false, ClothWhite, LegWear::Skirt, ClothPink, ClothWhite, ClothYellow, ClothYellow, false},
      {ClothGreen, true, ClothWhite, LegWear::Trousers, ClothDenim, ClothWhite, ClothPink, ClothPink, true},
      {ClothOrange, false, ClothWhite, LegWear::Shorts, ClothTeal, ClothWhite, ClothPurple, ClothBlue, false}}},
};

// Compares lengths only. It catches a child added to one table and not the other, but not rows in
// a different order.
static_assert(std::size(Kids) == std::size(KidCostumes), "every child needs their costumes");

// Brings any index into 0 to n - 1, for n above zero. The remainder in C++ takes the sign of i,
// hence the added n: for -1 and 9 it goes -1, 8, 8. The second remainder brings non-negative input
// back into range: 9 goes 0, 9, 0.
int Wrap(int i, int n) {
    return ((i % n) + n) % n;
}

} // namespace

// The outfit is given by designated initializers, as for the others below. Fields left out, such
// as socks here, take their defaults, and those named must follow the order of declaration.
Figure MaleTeacher() {
    Figure f = Adult("Mr. Reed");
    f.skin = SkinTan;
    f.hair = HairStyle::Short;
    f.hairColor = HairBrown;
    f.glasses = true;
    // A paler blue than any cloth colour in the palette, so it is written out here and a change to
    // ClothBlue does not touch it.
    f.outfit = {.shirt = Color::Hex(0x9FD3FF),
                .longSleeves = true,
                .collar = ClothWhite,
                .legWear = LegWear::Trousers,
                .legs = ClothNavy,
                .shoes = ClothBrown,
                .tie = true,
                .accent = ClothRed};
    return f;
}

Figure FemaleTeacher() {
    Figure f = Adult("Ms. Rose");
    f.build = Build::Slim;
    f.skin = SkinLight;
    f.hair = HairStyle::Bob;
    f.hairColor = HairChestnut;
    f.outfit = {.shirt = ClothTeal,
                .longSleeves = true,
                .collar = ClothWhite,
                .legWear = LegWear::Skirt,
                .legs = ClothNavy,
                .socks = SkinLight,
                .shoes = ClothRed,
                .stripe = true,
                .accent = ClothYellow};
    return f;
}

Figure Principal() {
    Figure f = Adult("Principal Grant");
    // Stout widens the belly most and sets the arms further out, so the suit is shaped by
    // ApplyBuild and not by anything in the outfit.
    f.build = Build::Stout;
    f.skin = SkinLight;
    f.hair = HairStyle::Balding;
    f.hairColor = HairGrey;
    f.moustache = true;
    f.outfit = {.shirt = ClothNavy,
                .longSleeves = true,
                .collar = ClothWhite,
                .legWear = LegWear::Trousers,
                .legs = ClothGrey,
                .shoes = ClothBrown,
                .tie = true,
                .accent = ClothRed};
    return f;
}

// Shirt and socks share one colour, and collar, shorts, shoes and accent another, so the clothes
// read as a kit; recolouring one piece alone breaks it up.
Figure Keeper() {
    Figure f = Adult("Keeper");
    f.skin = SkinBrown;
    f.hair = HairStyle::Short;
    f.hairColor = HairBlack;
    f.outfit = {.shirt = ClothYellow,
                .longSleeves = true,
                .collar = ClothGreen,
                .legWear = LegWear::Shorts,
                .legs = ClothGreen,
                .socks = ClothYellow,
                .shoes = ClothGreen,
                .stripe = true,
                .accent = ClothGreen,
                .gloves = true};
    return f;
}

Figure Bully() {
    Figure f;
    f.name = "Bruno";
    f.build = Build::Stout;
    // Taller than ChildHeight. On the child's plan this gives a height factor of 1.1 and a width
    // factor of 1.05, and the Stout factors then multiply those widths.
    f.height = 1.32f;
    f.skin = SkinTan;
    f.hair = HairStyle::Spiky;
    f.hairColor = HairBlack;
    f.outfit = {.shirt = ClothRed,
                .collar = ClothCharcoal,
                .legWear = LegWear::Shorts,
                .legs = ClothCharcoal,
                .shoes = ClothCharcoal,
                .stripe = true,
                .accent = ClothCharcoal};
    return f;
}

Figure Sprayer() {
    Figure f;
    f.name = "Dash";
    f.build = Build::Slim;
    // On the child's plan, 1.25 / 1.2 raises heights by about 4 % and widths by about 2 %, before
    // Slim narrows the torso and limbs.
    f.height = 1.25f;
    f.skin = SkinPale;
    f.hair = HairStyle::Beanie;
    // A cloth colour on purpose in a hair field: the style here is Beanie.
    f.hairColor = ClothOrange;
    f.freckles = true;
    f.outfit = {.shirt = ClothPurple,
                .longSleeves = true,
                .collar = ClothPurple,
                .legWear = LegWear::Trousers,
                .legs = ClothKhaki,
                .shoes = ClothTeal,
                .accent = ClothYellow,
                .hood = true};
    return f;
}

// Follows the table, so a child added to both tables is counted without a change here.
int KidCount() {
    return static_cast<int>(std::size(Kids));
}

// Wraps the child's number as Kid does, so any int is accepted. Every row is an array of three, so
// the answer is 3 for each child at present; callers should still ask per child.
int CostumeCount(int kid) {
    return static_cast<int>(KidCostumes[std::size_t(Wrap(kid, KidCount()))].size());
}

Figure Kid(int kid, int costume) {
    // Wrapped once up front because the number indexes both tables below. Kid(10, 4) becomes child
    // 1, Leo, in costume 1: the orange long-sleeved shirt with khaki trousers. Kid(-1, -1) becomes
    // Lola in her last costume.
    kid = Wrap(kid, KidCount());
    const KidLook& look = Kids[std::size_t(kid)];
    const Costume& c = KidCostumes[std::size_t(kid)][std::size_t(Wrap(costume, CostumeCount(kid)))];
    // Age, height and build are left at Figure's defaults, so the children differ in looks and
    // clothes but share one body shape.
    Figure f;
    f.name = look.name;
    f.skin = look.skin;
    f.hair = look.hair;
    f.hairColor = look.hairColor;
    f.freckles = look.freckles;
    f.glasses = look.glasses;
    // Copied by name because the two types order their fields differently: here stripe comes
    // before accent, in Costume after it.
    f.outfit = {.shirt = c.shirt,
                .longSleeves = c.longSleeves,
                .collar = c.collar,
                .legWear = c.legWear,
                .legs = c.legs,
                .socks = c.socks,
                .shoes = c.shoes,
                .stripe = c.stripe,
                .accent = c.accent};
    return f;
}

} // namespace hr::Cast
