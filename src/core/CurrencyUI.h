#pragma once

// A cash label: shows the player's cash as a plain number and follows every change while it is
// enabled, so a label shown again after a payment is right at once.

#include <memory>

#include "core/CurrencyManager.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace hr {

class CurrencyUI : public Component {
public:
    std::shared_ptr<CurrencyManager> currencyManager;
    Ref<Text> currencyText;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
};

} // namespace hr
