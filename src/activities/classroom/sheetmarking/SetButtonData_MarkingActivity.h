#pragma once

// One item on a sheet: a picture drawn at random from the lesson's items, its name, and the tick or
// cross the player stamps on it. An item counts towards its sheet once, the first time it is marked;
// marking it again only changes the stamp.

#include <memory>

#include "activities/classroom/sheetmarking/MarkingActivityData.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Image;
class SheetController;
class Text;

class SetButtonData_MarkingActivity : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> buttonText;
    Ref<Image> resultImage;
    std::shared_ptr<const Picture> tickSprite, crossSprite;
    std::shared_ptr<const MarkingActivityData> _markingActivityData;
    Ref<SheetController> Controller;
    bool isMarked = false;

    // Draws an item and shows it unmarked.
    void Setup();
    void MarkCorrect() { Mark(true); }
    void MarkIncorrect() { Mark(false); }
    // The item drawn, or null before Setup or without items.
    const MarkingActivityData::MarkingData* Item() const { return item_; }

private:
    void Mark(bool correct);
    const MarkingActivityData::MarkingData* item_ = nullptr;
};

} // namespace hr
