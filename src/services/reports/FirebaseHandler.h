#pragma once

// Start-up of the two report services that need nothing but a start: the second analytics service,
// which switches its collection on once its dependencies check out, and the social service, which is
// activated once it has started and pauses the game while its own screen covers it.

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace hr {

class EventReporter;
class SocialService;

class FirebaseHandler : public Component {
public:
    std::shared_ptr<EventReporter> reporter; // the run's unless set before start

    static void Log(std::string_view) {}

protected:
    void OnStarted() override;

private:
    void OnDependencies(bool available, const std::string& status);
};

class FbInIt : public Component {
public:
    std::shared_ptr<SocialService> service; // the run's unless set before creation

    void InitCallback();
    void OnHideGame(bool isGameShown);

protected:
    void OnCreated() override;
};

} // namespace hr
