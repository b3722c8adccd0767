/*
 * Setup draws the item and fills in its picture and name, and Mark stamps it and reports the first
 * stamp to the owning sheet. Each Setup draws on its own, so two items of a sheet can come out the
 * same.
 */
#include "activities/classroom/sheetmarking/SetButtonData_MarkingActivity.h"

#include <spdlog/spdlog.h>

#include "activities/classroom/sheetmarking/SheetController.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hr {

void SetButtonData_MarkingActivity::Setup() {
    if (resultImage) resultImage->object().Hide();
    // Cleared first, so that a failed draw leaves Item() null rather than pointing at an earlier
    // item.
    item_ = nullptr;
    if (!_markingActivityData || _markingActivityData->markingActivityImages.empty()) {
        spdlog::error("Sheet marking: the lesson has no items to put on its sheets");
        return;
    }
    const auto& items = _markingActivityData->markingActivityImages;
    // Points into the shared data's vector, so it is valid only while that data is held and its
    // list stays unchanged.
    item_ = &items[std::size_t(Random::Range(0, static_cast<int>(items.size())))];
    const std::string path = _markingActivityData->path + item_->ImageName;
    auto picture = world().Load<Picture>(path);
    if (!picture) spdlog::error("Sheet marking: the picture \"{}\" is missing; the item shows its name only", path);
    if (iconImage) {
        iconImage->picture = picture;
        iconImage->object().SetActive(picture != nullptr);
    }
    if (buttonText) buttonText->text = item_->displayName;
}

void SetButtonData_MarkingActivity::Mark(bool correct) {
    if (resultImage) {
        resultImage->picture = correct ? tickSprite : crossSprite;
        resultImage->object().Show();
    }
    const bool first = !isMarked;
    isMarked = true;
    if (!first || !Controller) return;
    // The count goes up before the check that reads it; in the other order the last mark would not
    // complete the sheet.
    Controller->Marked();
    Controller->HasMarkedAllQuestion();
}

} // namespace hr
