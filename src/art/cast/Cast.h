#pragma once

// Who is in the school: the two teachers the player chooses between, the principal, the corridor
// and yard characters, and the children, each child one person in several costumes.
//
//     CharacterModel teacher = BuildFigure(Cast::FemaleTeacher());
//     for (int c = 0; c < Cast::CostumeCount(kid); ++c) costumes.push_back(BuildFigure(Cast::Kid(kid, c)));

#include "art/cast/Figure.h"

namespace hr::Cast {

Figure MaleTeacher();
Figure FemaleTeacher();
Figure Principal();
Figure Keeper();
Figure Bully();
Figure Sprayer();

int KidCount();
int CostumeCount(int kid);
// Kid `kid` (0 to KidCount() - 1) in costume `costume`; both wrap around.
Figure Kid(int kid, int costume = 0);

} // namespace hr::Cast
