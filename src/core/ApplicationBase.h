#pragma once

// Has the content tables read when its scene starts. The tables are first read when the player
// enters a classroom.

#include <memory>

#include "core/MetaData.h"
#include "engine/scene/Component.h"

namespace hr {

class ApplicationBase : public Component {
public:
    std::shared_ptr<hr::MetaData> MetaData;

protected:
    void OnStarted() override {
        if (!MetaData) return;
        MetaData->Init();
        MetaData->LoadData();
    }
};

} // namespace hr
