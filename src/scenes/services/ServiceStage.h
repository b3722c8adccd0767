#pragma once

// Staging of the outside services: the ad managers, reporters and the facade's ad-break panel on the
// run's services object, the consent flow in the splash, and the screens the desktop stand-ins put
// before the player (the house ad card and the consent form).
//
//     StageAdServices(services);            // beside the AdsCalling facade
//     StageConsent(splashRoot, loader);     // the loader starts once consent was asked for

#include <functional>

#include "platform/AdNetwork.h"

namespace hr {

class Object;
class World;

// The service screens sit above every other canvas.
inline constexpr int ServiceCanvasOrder = 80;

void StageAdServices(Object& services);
void StageConsent(Object& root, Object& splashLoader);

// A full-screen sample ad; `report` hears what the player does with it.
void ShowHouseAd(World& world, AdFormat format, AdNetwork::StepCallback report);
// The consent form, or the privacy options (the same question, asked again from the settings).
void ShowConsentForm(World& world, bool privacyOptions, std::function<void(bool personalised)> answer);
// Lays the privacy options out once, out of sight, and takes them away again: asked for from the
// settings later, they find their lettering measured and drawn, and open without a stall.
void PrepareConsentForm(World& world);

} // namespace hr
