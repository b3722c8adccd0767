#include "engine/ui/UiModule.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <utility>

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

// What a concrete component type is, remembered the first time it is asked. Layout, painting and hit
// tests ask it of every component of every live widget each frame, so the answers sit in a small table
// indexed by the type's address, and only a type that shares a slot falls back to the full map.
template <typename Answer, typename Work>
Answer Remembered(const Component& c, Work&& work) {
    struct Slot {
        const std::type_info* type = nullptr;
        Answer answer{};
    };
    static thread_local std::array<Slot, 64> slots{};
    static thread_local std::unordered_map<const std::type_info*, Answer> known;
    const std::type_info* type = &typeid(c);
    Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % slots.size()];
    if (slot.type == type) return slot.answer;
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, work()).first;
    slot = {type, it->second};
    return it->second;
}

// The component as a T, or null.
template <typename T>
T* As(Component& c) {
    return Remembered<bool>(c, [&] { return dynamic_cast<T*>(&c) != nullptr; }) ? static_cast<T*>(&c) : nullptr;
}

// Calls `visit` with each component of `o` that is a T, in the order they were added.
template <typename T, typename F>
void ForEachOf(const Object& o, F&& visit) {
    for (const auto& c : o.Components())
        if (T* t = As<T>(*c)) visit(*t);
}

// What layout and painting read of an object's components, sorted out in one look at each component:
// they visit every component of every live widget each frame, and a type asked once for all it may be
// costs one lookup where asking it for each kind in turn costs six.
enum Kind : unsigned {
    KindRect = 1U << 0,
    KindLayout = 1U << 1,
    KindButton = 1U << 2,
    KindGroup = 1U << 3,
    KindGraphic = 1U << 4,
    KindMask = 1U << 5,
};

unsigned KindsOf(const Component& c) {
    return Remembered<unsigned>(c, [&] {
        unsigned kinds = 0;
        if (dynamic_cast<const UiRect*>(&c)) kinds |= KindRect;
        if (dynamic_cast<const LayoutGroup*>(&c)) kinds |= KindLayout;
        if (dynamic_cast<const Button*>(&c)) kinds |= KindButton;
        if (dynamic_cast<const CanvasGroup*>(&c)) kinds |= KindGroup;
        if (dynamic_cast<const Graphic*>(&c)) kinds |= KindGraphic;
        if (dynamic_cast<const Mask*>(&c)) kinds |= KindMask;
        return kinds;
    });
}

// The first rectangle and the first mask of an object, as Get finds them, and every kind it holds.
struct Parts {
    UiRect* rect = nullptr;
    Mask* mask = nullptr;
    unsigned kinds = 0;
};

// The parts of each object a frame's layout visited, in the order it visited them. Painting goes down
// the same trees in the same order and reads them from here rather than sorting each object's
// components out again.
using PartsSeen = std::vector<std::pair<const Object*, Parts>>;

Parts PartsOf(const Object& o) {
    Parts parts;
    for (const auto& c : o.Components()) {
        const unsigned k = KindsOf(*c);
        parts.kinds |= k;
        if ((k & KindRect) && !parts.rect) parts.rect = static_cast<UiRect*>(c.get());
        if ((k & KindMask) && !parts.mask) parts.mask = static_cast<Mask*>(c.get());
    }
    return parts;
}

// Calls `visit` with each component of `o` of this kind, in the order they were added.
template <typename T, typename F>
void ForEachKind(const Object& o, unsigned kind, F&& visit) {
    for (const auto& c : o.Components())
        if (KindsOf(*c) & kind) visit(*static_cast<T*>(c.get()));
}

// The live canvases at or below `o`.
void CollectCanvases(const Object& o, std::vector<Ref<Canvas>>& out) {
    if (!o.ActiveSelf()) return;
    ForEachOf<Canvas>(o, [&](Canvas& c) { out.emplace_back(&c); });
    for (const auto& child : o.Children()) CollectCanvases(*child, out);
}

int Depth(const Object* o) {
    int depth = 0;
    for (; o->Parent(); o = o->Parent()) ++depth;
    return depth;
}

// Whether `a` comes before `b` in the world's tree: a parent before its children, siblings in order.
bool TreeBefore(const World& world, const Object* a, const Object* b) {
    int da = Depth(a), db = Depth(b);
    for (; da > db; --da)
        if ((a = a->Parent()) == b) return false;
    for (; db > da; --db)
        if ((b = b->Parent()) == a) return true;
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    if (a == b) return false;
    for (const auto& sibling : a->Parent() ? a->Parent()->Children() : world.Roots()) {
        if (sibling.get() == a) return true;
        if (sibling.get() == b) return false;
    }
    return false;
}

