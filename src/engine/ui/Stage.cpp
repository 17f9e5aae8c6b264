/*
 * Ties the widgets to the frame loop through two screen layers, made on first use, and one touch
 * router. ProcessInput feeds the router, Update advances motions, timers and panels in that order,
 * and Draw paints the children of the root and then those of the overlay. Both layers take their
 * scale and size from the screen, when they are made and again on Resize.
 */
#include "engine/ui/Stage.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Timers.h"
#include "engine/ui/draw/Pen.h"
#include "engine/ui/draw/Picture.h"
#include "engine/ui/motion/Motions.h"
#include "engine/ui/package/Package.h"
#include "engine/ui/text/Glyphs.h"
#include "engine/ui/touch/TouchRouter.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/window/Root.h"

namespace engine::ui {

namespace {

Ref<Root> rootLayer;
Ref<Panel> overlayLayer;
std::optional<IVec2> givenSize;
TouchRouter router;

void FitToScreen(Panel& layer) {
    layer.SetScale(Vec2(Stage::scaleFactor()));
    layer.SetSize(Stage::size() / Stage::scaleFactor());
}

template <class T>
T& Layer(Ref<T>& layer, const char* name) {
    // A layer that has been disposed leaves its reference null, so the next call makes a new one.
    if (!layer) {
        layer = Create<T>();
        layer->name = name;
        layer->SetPivot(Vec2(0));
        layer->PutOnStage();
        FitToScreen(*layer);
    }
    return *layer;
}

} // namespace

Root& Stage::root() {
    return Layer(rootLayer, "Root");
}

Panel& Stage::overlay() {
    return Layer(overlayLayer, "Overlay");
}

bool Stage::IsScreenLayer(const Widget& widget) {
    return &widget == rootLayer.get() || &widget == overlayLayer.get();
}

Vec2 Stage::size() {
    // At least one pixel each way, as FitToScreen divides by the scale that comes from this.
    return glm::max(givenSize.value_or(Screen::size()), 1);
}

float Stage::scaleFactor() {
    const Vec2 scales = size() / DESIGN_SIZE;
    // The smaller ratio keeps the whole design area on the screen: 540 by 1200 pixels give 0.5 and
    // 0.625, so the factor is 0.5 and the layers measure 1080 by 2400 units.
    return std::min(scales.x, scales.y);
}

void Stage::Resize(IVec2 pixels) {
    givenSize = pixels;
    if (rootLayer) FitToScreen(*rootLayer);
    if (overlayLayer) FitToScreen(*overlayLayer);
}

Vec2 Stage::touchPosition() {
    return router.position();
}

Widget* Stage::HitTest(Vec2 point) {
    // The overlay is asked first because it is drawn last and so lies on top.
    Widget* hit = overlayLayer ? overlayLayer->HitTest(point) : nullptr;
    return hit || !rootLayer ? hit : rootLayer->HitTest(point);
}

void Stage::ProcessInput() {
    const std::optional<Touch>& touch = Input::touch();
    if (!touch) return;
    // Input counts y from the bottom and global points from the top: on a screen 1920 high, 1900
    // becomes 20.
    const Vec2 point(touch->position.x, size().y - touch->position.y);
    if (touch->phase == TouchPhase::Began)
        router.Begin(point);
    else if (touch->phase == TouchPhase::Ended)
        router.End(point);
    else
        router.Move(point);
}

void Stage::Update() {
    Motions::Update(Time::unscaledDelta());
    Timers::Update(Time::unscaledDelta());
    Panel::UpdateAll();
}

void Stage::UpdateOverlay(float seconds) {
    if (!overlayLayer) return;
    // Only the overlay's motions and panels advance here; timers stand still.
    Motions::Update(seconds, overlayLayer);
    Panel::UpdateAll(overlayLayer);
}

void Stage::Draw(Canvas& canvas) {
    const float scale = scaleFactor();
    // The layers themselves are not drawn, only their children, so the pen has to carry the
    // layers' scale.
    const Pen pen(canvas, glm::mat3(scale, 0, 0, 0, scale, 0, 0, 0, 1), scale);
    const auto drawAll = [&] {
        for (const Panel* layer : {static_cast<Panel*>(rootLayer.get()), overlayLayer.get()})
            if (layer && layer->isShown())
                for (Widget* child : layer->children()) child->Draw(pen);
    };
    // The first drawing also collects the glyphs and pictures that it lacks. If any came in, the
    // canvas is cleared and drawn again with them; otherwise one drawing is enough.
    Picture::BeginGathering();
    Glyphs::BeginGathering();
    drawAll();
    // The glyphs first, while the pictures go on decoding.
    const bool hasNewGlyphs = Glyphs::EndGathering();
    const bool hasNewPictures = Picture::EndGathering();
    if (!hasNewGlyphs && !hasNewPictures) return;
    canvas.Clear();
    drawAll();
}

int Stage::widgetCount() {
    return static_cast<int>(Widget::All().size());
}

int Stage::timerCount() {
    return Timers::liveCount();
}

std::vector<Text*> Stage::TextsOnScreen() {
    std::vector<Text*> texts;
    for (const Ref<Widget>& widget : Widget::All())
        if (Text* text = widget.As<Text>(); text && text->isOnScreen()) texts.push_back(text);
    return texts;
}

int Stage::missingGlyphs() {
    int count = 0;
    for (const Text* text : TextsOnScreen()) count += text->missingGlyphs();
    return count;
}

void Stage::Shutdown() {
    // Windows go first, while the root that they look at is still whole.
    if (rootLayer) rootLayer->DisposeChildren();
    // Each disposal is guarded on its own, so that one failure does not stop the rest of the
    // shutdown.
    for (const Ref<Widget>& widget : Widget::All())
        if (widget && !widget->parent()) Guarded("disposing a widget", [&widget] { widget->Dispose(); });
    router = {};
    // Cleared after the widgets, so that timers and motions started during their disposal go too.
    Timers::Clear();
    Motions::Clear();
    Package::RemoveAll();
    Glyphs::Clear();
    Atlas::Clear();
}

} // namespace engine::ui
