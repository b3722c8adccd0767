#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiWidget.h"

namespace hr {

namespace {

// The stencil holds 8 bits; past the last value a mask clips nothing more (its children are clipped
// by the masks above it only).
constexpr int MaxMasks = 255;

Mask* ActiveMask(const Object& o) {
    Mask* mask = o.Get<Mask>();
    return mask && mask->Enabled() ? mask : nullptr;
}

// Lays out one canvas's tree, parents before children.
void Arrange(Object& o) {
    if (!o.ActiveSelf()) return;
    UiRect* rect = o.Get<UiRect>();
    if (!rect) return;
    rect->Sync();
    for (LayoutGroup* group : o.GetAll<LayoutGroup>())
        if (group->Enabled()) group->Arrange();
    for (Button* button : o.GetAll<Button>()) button->RefreshLook();
    for (auto& child : o.Children()) Arrange(*child);
}

struct Painter {
    UiDrawList& out;
    UiMesh mesh;
    int masks = 0;
    bool worldSpace = false;
    Mat4 world{1.0f};

    struct State {
        Mat4 matrix{1.0f};
        float alpha = 1;
        int stencil = 0;
    };

    void Emit(const Graphic& g, const Mat4& m, float alpha, int write, int test, bool invert) {
        // Nothing to see (a clear touch blocker, a faded panel); a mask's shape is still written.
        if (write == 0 && alpha * g.DrawColor().a <= 0) return;
        mesh.Clear();
        g.Build(mesh);
        for (const UiMesh::Piece& piece : mesh.pieces) {
            if (piece.indexCount == 0) continue;
            bool merge = !out.batches.empty();
            if (merge) {
                const UiBatch& last = out.batches.back();
                merge = last.picture == piece.picture && last.stencilWrite == write && last.stencilTest == test &&
                        last.stencilInvert == invert && last.worldSpace == worldSpace && last.world == world;
            }
            if (!merge) {
                UiBatch batch;
                batch.picture = piece.picture;
                batch.firstIndex = static_cast<std::uint32_t>(out.indices.size());
                batch.stencilWrite = write;
                batch.stencilTest = test;
                batch.stencilInvert = invert;
                batch.worldSpace = worldSpace;
                batch.world = world;
                out.batches.push_back(batch);
            }
            // Copy this piece's vertices once, in the order its indices use them.
            auto base = static_cast<std::uint32_t>(out.vertices.size());
            std::uint32_t lo = UINT32_MAX, hi = 0;
            for (std::uint32_t k = 0; k < piece.indexCount; ++k) {
                lo = std::min(lo, mesh.indices[piece.firstIndex + k]);
                hi = std::max(hi, mesh.indices[piece.firstIndex + k]);
            }
            for (std::uint32_t v = lo; v <= hi; ++v) {
                UiVertex vertex = mesh.vertices[v];
                vertex.position = Vec2(m * Vec4(vertex.position, 0, 1));
                vertex.color.a *= alpha;
                out.vertices.push_back(vertex);
            }
            for (std::uint32_t k = 0; k < piece.indexCount; ++k)
                out.indices.push_back(base + mesh.indices[piece.firstIndex + k] - lo);
            out.batches.back().indexCount += piece.indexCount;
        }
    }

    void Paint(Object& o, State state, bool root) {
        if (!o.ActiveSelf()) return;
        UiRect* rect = o.Get<UiRect>();
        if (!rect) return;
        if (!(root && worldSpace)) state.matrix = state.matrix * rect->LocalMatrix(true);
        for (CanvasGroup* group : o.GetAll<CanvasGroup>())
            if (group->Enabled()) state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;

        std::vector<Graphic*> graphics;
        for (Graphic* g : o.GetAll<Graphic>())
            if (g->Enabled()) graphics.push_back(g);
        Mask* mask = ActiveMask(o);
        if (mask && !graphics.empty() && masks < MaxMasks) {
            int value = ++masks;
            for (Graphic* g : graphics) Emit(*g, state.matrix, state.alpha, value, state.stencil, false);
            if (mask->showMaskGraphic)
                for (Graphic* g : graphics) Emit(*g, state.matrix, state.alpha, 0, value, false);
            state.stencil = value;
        } else {
            for (Graphic* g : graphics)
                Emit(*g, state.matrix, state.alpha, 0, state.stencil, g->CutsOut() && state.stencil > 0);
        }
        for (auto& child : o.Children()) Paint(*child, state, false);
    }
};

struct Hitter {
    Vec2 screen;