Mask* ActiveMask(const Object& o) {
    Mask* mask = o.Get<Mask>();
    return mask && mask->Enabled() ? mask : nullptr;
}

// Whether the canvas groups at and above `o` let its controls be used, given what those above it
// allow, as GroupStateOf works it out.
bool GroupsInteractable(const Object& o, bool above) {
    bool allowed = true;
    for (const auto& c : o.Components()) {
        if (!(KindsOf(*c) & KindGroup)) continue;
        const auto& group = static_cast<const CanvasGroup&>(*c);
        if (!group.Enabled()) continue;
        allowed = allowed && group.interactable;
        if (group.ignoreParentGroups) return allowed;
    }
    return allowed && above;
}

// Lays out one canvas's tree, parents before children. `above` is what the canvas groups above `o`
// allow, or, with `ownGroupsCounted`, what those at and above it allow.
void Arrange(Object& o, const UiRect::Within& within, bool above, bool ownGroupsCounted, PartsSeen& seen) {
    if (!o.ActiveSelf()) return;
    const Parts parts = PartsOf(o);
    seen.emplace_back(&o, parts);
    if (!parts.rect) return;
    const bool groupsInteractable =
        ownGroupsCounted || !(parts.kinds & KindGroup) ? above : GroupsInteractable(o, above);
    parts.rect->SyncWithin(within);
    if (parts.kinds & KindLayout)
        ForEachKind<LayoutGroup>(o, KindLayout, [](LayoutGroup& group) {
            if (group.Enabled()) group.Arrange();
        });
    if (parts.kinds & KindButton)
        ForEachKind<Button>(o, KindButton, [&](Button& button) { button.RefreshLook(groupsInteractable); });
    const UiRect::Within inner = parts.rect->ChildrenWithin(within);
    for (auto& child : o.Children())
        if (child->ActiveSelf()) Arrange(*child, inner, groupsInteractable, false, seen);
}

// How a canvas's root rectangle is placed.
UiRect::Within RootWithin(const Object& canvas) {
    UiRect::Within within;
    const bool screen = canvas.Get<Canvas>()->space == CanvasSpace::Screen;
    within.screenRoot = screen;
    within.worldRoot = !screen;
    return within;
}

// Where one piece of a graphic's mesh went in a frame's draw list, and what placed it there. A piece
// of the same mesh, unchanged since, placed by the same matrix and opacity, lands as the same vertices.
struct PlacedPiece {
    const UiMesh* mesh = nullptr;
    std::uint64_t version = 0;
    std::uint32_t piece = 0;
    // The bits of the matrix's x and y columns and origin in the plane, and of the opacity.
    std::array<std::uint32_t, 7> placing{};
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// What the last frame's painting left, for this frame's to copy from where nothing changed.
struct LastPainting {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<PlacedPiece> pieces;
};

struct Painter {
    UiDrawList& out;
    UiMesh& mesh;
    // The graphics of the objects being painted, a run per object on the way down the tree.
    std::vector<Graphic*>& graphics;
    // Pieces are painted in the same order frame after frame while the interface stands still, so the
    // n-th piece painted is compared with the n-th of the last frame.
    const LastPainting& last;
    std::vector<PlacedPiece>& placed;
    const PartsSeen& seen;
    std::size_t nextSeen = 0;
    int masks = 0;
    bool worldSpace = false;
    Mat4 world{1.0f};

    struct State {
        Mat4 matrix{1.0f};
        float alpha = 1;
        int stencil = 0;
    };

