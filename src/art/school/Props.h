#pragma once

// The school's furniture and fittings. Each is built into an assembly standing on the floor at the
// frame's origin, facing +z (a desk's sitter looks along +z), and adds the solid box it stands for.
// Things hung on a wall have their back on the wall at the origin and face out of it along +z.

#include "art/school/Assembly.h"

namespace hr::school::props {

// A desk `width` wide, for one or more sitters side by side.
void StudentDesk(const Assembly& at, Color trim, float width = 0.95f);
void StudentChair(const Assembly& at, Color trim);
void TeacherDesk(const Assembly& at, Color trim);
void Chalkboard(const Assembly& at, float width);
void Window(const Assembly& at, float width, float height, Color trim);
void Bookshelf(const Assembly& at, Color trim);
void Plant(const Assembly& at, float scale = 1);
void Bin(const Assembly& at, Color color);
void Rug(const Assembly& at, Vec2 size, Color color, Color border);

void LockerBank(const Assembly& at, Color color);
void NoticeBoard(const Assembly& at);
// A round clock of 0.34 m radius at full `size`, its face towards +z.
void WallClock(const Assembly& at, float size = 1);
void Bench(const Assembly& at, Color color);

void Tree(const Assembly& at, float scale);
// The grounds' trees vary in size with where they stand.
float TreeScaleAt(Vec3 at);
// A tree's crown, in the tree's frame: above the teacher's head, it stops no one, but it hides what
// walks behind it from the walking view.
Bounds TreeCrown(float scale);
// A cheaper tree for the fields beyond the fence.
void FarTree(const Assembly& at, float scale);
void FlowerBed(const Assembly& at);
void FlagPole(const Assembly& at);

// A flat plate standing `depth` proud of the wall, its face looking along +z.
void Plate(const Assembly& at, Vec2 size, float radius, float depth, Color color);

} // namespace hr::school::props