    Graphic* Hit(Object& o, bool blocks) const {
        if (!o.ActiveSelf()) return nullptr;
        UiRect* rect = o.Get<UiRect>();
        if (!rect) return nullptr;
        for (CanvasGroup* group : o.GetAll<CanvasGroup>())
            if (group->Enabled())
                blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
        Vec2 local;
        bool inside = UiSpace::ScreenToLocal(*rect, screen, local) && rect->LocalRect().Contains(local);
        if (ActiveMask(o) && o.Get<Graphic>() && !inside) return nullptr;
        const auto& children = o.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (Graphic* g = Hit(**it, blocks)) return g;
        if (!blocks || !inside) return nullptr;
        auto graphics = o.GetAll<Graphic>();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it)
            if ((*it)->Enabled() && (*it)->raycastTarget) return *it;
        return nullptr;
    }
};

} // namespace

std::vector<Object*> UiModule::Canvases(bool screenOnly) const {
    std::vector<Canvas*> found;
    for (Canvas* c : world_.FindComponents<Canvas>()) {
        UiRect* rect = c->object().Get<UiRect>();
        if (!c->Enabled() || !rect || !rect->IsCanvasRoot()) continue;
        if (screenOnly && c->space != CanvasSpace::Screen) continue;
        found.push_back(c);
    }
    std::stable_sort(found.begin(), found.end(), [](Canvas* a, Canvas* b) {
        if (a->space != b->space) return a->space == CanvasSpace::World;
        return a->sortOrder < b->sortOrder;
    });
    std::vector<Object*> out;
    out.reserve(found.size());
    for (Canvas* c : found) out.push_back(&c->object());
    return out;
}

void UiModule::Refresh() {
    Fonts::Shared().TrimAtlas();
    drawList_.Clear();
    std::vector<Object*> canvases = Canvases(false);
    for (Object* canvas : canvases) Arrange(*canvas);
    Painter painter{drawList_, {}, 0, false, Mat4{1.0f}};
    for (Object* canvas : canvases) {
        bool world = canvas->Get<Canvas>()->space == CanvasSpace::World;
        painter.worldSpace = world;
        painter.world = world ? canvas->transform().WorldMatrix() : Mat4{1.0f};
        painter.Paint(*canvas, Painter::State{}, true);
    }
}

Graphic* UiModule::Raycast(Vec2 screen) const {
    std::vector<Object*> canvases = Canvases(true);
    Hitter hitter{screen};
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = hitter.Hit(**it, true)) return g;
    return nullptr;
}

Object* UiModule::WidgetTarget(Graphic* hit) const {
    for (Object* o = hit ? &hit->object() : nullptr; o; o = o->Parent())
        for (UiWidget* w : o->GetAll<UiWidget>())
            if (w->Enabled() && w->IsLive()) return o;
    return nullptr;
}