    void Emit(const Graphic& g, const Rect& area, const Mat4& m, float alpha, int write, int test, bool invert) {
        // Nothing to see (a clear touch blocker, a faded panel); a mask's shape is still written.
        if (write == 0 && alpha * g.DrawColor().a <= 0) return;
        const UiMesh& built = g.Built(mesh, area);
        const Vec2 alongX(m[0]), alongY(m[1]), origin(m[3]);
        const std::array<std::uint32_t, 7> placing{Bits(alongX.x), Bits(alongX.y), Bits(alongY.x), Bits(alongY.y),
                                                   Bits(origin.x), Bits(origin.y), Bits(alpha)};
        for (std::uint32_t p = 0; p < built.pieces.size(); ++p) {
            const UiMesh::Piece& piece = built.pieces[p];
            if (piece.indexCount == 0) continue;
            bool merge = !out.batches.empty();
            if (merge) {
                const UiBatch& lastBatch = out.batches.back();
                merge = lastBatch.picture == piece.picture && lastBatch.stencilWrite == write &&
                        lastBatch.stencilTest == test && lastBatch.stencilInvert == invert &&
                        lastBatch.worldSpace == worldSpace && lastBatch.world == world;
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
            PlacedPiece now{&built, built.Version(), p, placing};
            now.firstVertex = static_cast<std::uint32_t>(out.vertices.size());
            now.firstIndex = static_cast<std::uint32_t>(out.indices.size());
            now.indexCount = piece.indexCount;
            const PlacedPiece* before = placed.size() < last.pieces.size() ? &last.pieces[placed.size()] : nullptr;
            if (before && before->mesh == now.mesh && before->version == now.version && before->piece == p &&
                before->placing == placing) {
                now.vertexCount = before->vertexCount;
                Copy(*before, now);
            } else {
                Place(built, piece, alongX, alongY, origin, alpha, now);
            }
            placed.push_back(now);
            out.batches.back().indexCount += piece.indexCount;
        }
    }

    // Copies a piece placed the same way last frame: its vertices as they were, its indices moved
    // to where its vertices now start.
    void Copy(const PlacedPiece& before, const PlacedPiece& now) {
        out.vertices.insert(out.vertices.end(), last.vertices.begin() + before.firstVertex,
                            last.vertices.begin() + before.firstVertex + before.vertexCount);
        const std::uint32_t* from = last.indices.data() + before.firstIndex;
        const std::uint32_t shift = now.firstVertex - before.firstVertex;
        // While the interface stands still each piece lands where it did.
        if (shift == 0) {
            out.indices.insert(out.indices.end(), from, from + now.indexCount);
            return;
        }
        const std::size_t firstIndex = out.indices.size();
        out.indices.resize(firstIndex + now.indexCount);
        std::uint32_t* to = out.indices.data() + firstIndex;
        for (std::uint32_t k = 0; k < now.indexCount; ++k) to[k] = from[k] + shift;
    }

    // Copies this piece's vertices once, in the order its indices use them. Only x and y are placed,
    // as the full product with (x, y, 0, 1) places them.
    void Place(const UiMesh& built, const UiMesh::Piece& piece, Vec2 alongX, Vec2 alongY, Vec2 origin, float alpha,
               PlacedPiece& now) {
        const std::uint32_t* pieceIndices = built.indices.data() + piece.firstIndex;
        std::uint32_t lo = piece.firstVertex, hi = piece.firstVertex + piece.vertexCount - 1;
        if (piece.vertexCount == 0) {
            lo = UINT32_MAX, hi = 0;
            for (std::uint32_t k = 0; k < piece.indexCount; ++k) {
                lo = std::min(lo, pieceIndices[k]);
                hi = std::max(hi, pieceIndices[k]);
            }
        }
        const std::size_t base = out.vertices.size();
        const std::size_t count = std::size_t(hi - lo) + 1;
        out.vertices.resize(base + count);
        const UiVertex* from = built.vertices.data() + lo;
        UiVertex* to = out.vertices.data() + base;
        for (std::size_t v = 0; v < count; ++v) {
            to[v] = from[v];
            to[v].position = (alongX * from[v].position.x + alongY * from[v].position.y) + origin;
            to[v].color.a *= alpha;
        }
        const std::size_t firstIndex = out.indices.size();
        out.indices.resize(firstIndex + piece.indexCount);
        const auto shift = static_cast<std::uint32_t>(base) - lo;
        std::uint32_t* placedIndices = out.indices.data() + firstIndex;
        for (std::uint32_t k = 0; k < piece.indexCount; ++k) placedIndices[k] = pieceIndices[k] + shift;
        now.vertexCount = static_cast<std::uint32_t>(count);
    }

    // The object's parts as layout found them, or found again should painting stray from its path.
    Parts PartsFor(const Object& o) {
        if (nextSeen < seen.size() && seen[nextSeen].first == &o) return seen[nextSeen++].second;
        return PartsOf(o);
    }

    void Paint(Object& o, State state, const UiRect::Within& within, bool root) {
        if (!o.ActiveSelf()) return;
        const Parts parts = PartsFor(o);
        UiRect* rect = parts.rect;
        if (!rect) return;
        if (!(root && worldSpace)) state.matrix = state.matrix * rect->LocalMatrixWithin(within, true);
        if (parts.kinds & KindGroup)
            ForEachKind<CanvasGroup>(o, KindGroup, [&](CanvasGroup& group) {
                if (group.Enabled()) state.alpha = group.ignoreParentGroups ? group.alpha : state.alpha * group.alpha;
            });

        const std::size_t first = graphics.size();
        if (parts.kinds & KindGraphic)
            ForEachKind<Graphic>(o, KindGraphic, [&](Graphic& g) {
                if (g.Enabled()) graphics.push_back(&g);
            });
        const std::size_t last = graphics.size();
        const UiRect::Within inner = rect->ChildrenWithin(within);
        // Its own rect, as LocalRect works it out.
        const Vec2 min = -rect->pivot * inner.parentSize;
        const Rect area{min, min + inner.parentSize};
        Mask* mask = parts.mask && parts.mask->Enabled() ? parts.mask : nullptr;
        if (mask && last > first && masks < MaxMasks) {
            int value = ++masks;
            for (std::size_t i = first; i < last; ++i)
                Emit(*graphics[i], area, state.matrix, state.alpha, value, state.stencil, false);
            if (mask->showMaskGraphic)
                for (std::size_t i = first; i < last; ++i)
                    Emit(*graphics[i], area, state.matrix, state.alpha, 0, value, false);
            state.stencil = value;
        } else {
            for (std::size_t i = first; i < last; ++i)
                Emit(*graphics[i], area, state.matrix, state.alpha, 0, state.stencil,
                     graphics[i]->CutsOut() && state.stencil > 0);
        }
        graphics.resize(first);
        for (auto& child : o.Children()) Paint(*child, state, inner, false);
    }
};

struct Hitter {
    Vec2 screen;

