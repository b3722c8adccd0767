/*
 * Starts two independent services, each from its own component: one checks its dependencies and
 * then enables collection, the other initializes and then activates the app. Their callbacks go
 * through a MainThreadPost before they touch the component or the time scale.
 */
#include "services/reports/FirebaseHandler.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/scene/Object.h"
#include "engine/timing/Time.h"
#include "platform/Reports.h"
#include "platform/Services.h"
#include "services/MainThreadPost.h"

namespace hr {

void FirebaseHandler::OnStarted() {
    if (!reporter)
        if (auto* services = Services::Of(world())) reporter = services->eventReports;
    if (!object().Parent()) object().KeepAcrossLoads();
    // Without a reporter no check is requested, so OnDependencies can rely on `reporter` being
    // set.
    if (!reporter) return;
    MainThreadPost post(this);
    reporter->CheckDependencies([post](bool available, std::string status) {
        post([available, status](FirebaseHandler& handler) { handler.OnDependencies(available, status); });
    });
}

void FirebaseHandler::OnDependencies(bool available, const std::string& status) {
    if (!available) {
        spdlog::error("The second analytics service cannot run: {}", status);
        return;
    }
    reporter->EnableCollection();
}

void FbInIt::OnCreated() {
    if (!service)
        if (auto* services = Services::Of(world())) service = services->social;
    if (!service) return;
    // A service that is already running must not be initialized again; it only needs activating.
    if (service->IsInitialized()) {
        service->ActivateApp();
        return;
    }
    MainThreadPost post(this);
    service->Initialize([post] { post([](FbInIt& social) { social.InitCallback(); }); },
                        [post](bool shown) { post([shown](FbInIt& social) { social.OnHideGame(shown); }); });
}

void FbInIt::InitCallback() {
    // The start callback carries no result, so success is read from the service itself.
    if (service->IsInitialized())
        service->ActivateApp();
    else
        spdlog::info("The social service failed to start.");
}

void FbInIt::OnHideGame(bool isGameShown) {
    // Scale 0 stops scaled game time while the game is hidden; showing it again sets 1, whatever
    // the scale was before.
    Time::SetScale(isGameShown ? 1.0f : 0.0f);
}

} // namespace hr
