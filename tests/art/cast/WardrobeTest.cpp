/*
 * Asks one wardrobe for the same looks repeatedly and compares the returned pointers, so a rebuilt
 * mesh would show up even if its shape were equal.
 */
#include "art/cast/Wardrobe.h"

#include <gtest/gtest.h>

#include "art/cast/Cast.h"

namespace hr {
namespace {

TEST(Wardrobe, BuildsEachLookOnceAndSharesItsMesh) {
    Wardrobe wardrobe;
    std::shared_ptr<Mesh> first = wardrobe.KidMesh(2, 1);
    EXPECT_EQ(wardrobe.KidMesh(2, 1), first);
    // The child wraps by the number of children and the costume by child 2's own count, so this is
    // look (2, 1) again.
    EXPECT_EQ(wardrobe.KidMesh(2 + Cast::KidCount(), 1 + Cast::CostumeCount(2)), first) << "numbers wrap";
    EXPECT_NE(wardrobe.KidMesh(2, 0), first);
    EXPECT_NE(wardrobe.KidMesh(3, 1), first);
    EXPECT_EQ(&wardrobe.Kid(2, 1), &wardrobe.Kid(2, 1));
    EXPECT_EQ(wardrobe.Kid(2, 1).name, Cast::Kid(2).name);
    EXPECT_EQ(first->TriangleCount(), wardrobe.Kid(2, 1).mesh.TriangleCount());

    std::shared_ptr<Mesh> principal = wardrobe.MeshOf(Cast::Principal());
    EXPECT_EQ(wardrobe.MeshOf(Cast::Principal()), principal);
    EXPECT_NE(wardrobe.MeshOf(Cast::MaleTeacher()), principal);
    EXPECT_TRUE(principal->IsSkinned());
}

} // namespace
} // namespace hr
