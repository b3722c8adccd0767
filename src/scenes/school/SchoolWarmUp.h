#pragma once

// Work the school does ahead for its activities and panels, so that starting one never pays for it: one step a
// frame from the school's first frame, which follows its building behind the loading screen.
//
//     StageSchoolWarmUp(root);

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace hr {

class Object;
class World;

class SchoolWarmUp : public Component {
public:
    std::vector<std::function<void(World&)>> steps;

protected:
    void OnFrame() override;

private:
    std::size_t next_ = 0;
};

// The school's warm-up with every step the activities need.
SchoolWarmUp& StageSchoolWarmUp(Object& root);

} // namespace hr
