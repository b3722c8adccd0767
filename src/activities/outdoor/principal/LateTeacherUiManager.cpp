/*
 * Words one answer at start and slides the header and options together as one sequence. Showing
 * and hiding both kill the sequence kept in panelSequence before storing their own, so the two
 * slides never compete for the same rectangles.
 */
#include "activities/outdoor/principal/LateTeacherUiManager.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTween.h"

namespace hr {

void LateTeacherUiManager::OnStarted() {
    // A missing setting counts as false and gives the female answer.
    const bool male = IsMaleTeacher && IsMaleTeacher->GetValue();
    if (MaleOption) MaleOption->text = male ? MaleAnswer : FemaleAnswer;
}

void LateTeacherUiManager::ShowPanel() {
    if (Header) Header->object().Show();
    if (Options) Options->object().Show();
    panelSequence.Kill();
    Sequence s = Sequence::Make(*this);
    s.Append(UiTween::MoveAnchoredY(Header, HeaderShownY, SlideSeconds))
        .Join(UiTween::MoveAnchoredY(Options, OptionsShownY, SlideSeconds));
    panelSequence = s;
}

void LateTeacherUiManager::HidePanel() {
    panelSequence.Kill();
    Sequence s = Sequence::Make(*this);
    s.Append(UiTween::MoveAnchoredY(Header, HeaderAwayY, SlideSeconds))
        .Join(UiTween::MoveAnchoredY(Options, OptionsAwayY, SlideSeconds))
        .AppendCallback([self = Ref<LateTeacherUiManager>(this)] {
            // The slide may end after this component is gone, so the callback holds a Ref and
            // tests it first.
            if (!self) return;
            if (self->Header) self->Header->object().Hide();
            if (self->Options) self->Options->object().Hide();
        });
    panelSequence = s;
}

} // namespace hr
