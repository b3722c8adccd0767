/*
 * Carries the lesson's signals between the interface, the globe, the activity and the students, so
 * that none of them has to call the others directly. The events are static and outlive any one
 * lesson, so a listener has to remove itself when it is disabled.
 */
#pragma once

// The country-name lesson's own hub: the globe starts and stops, the front student answers, the teacher
// marks, and the queue moves on. Raising does nothing while nobody listens.

#include <string>

#include "core/GameEvent.h"

namespace hr {

class CountryNameEvents : public GameEvent {
public:
    static inline HubEvent<CountryNameEvents> OnAskCN;
    static inline HubEvent<CountryNameEvents> OnGlobeStart;
    static inline HubEvent<CountryNameEvents> OnGlobeStop;
    // The name is passed by reference, so a listener that needs it later keeps a copy, as the
    // activity does.
    static inline HubEvent<CountryNameEvents, const std::string&> OnAnswering;
    // These tell which button was pressed, while CorrectMarking and WrongMarking tell whether the
    // press was right. Crossing a wrong name raises OnWrongMarkingByTeacher and CorrectMarking;
    // crossing a right name raises WrongMarking and then GiveWrongMarking.
    static inline HubEvent<CountryNameEvents> OnCorrectMarkingByTeacher;
    static inline HubEvent<CountryNameEvents> OnWrongMarkingByTeacher;
    static inline HubEvent<CountryNameEvents> GiveWrongMarking;
    static inline HubEvent<CountryNameEvents> CorrectMarking;
    static inline HubEvent<CountryNameEvents> WrongMarking;
    static inline HubEvent<CountryNameEvents> OnCompletedName;
    static inline HubEvent<CountryNameEvents> OnTriggered;

    static void OnAskCNInvoke() { OnAskCN.Raise(); }
    static void OnGlobeStartInvoke() { OnGlobeStart.Raise(); }
    static void OnGlobeStopInvoke() { OnGlobeStop.Raise(); }
    static void OnAnsweringInvoke(const std::string& countryName) { OnAnswering.Raise(countryName); }
    static void OnCorrectMarkingByTeacherInvoke() { OnCorrectMarkingByTeacher.Raise(); }
    static void OnWrongMarkingByTeacherInvoke() { OnWrongMarkingByTeacher.Raise(); }
    static void GiveWrongMarkingInvoke() { GiveWrongMarking.Raise(); }
    static void CorrectMarkingInvoke() { CorrectMarking.Raise(); }
    static void WrongMarkingInvoke() { WrongMarking.Raise(); }
    static void OnCompletedNameInvoke() { OnCompletedName.Raise(); }
    static void OnTriggeredInvoke() { OnTriggered.Raise(); }
};

} // namespace hr