    Graphic* Hit(Object& o, bool blocks) const {
        if (!o.ActiveSelf()) return nullptr;
        UiRect* rect = o.Get<UiRect>();
        if (!rect) return nullptr;
        ForEachOf<CanvasGroup>(o, [&](CanvasGroup& group) {
            if (group.Enabled())
                blocks = group.ignoreParentGroups ? group.blocksRaycasts : blocks && group.blocksRaycasts;
        });
        Vec2 local;
        bool inside = UiSpace::ScreenToLocal(*rect, screen, local) && rect->LocalRect().Contains(local);
        if (ActiveMask(o) && o.Get<Graphic>() && !inside) return nullptr;
        const auto& children = o.Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (Graphic* g = Hit(**it, blocks)) return g;
        if (!blocks || !inside) return nullptr;
        const auto& components = o.Components();
        for (auto it = components.rbegin(); it != components.rend(); ++it)
            if (Graphic* g = As<Graphic>(**it); g && g->Enabled() && g->raycastTarget) return g;
        return nullptr;
    }
};

} // namespace

struct UiModule::Scratch {
    std::vector<Canvas*> found;
    std::vector<Object*> drawn, hit;
    std::vector<Graphic*> graphics;
    UiMesh mesh;
    LastPainting last;
    std::vector<PlacedPiece> placed;
    PartsSeen seen;
};

UiModule::UiModule(World& world) : world_(world), scratch_(std::make_unique<Scratch>()) {
    // Canvases live before the module came could not tell it.
    for (const auto& root : world_.Roots()) CollectCanvases(*root, enlisted_);
}

void UiModule::Enlist(Canvas& canvas) {
    for (const Ref<Canvas>& c : enlisted_)
        if (c.Get() == &canvas) return;
    enlisted_.emplace_back(&canvas);
}

void UiModule::Dismiss(const Canvas& canvas) {
    std::erase_if(enlisted_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

UiModule::~UiModule() = default;

void UiModule::Canvases(bool screenOnly, std::vector<Object*>& out) const {
    std::vector<Canvas*>& found = scratch_->found;
    found.clear();
    for (const Ref<Canvas>& ref : enlisted_) {
        Canvas* c = ref.Get();
        if (!c || !c->IsLive()) continue;
        UiRect* rect = c->object().Get<UiRect>();
        if (rect && rect->IsCanvasRoot() && (!screenOnly || c->space == CanvasSpace::Screen)) found.push_back(c);
    }
    // World canvases first, then by sort order, ties in tree order. An insertion sort: there are a few
    // dozen at most, and unlike a stable sort it needs no buffer from the heap.
    auto before = [this](const Canvas* a, const Canvas* b) {
        if (a->space != b->space) return a->space == CanvasSpace::World;
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return TreeBefore(world_, &a->object(), &b->object());
    };
    for (std::size_t i = 1; i < found.size(); ++i)
        for (std::size_t j = i; j > 0 && before(found[j], found[j - 1]); --j) std::swap(found[j], found[j - 1]);
    out.clear();
    for (Canvas* c : found) out.push_back(&c->object());
}

void UiModule::KeepInDrawingOrder() {
    // The canvases just sorted go first, in their order, so that the next sort finds them in order
    // already and passes over each once; the rest keep theirs behind them.
    const std::vector<Canvas*>& sorted = scratch_->found;
    std::size_t next = 0;
    for (Canvas* canvas : sorted) {
        for (std::size_t i = next; i < enlisted_.size(); ++i) {
            if (enlisted_[i].Get() != canvas) continue;
            std::rotate(enlisted_.begin() + static_cast<std::ptrdiff_t>(next),
                        enlisted_.begin() + static_cast<std::ptrdiff_t>(i),
                        enlisted_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            ++next;
            break;
        }
    }
}

void UiModule::SceneUnloading() {
    drawList_.Clear();
    // With the vertices goes what the next painting would copy from them.
    scratch_->placed.clear();
}

void UiModule::Arrange() {
    std::vector<Object*>& canvases = scratch_->drawn;
    Canvases(false, canvases);
    KeepInDrawingOrder();
    PartsSeen& seen = scratch_->seen;
    seen.clear();
    for (Object* canvas : canvases)
        hr::Arrange(*canvas, RootWithin(*canvas), GroupStateOf(*canvas).interactable, true, seen);
    paintDue_ = true;
    arrangedAtFreed_ = world_.FreedCount();
}

void UiModule::Refresh() {
    Arrange();
    Painted();
}

const UiDrawList& UiModule::Painted() {
    if (!paintDue_) return drawList_;
    if (world_.FreedCount() != arrangedAtFreed_) Arrange();
    paintDue_ = false;
    Fonts::Shared().TrimAtlas();
    // The last painting's vertices and indices stay for this one to copy from; its pictures are let go.
    LastPainting& last = scratch_->last;
    std::swap(last.vertices, drawList_.vertices);
    std::swap(last.indices, drawList_.indices);
    std::swap(last.pieces, scratch_->placed);
    drawList_.Clear();
    scratch_->placed.clear();
    const std::vector<Object*>& canvases = scratch_->drawn;
    const PartsSeen& seen = scratch_->seen;
    scratch_->graphics.clear();
    Painter painter{drawList_, scratch_->mesh, scratch_->graphics, last, scratch_->placed, seen};
    for (Object* canvas : canvases) {
        bool world = canvas->Get<Canvas>()->space == CanvasSpace::World;
        painter.worldSpace = world;
        painter.world = world ? canvas->transform().WorldMatrix() : Mat4{1.0f};
        painter.Paint(*canvas, Painter::State{}, RootWithin(*canvas), true);
    }
    return drawList_;
}

Graphic* UiModule::Raycast(Vec2 screen) const {
    std::vector<Object*>& canvases = scratch_->hit;
    Canvases(true, canvases);
    Hitter hitter{screen};
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = hitter.Hit(**it, true)) return g;
    return nullptr;
}

Object* UiModule::WidgetTarget(Graphic* hit) const {
    for (Object* o = hit ? &hit->object() : nullptr; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (UiWidget* w = As<UiWidget>(*c); w && w->Enabled() && w->IsLive()) return o;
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

void UiModule::PassOn(int id) {
    Pointer* p = Find(id);
    if (!p) return;
    Graphic* hit = Raycast(p->last);
    Object* target = WidgetTarget(hit);
    if (target == p->pressed.Get() && (hit != nullptr) == p->claimed) return;
    // The old widget's press ends as a cancelled one (no click), if it still hears anything.
    Pointer old = *p;
    p->claimed = hit != nullptr;
    p->pressed = target;
    p->hover = target;
    p->pressPosition = p->last;
    p->pressTime = world_.Time().realtime;
    p->dragging = false;
    PointerEvent e = EventFor(*p, p->last, Vec2(0));
    PointerEvent end = EventFor(old, old.last, Vec2(0));
    if (old.claimed) {
        Send(old.pressed.Get(), Notice::Up, end);
        if (old.dragging) Send(old.pressed.Get(), Notice::EndDrag, end);
        Send(old.hover.Get(), Notice::Exit, end);
    } else {
        UnclaimedUp.Raise(end);
    }
    if (!Find(id)) return;
    if (hit == nullptr) {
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
