#include "scenes/screens/CashBurst.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"
#include "engine/timing/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"

namespace hr {

void CashBurst::OnEnabled() {
    const float count = static_cast<float>(coins.size());
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Ref<UiRect>& coin = coins[i];
        if (!coin) continue;
        Tween::KillAll(*coin);
        coin->SetAnchoredPosition(Vec2(0));
        coin->transform().localScale = Vec3(0.3f);
        const float angle = 6.2831853f * (static_cast<float>(i) + Random::Value() * 0.5f) / count;
        const float reach = spreadPixels * (0.6f + 0.4f * Random::Value());
        const Vec2 out{std::cos(angle) * reach, std::sin(angle) * reach};
        const float delay = staggerSeconds * static_cast<float>(i);
        Sequence s = Sequence::Make(*coin);
        s.Append(UiTween::MoveAnchored(coin, out, burstSeconds).SetEase(Ease::OutBack))
            .Join(Tween::Scale(&coin->transform(), Vec3(1), burstSeconds).SetEase(Ease::OutBack))
            .AppendInterval(delay)
            .Append(UiTween::MoveAnchored(coin, target, flySeconds).SetEase(Ease::InCubic))
            .Join(Tween::Scale(&coin->transform(), Vec3(0.5f), flySeconds).SetEase(Ease::InQuad));
        s.SetRealTime();
    }
}

} // namespace hr
