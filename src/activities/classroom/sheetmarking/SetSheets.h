#pragma once

// The stack of sheets to mark. The sheets are made at the start, hidden, and shown one at a time:
// when every item of the sheet on show is marked, it goes and the next comes up. After the last one
// the stack is empty.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class Object;
class Transform;

class SetSheets : public Component {
public:
    std::string sheetPrefab; // the sheet's template
    Ref<Transform> sheetsParent;
    int numberOfSheets = 3;
    std::vector<Ref<Object>> sheets;
    int SheetNumber = 0;

    void SpawnSheets();
    // Puts the sheet being marked away and shows the next, when there is one.
    void UpdateSheet();
    // The sheet at `index`, or null.
    Object* GetSheet(int index) const;
    // Every sheet has been marked and put away.
    bool Finished() const;
};

} // namespace hr