UiModule::Pointer* UiModule::Find(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool UiModule::IsPointerOverInterface(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return p.claimed;
    return false;
}

PointerEvent UiModule::EventFor(const Pointer& p, Vec2 position, Vec2 delta) const {
    PointerEvent e;
    e.pointerId = p.id;
    e.position = position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.pressTime = p.pressTime;
    e.pressed = p.pressed.Get();
    e.dragging = p.dragging;
    return e;
}

void UiModule::Send(Object* target, Notice notice, const PointerEvent& event) {
    if (!target) return;
    std::vector<Ref<UiWidget>> widgets;
    for (UiWidget* w : target->GetAll<UiWidget>()) widgets.emplace_back(w);
    for (const Ref<UiWidget>& ref : widgets) {
        UiWidget* w = ref.Get();
        if (!w || !w->Enabled() || !w->IsLive()) continue;
        switch (notice) {
        case Notice::Enter: w->OnPointerEnter(event); break;
        case Notice::Exit: w->OnPointerExit(event); break;
        case Notice::Down: w->OnPointerDown(event); break;
        case Notice::Up: w->OnPointerUp(event); break;
        case Notice::Click: w->OnPointerClick(event); break;
        case Notice::BeginDrag: w->OnBeginDrag(event); break;
        case Notice::Drag: w->OnDrag(event); break;
        case Notice::EndDrag: w->OnEndDrag(event); break;
        }
    }
}

void UiModule::PointerDown(int id, Vec2 position) {
    if (Find(id)) PointerCancel(id);
    Pointer p;
    p.id = id;
    p.pressPosition = p.last = position;
    p.pressTime = world_.Time().realtime;
    Graphic* hit = Raycast(position);
    p.claimed = hit != nullptr;
    Object* target = WidgetTarget(hit);
    p.pressed = target;
    p.hover = target;
    pointers_.push_back(p);
    PointerEvent e = EventFor(p, position, Vec2(0));
    if (!p.claimed) {
        UnclaimedDown.Raise(e);
        return;
    }
    Send(target, Notice::Enter, e);
    Send(target, Notice::Down, e);
}

void UiModule::PointerMove(int id, Vec2 position) {
    Pointer* p = Find(id);
    if (!p || position == p->last) return;
    Vec2 delta = position - p->last;
    p->last = position;
    if (!p->claimed) return;
    Object* over = WidgetTarget(Raycast(position));
    if (over != p->hover.Get()) {
        PointerEvent e = EventFor(*p, position, delta);
        Object* old = p->hover.Get();
        p->hover = over;
        Send(old, Notice::Exit, e);
        if (Find(id) == nullptr) return;
        Send(over, Notice::Enter, e);
        if ((p = Find(id)) == nullptr) return;
    }
    Object* pressed = p->pressed.Get();
    if (!pressed) return;
    if (!p->dragging && glm::length(position - p->pressPosition) >= dragThreshold) {
        p->dragging = true;
        Send(pressed, Notice::BeginDrag, EventFor(*p, position, delta));
        if ((p = Find(id)) == nullptr) return;
    }
    if (p->dragging) Send(pressed, Notice::Drag, EventFor(*p, position, delta));
}

void UiModule::PointerUp(int id, Vec2 position) {
    PointerMove(id, position);
    Release(id, position, true);
}

void UiModule::PointerCancel(int id) {
    if (Pointer* p = Find(id)) Release(id, p->last, false);
}

void UiModule::Release(int id, Vec2 position, bool click) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    if (it == pointers_.end()) return;
    Pointer p = *it;
    pointers_.erase(it);
    PointerEvent e = EventFor(p, position, Vec2(0));
    if (!p.claimed) {
        UnclaimedUp.Raise(e);
        return;
    }
    Object* pressed = p.pressed.Get();
    Send(pressed, Notice::Up, e);
    if (click && pressed && p.hover.Get() == pressed) Send(p.pressed.Get(), Notice::Click, e);
    if (p.dragging) Send(p.pressed.Get(), Notice::EndDrag, e);
    Send(p.hover.Get(), Notice::Exit, e);
}

void UiModule::RouteTouches() {
    InputModule* input = world_.Module<InputModule>();
    if (!input) return;
    for (const Touch& touch : input->Touches()) {
        switch (touch.phase) {
        case TouchPhase::Began: PointerDown(touch.fingerId, touch.position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: PointerMove(touch.fingerId, touch.position); break;
        case TouchPhase::Ended: PointerUp(touch.fingerId, touch.position); break;
        case TouchPhase::Canceled: PointerCancel(touch.fingerId); break;
        }
    }
}

} // namespace hr
