#pragma once

// The outside services of a run, made by the game at start and reached by the rules through their
// world. A test fills in only the ones it needs; a rule whose service is absent does without it.

#include <memory>
#include <string>

#include "engine/scene/World.h"

namespace hr {

class AnalyticsService;
class AdNetwork;
class AttributionService;
class ConsentService;
class EventReporter;
class NotificationService;
class PageOpener;
class Reachability;
class SocialService;
class WebRequester;

struct Services : WorldModule {
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AdNetwork> primaryAds;
    std::shared_ptr<AdNetwork> fallbackAds;
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<EventReporter> eventReports;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<Reachability> reachability; // absent: always reachable
    std::shared_ptr<WebRequester> web;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<PageOpener> pages;
    std::string privacyPage; // the privacy page's address

    // The services of the world whose frame runs, or null when it has none.
    static Services* Of(World& world) { return world.Module<Services>(); }
};

} // namespace hr
