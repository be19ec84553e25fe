/*
 * Draws the content of bitmaps, shapes and sprites into the renderer's cairo context, and keeps
 * each bitmap registered with the pixels it shows. Shapes and sprites share one path for vector
 * graphics; dragging is passed on to the stage.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace tessaly::platform::display {

namespace {
void drawGraphics(Graphics& g, RenderContext& rc, const Matrix& m, double alpha) {
    if (g.empty()) return;
    // The kept picture is tried only for opaque drawing with a stage image at hand; if drawKept()
    // declines, the graphics are rendered in full.
    if (alpha >= 1 && rc.stageImage && g.drawKept(rc.cr, m, *rc.stageClip, rc.stageImage)) return;
    cairo_save(rc.cr);
    setMatrix(rc.cr, m);
    g.render(rc.cr, alpha);
    cairo_restore(rc.cr);
}
}  // namespace

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : _smoothing(smoothing) { setBitmapData(std::move(data)); }

Bitmap::~Bitmap() {
    // The data may outlive this bitmap, and its list holds plain pointers that markChanged() calls
    // through.
    if (_data) _data->removeUser(this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data == _data) return;
    // Leaving the old data before joining the new keeps one registration per bitmap, so later
    // changes to the old picture no longer redraw this one.
    if (_data) _data->removeUser(this);
    _data = std::move(data);
    if (_data) _data->addUser(this);
    invalidateContent();
}

void Bitmap::setSmoothing(bool v) {
    if (v == _smoothing) return;
    _smoothing = v;
    invalidateContent();
}

Rect Bitmap::contentBounds() const {
    if (!_data) return {};
    return _data->rect();
}

void Bitmap::drawContent(RenderContext& rc, const Matrix& m, double alpha) {
    if (!_data) return;
    cairo_t* cr = rc.cr;
    cairo_save(cr);
    setMatrix(cr, m);
    cairo_set_source_surface(cr, _data->surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), _smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, _data->width(), _data->height());
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void Shape::drawContent(RenderContext& rc, const Matrix& m, double alpha) { drawGraphics(_graphics, rc, m, alpha); }

Sprite::~Sprite() {
    if (Stage* s = stage()) s->forgetDrag(this);
}

void Sprite::drawContent(RenderContext& rc, const Matrix& m, double alpha) { drawGraphics(_graphics, rc, m, alpha); }

void Sprite::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    // Off the stage the request is dropped, not remembered for later.
    if (Stage* s = stage()) s->beginDrag(this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    if (Stage* s = stage()) s->forgetDrag(this);
}

}  // namespace tessaly::platform::display
