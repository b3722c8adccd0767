#pragma once

// The one skeleton every member of the cast shares: the same bones in the same order, so one clip
// fits everyone. Sides are the figure's own: "L" is its left (-x, since figures face +z).
//
// Every bone's bind rotation is the identity, so a clip's angles are read in the figure's own axes:
// a positive turn about x pitches a bone forward-down (a knee bends with a positive angle, an elbow
// raising the forearm with a negative one), a turn about z rolls it, about y turns it.
//
// The face is driven by scale. Each expression's brows, mouth and lids hang on their own bone under
// the head; the live one has scale 1 and the rest scale 0, which folds them into the head. The eyes
// blink by squashing their bones in y, and the pupils can shrink or look about.

#include <array>
#include <cstdint>
#include <string_view>

namespace hr::CastBone {

inline constexpr std::string_view Hips = "Hips";
inline constexpr std::string_view Spine = "Spine";
inline constexpr std::string_view Chest = "Chest";
inline constexpr std::string_view Neck = "Neck";
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view ShoulderL = "Shoulder.L";
inline constexpr std::string_view UpperArmL = "UpperArm.L";
inline constexpr std::string_view LowerArmL = "LowerArm.L";
inline constexpr std::string_view HandL = "Hand.L";
inline constexpr std::string_view ShoulderR = "Shoulder.R";
inline constexpr std::string_view UpperArmR = "UpperArm.R";
inline constexpr std::string_view LowerArmR = "LowerArm.R";
inline constexpr std::string_view HandR = "Hand.R";
inline constexpr std::string_view UpperLegL = "UpperLeg.L";
inline constexpr std::string_view LowerLegL = "LowerLeg.L";
inline constexpr std::string_view FootL = "Foot.L";
inline constexpr std::string_view UpperLegR = "UpperLeg.R";
inline constexpr std::string_view LowerLegR = "LowerLeg.R";
inline constexpr std::string_view FootR = "Foot.R";
inline constexpr std::string_view EyeL = "Eye.L";
inline constexpr std::string_view EyeR = "Eye.R";
inline constexpr std::string_view PupilL = "Pupil.L";
inline constexpr std::string_view PupilR = "Pupil.R";
inline constexpr std::string_view FaceNeutral = "Face.Neutral";
inline constexpr std::string_view FaceHappy = "Face.Happy";
inline constexpr std::string_view FaceSad = "Face.Sad";
inline constexpr std::string_view FaceAngry = "Face.Angry";
inline constexpr std::string_view FaceShocked = "Face.Shocked";
inline constexpr std::string_view FaceSly = "Face.Sly";

// Bone indices, in skeleton order (parents first).
enum Index : std::uint8_t {
    HipsIndex,
    SpineIndex,
    ChestIndex,
    NeckIndex,
    HeadIndex,
    ShoulderLIndex,
    UpperArmLIndex,
    LowerArmLIndex,
    HandLIndex,
    ShoulderRIndex,
    UpperArmRIndex,
    LowerArmRIndex,
    HandRIndex,
    UpperLegLIndex,
    LowerLegLIndex,
    FootLIndex,
    UpperLegRIndex,
    LowerLegRIndex,
    FootRIndex,
    EyeLIndex,
    EyeRIndex,
    PupilLIndex,
    PupilRIndex,
    FaceNeutralIndex,
    FaceHappyIndex,
    FaceSadIndex,
    FaceAngryIndex,
    FaceShockedIndex,
    FaceSlyIndex,
    Count
};

struct BoneEntry {
    std::string_view name;
    int parent;
};

inline constexpr std::array<BoneEntry, Count> Table{{
    {Hips, -1},
    {Spine, HipsIndex},
    {Chest, SpineIndex},
    {Neck, ChestIndex},
    {Head, NeckIndex},
    {ShoulderL, ChestIndex},
    {UpperArmL, ShoulderLIndex},
    {LowerArmL, UpperArmLIndex},
    {HandL, LowerArmLIndex},
    {ShoulderR, ChestIndex},
    {UpperArmR, ShoulderRIndex},
    {LowerArmR, UpperArmRIndex},
    {HandR, LowerArmRIndex},
    {UpperLegL, HipsIndex},
    {LowerLegL, UpperLegLIndex},
    {FootL, LowerLegLIndex},
    {UpperLegR, HipsIndex},
    {LowerLegR, UpperLegRIndex},
    {FootR, LowerLegRIndex},
    {EyeL, HeadIndex},
    {EyeR, HeadIndex},
    {PupilL, EyeLIndex},
    {PupilR, EyeRIndex},
    {FaceNeutral, HeadIndex},
    {FaceHappy, HeadIndex},
    {FaceSad, HeadIndex},
    {FaceAngry, HeadIndex},
    {FaceShocked, HeadIndex},
    {FaceSly, HeadIndex},
}};

} // namespace hr::CastBone
