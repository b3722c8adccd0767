/*
 * Each time it is enabled, throws its coins outward in a ring, then flies them one after another
 * to the landing rect's middle, or to the fixed target when no rect is set. Every coin runs its
 * own sequence, moving and scaling together.
 */
#include "scenes/screens/CashBurst.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/timing/Time.h"
#include "engine/timing/Tween.h"
#include "engine/ui/UiRect.h"

namespace hr {

void CashBurst::OnEnabled() {
    const float count = static_cast<float>(coins.size());
    Vec2 to = target;
    if (landing) {
        const auto corners = landing->WorldCorners();
        to = Vec2(transform().InverseTransformPoint((corners[0] + corners[2]) * 0.5f));
    }
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const Ref<UiRect>& coin = coins[i];
        if (!coin) continue;
        // Enabling again in mid-flight must not leave old tweens pulling against the new ones.
        Tween::KillAll(*coin);
        coin->SetAnchoredPosition(Vec2(0));
        coin->transform().localScale = Vec3(0.3f);
        // Each coin jitters within the first half of its slice: of eight coins, number 2 leaves
        // between 90 and 112.5 degrees.
        const float angle = 6.2831853f * (static_cast<float>(i) + Random::Value() * 0.5f) / count;
        const float reach = spreadPixels * (0.6f + 0.4f * Random::Value());
        const Vec2 out{std::cos(angle) * reach, std::sin(angle) * reach};
        // The wait follows the burst, so coins burst together but leave in turn: at 0.05 seconds,
        // coin 3 waits 0.15.
        const float delay = staggerSeconds * static_cast<float>(i);
        // Each leg is given its start: a tween made now would start from where the coin is now.
        auto place = [coin](Vec3 p) {
            if (coin) coin->SetAnchoredPosition({p.x, p.y});
        };
        auto scale = [coin](Vec3 s) {
            if (coin) coin->transform().localScale = s;
        };
        Sequence s = Sequence::Make(*coin);
        s.Append(Tween::Vector(coin, Vec3(0), Vec3(out, 0), burstSeconds, place).SetEase(Ease::OutBack))
            .Join(Tween::Vector(coin, Vec3(0.3f), Vec3(1), burstSeconds, scale).SetEase(Ease::OutBack))
            .AppendInterval(delay)
            .Append(Tween::Vector(coin, Vec3(out, 0), Vec3(to, 0), flySeconds, place).SetEase(Ease::InCubic))
            .Join(Tween::Vector(coin, Vec3(1), Vec3(0.5f), flySeconds, scale).SetEase(Ease::InQuad));
        s.SetRealTime();
    }
}

} // namespace hr
