/*
 * Assembles the advertising and consent side of the game from components and widgets, wired
 * together by references and callbacks. The ad managers and their reporters share one services
 * object, and the managers reach the facade wrapped as its primary and fallback networks. The two
 * full-screen cards follow one pattern: open a canvas that outlives scene loads, add the card
 * component, build the widgets and hand the card its buttons. From then on the card answers
 * through its callback and destroys its own canvas.
 */
#include "scenes/services/ServiceStage.h"

#include <memory>
#include <string>

#include "art/Palette.h"
#include "art/ui/Buttons.h"
#include "art/ui/KitLayers.h"
#include "art/ui/Meters.h"
#include "art/ui/Panels.h"
#include "art/ui/UiPictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiModule.h"
#include "scenes/KeepAcrossLoads.h"
#include "scenes/services/ConsentFormCard.h"
#include "scenes/services/HouseAdCard.h"
#include "services/ads/AdServiceKeys.h"
#include "services/ads/AdmobAdsManager.h"
#include "services/ads/AdsCalling.h"
#include "services/ads/ManagedAdNetwork.h"
#include "services/ads/MaxAdsManager.h"
#include "services/consent/AdMobConsent.h"
#include "services/reports/FirebaseHandler.h"
#include "services/reports/PaidImpressions.h"
#include "services/reports/SolarEngineObject.h"

