#pragma once

// The classroom globe. Each question it hides the flags, spins a few times about random axes, then
// settles on the rotation that brings a randomly chosen flag to the front, shows that flag and says so.
// It tells the activity which country is the right answer as the question starts.

#include <memory>
#include <vector>

#include "activities/classroom/countryname/FlagCollection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace hr {

class CountryNameActivity;

class GlobeRotation : public Component {
public:
    float rotationSpeed = 100;       // degrees a second; also sets how fast it settles
    float delayBetweenRotations = 2; // seconds of rest after each spin
    int numberOfRotations = 3;       // spins a question
    std::vector<Ref<Object>> flags;  // one marker per entry of the collection, in its order
    std::shared_ptr<const FlagCollection> flagCollection;
    Ref<CountryNameActivity> countryName;

    int RandomCountry() const { return randomCountry; }
    bool IsSettling() const { return rotateTowardsTarget; }

    void StartTheGlobeRotation();
    void EnableTheFlag();

    // The settling rate is the spin speed over this, per second.
    static constexpr float SettleDivisor = 55;
    // Closer than this, in degrees, counts as settled.
    static constexpr float SettledDegrees = 0.1f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    Routine SpinSequence();
    Routine Spin(Vec3 axis, float degrees);

    int randomCountry = 0;
    Vec3 targetFlagRotation{0};
    bool rotateTowardsTarget = false;
};

} // namespace hr