namespace hr {
namespace {

using namespace Widgets;

constexpr Vec2 CardSize{960, 1380};
constexpr Vec2 FormSize{960, 1360};
constexpr float RingDiameter = 230;

// Text in plain ink for the light panels: the outline and shadow are switched off after the label
// is made. Returns the label so that a caller can keep it and change its words later, as the house
// ad does with its status line.
Text& InkText(Object& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 offset, float maxSize) {
    UiRect& rect = PlacedChild(parent, std::move(name), anchor, size, offset);
    Text& label = Label(rect, std::move(text), maxSize);
    label.color = Palette::Ink;
    label.outlineWidth = 0;
    label.shadowColor = Color(0, 0, 0, 0);
    return label;
}

// The facade's notice between the decision to show an interstitial and the ad itself. It comes as a
// win is celebrated, so it leaves the picture undimmed and stands at the foot of the screen, under
// the celebration's banners and the completion panel; it still takes the touches, so nothing behind
// it moves on before the ad.
constexpr float AdBreakNoticeY = -800; // from the screen's middle

Ref<Object> AdBreakPanel(Object& services) {
    // One below the service canvases, so at 79 the notice lies under a house ad or consent form at
    // 80. As a child of the services object it lives as long as that does, and is hidden and shown
    // again rather than rebuilt.
    Object& canvas = AddScreenCanvas(services.world(), "AdBreak", ServiceCanvasOrder - 1, &services);
    Overlay(canvas, 0);
    ToastParts toast = Toast(canvas, "Ad break: an ad starts shortly", UiPictureNames::AdBadge);
    toast.root->SetAnchoredPosition({0, AdBreakNoticeY});
    canvas.Hide();
    return canvas;
}

} // namespace

// Expects the facade to be on the services object already. Without it the managers and reporters
// are still added, but no network is handed over and no ad-break panel is built.
void StageAdServices(Object& services) {
    World& world = services.world();
    auto keys = world.Load<AdServiceKeys>("AdServiceKeys");
    // With no key asset to load, default-constructed keys stand in, so the reads below have an
    // object to work on.
    if (!keys) keys = std::make_shared<AdServiceKeys>();

    // The reporters are added before the managers because each manager is given references to
    // them: both share the one attribution object, while each has its own listener for paid
    // impressions.
    auto& solar = services.Add<SolarEngineObject>();
    solar.appKey = keys->attributionKey;
    services.Add<FirebaseHandler>();
    services.Add<FbInIt>();
    auto& maxPaid = services.Add<FirebaseMaxPaidEvents>();
    auto& admobPaid = services.Add<FirebaseAdmobPaidAdEvents>();

    auto& max = services.Add<MaxAdsManager>();
    max.andridMaxId = keys->primary;
    max.solarEngine = solar;
    max.paidEvents = maxPaid;
    auto& admob = services.Add<AdmobAdsManager>();
    admob.ADMOB_ANDROID_ID = keys->fallback;
    admob.solarEngine = solar;
    admob.paidAdEvents = admobPaid;

    if (auto* ads = services.Get<AdsCalling>()) {
        ads->primary = std::make_shared<ManagedAdNetwork<MaxAdsManager>>(max);
        ads->fallback = std::make_shared<ManagedAdNetwork<AdmobAdsManager>>(admob);
        ads->adBreakPanel = AdBreakPanel(services);
    }
}

void StageConsent(Object& root, Object& splashLoader) {
    Object& consent = root.AddChild("Consent");
    // Kept for the whole run: the settings popup asks it to show the form again.
    consent.Add<KeepAcrossLoads>();
    consent.Add<AdMobConsent>().gdprHandler = splashLoader;
    consent.Add<MaxConsent>();
    // Hidden here so the loader does not run ahead of the consent flow, which holds it as its
    // handler.
    splashLoader.Hide();
}

void ShowHouseAd(World& world, AdFormat format, AdNetwork::StepCallback report) {
    // Every format other than Rewarded gets the interstitial's texts, ring colour and close rule.
    bool rewarded = format == AdFormat::Rewarded;
    Object& canvas = AddScreenCanvas(world, "HouseAd", ServiceCanvasOrder);
    canvas.KeepAcrossLoads();
    Overlay(canvas, 0.88f);
    // The card is added before its widgets exist and filled in as they are built. Its start-up
    // uses both buttons and its countdown the ring and status, so all of them must be set before
    // the card starts.
    auto& card = canvas.Add<HouseAdCard>();
    card.rewarded = rewarded;
    card.report = std::move(report);

    UiRect& tag = PlacedChild(canvas, "SampleTag", {0, 1}, {360, 96}, {240, -110});
    RoundBox(tag, Palette::Reward, 48);
    Text& tagText = Label(tag, "SAMPLE AD", 48, 16);
    tagText.color = Palette::Ink;
    tagText.outlineWidth = 0;

    ButtonParts close = IconButton(canvas, UiPictureNames::Close, Palette::Danger, 140);
    close.root->object().name = "HouseAd Close";
    // Passing the button's own size back moves it without resizing it. It sits on the canvas
    // rather than in the panel, 120 in from the top right corner.
    close.root->Place({1, 1}, {-120, -120}, close.root->Size());
    card.closeButton = close.button;

    PanelParts panel = Panel(canvas, "Sample ad", Palette::Secondary, CardSize);
    panel.root->SetAnchoredPosition({0, -40});
    Object& content = panel.content->object();
    UiRect& art = PlacedChild(content, "Art", {0.5f, 1}, {600, 240}, {0, -160});
    Text& emoji = art.object().Add<Text>();
    emoji.text = "\u270F\uFE0F\U0001F4D2\U0001F34E";
    emoji.fontSize = 170;
    emoji.wrap = false;
    InkText(content, "Headline", "The pencil case of the term", {0.5f, 1}, {820, 100}, {0, -340}, 72);
    InkText(content, "Body",
            "This is a sample ad. It stands in for a real one while you play on this computer, and "
            "nothing in it is for sale.",
            {0.5f, 1}, {820, 180}, {0, -480}, 46);
    ButtonParts learn = PillButton(content, "Learn more", Palette::Secondary, {480, 150});
    learn.root->object().name = "HouseAd LearnMore";
    learn.root->Place({0.5f, 1}, {0, -1040}, learn.root->Size());
    card.learnMore = learn.button;

    MeterParts ring =
        RingMeter(content, RingDiameter, rewarded ? Palette::Reward : Palette::Secondary, rewarded ? "5" : "2");
    ring.root->Place({0.5f, 1}, {0, -600}, ring.root->Size());
    card.ringFill = ring.fill;
    card.ringLabel = ring.label;
    card.earnedColour = Palette::Go;
    // Kept by the card, which replaces this promise with the outcome when the countdown ends.
    card.status = &InkText(content, "Status",
                           rewarded ? "Watch to the end to earn your reward." : "The ad can be closed in a moment.",
                           {0.5f, 1}, {820, 90}, {0, -890}, 46);
}

namespace {

// The form's canvas, laid out and shown.
Object& StageConsentForm(World& world, bool privacyOptions, std::function<void(bool personalised)> answer) {
    Object& canvas = AddScreenCanvas(world, "ConsentForm", ServiceCanvasOrder);
    canvas.KeepAcrossLoads();
    Overlay(canvas, 0.7f);
    auto& form = canvas.Add<ConsentFormCard>();
    // May be empty, as it is when the form is only being prepared; the card checks before calling
    // it.
    form.answer = std::move(answer);

    PanelParts panel = Panel(canvas, privacyOptions ? "Privacy options" : "Your privacy", Palette::Secondary, FormSize);
    Object& content = panel.content->object();
    UiRect& art = PlacedChild(content, "Art", {0.5f, 1}, {300, 220}, {0, -150});
    Text& emoji = art.object().Add<Text>();
    emoji.text = "\U0001F6E1\uFE0F";
    emoji.fontSize = 170;
    emoji.wrap = false;
    InkText(content, "Question",
            "Homeroom is free because it shows ads. May our ad partners use data from this device to pick "
            "ads that suit you?",
            {0.5f, 1}, {840, 260}, {0, -410}, 54);
    InkText(content, "Note", "You can change your answer at any time in Settings.", {0.5f, 1}, {840, 100}, {0, -640},
            44);

    ButtonParts allow = PillButton(content, "Allow personalised ads", Palette::Go, {760, 160});
    allow.root->object().name = "Consent Allow";
    allow.root->Place({0.5f, 1}, {0, -800}, allow.root->Size());
    ButtonParts limit = PillButton(content, "Only general ads", Palette::Secondary, {760, 160});
    limit.root->object().name = "Consent Limit";
    limit.root->Place({0.5f, 1}, {0, -990}, limit.root->Size());
    // The two captions differ in length, so their lettering is brought to one size and neither
    // answer stands out by it.
    MatchLabelSizes({allow.label, limit.label});
    form.allow = allow.button;
    form.limit = limit.button;
    return canvas;
}

} // namespace

void ShowConsentForm(World& world, bool privacyOptions, std::function<void(bool personalised)> answer) {
    // The returned canvas can be dropped, since the form removes itself once answered.
    StageConsentForm(world, privacyOptions, std::move(answer));
}

void PrepareConsentForm(World& world) {
    auto* ui = world.Module<UiModule>();
    if (!ui) return;
    // The settings variant is the one prepared. It differs from the first-time form in its title
    // alone, so the rest of the lettering serves both.
    Object& canvas = StageConsentForm(world, true, {});
    // Run at once, while the canvas is still shown, because the loop below reads the draw list and
    // the form is gone before this function returns.
    ui->Refresh();
    // Its emoji may have opened a page of the glyph atlas that nothing has drawn yet: that page goes to
    // the GPU whole, with the next frame, instead of with the form's first.
    if (auto* renderer = world.Module<Renderer>())
        for (const UiBatch& batch : ui->DrawList().batches)
            if (batch.picture) renderer->Prepare(batch.picture, true);
    // Hidden first, so the form stays out of sight whenever its destruction takes effect.
    canvas.Hide();
    canvas.Destroy();
}

} // namespace hr
