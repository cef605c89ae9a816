/*
 * Builds the scroll box from a QScrollArea and an inner client widget. The constructor attaches
 * both to the control; afterwards positions and visible sizes go through the outer widget, while
 * the ranges read back are the client's own size. set_range only stores a wish and has
 * update_scroll_extent act on it.
 */
#include "platform/scroll_box.h"

#include "platform/control_impl.h"

#include <QScrollBar>
#include <QStyle>

namespace platform {
namespace {

// The cast is unchecked and relies on the constructor having attached a QScrollArea as the box's
// widget.
QScrollArea* area(const ScrollBox& box) { return static_cast<QScrollArea*>(widget_of(box)); }

}  // namespace

ScrollBox::ScrollBox(Control* parent, const std::string& name) : Control(parent, name) {
    auto* scroller = new QScrollArea;
    auto* client = new QWidget;
    // Lets the area stretch the client to fill a larger viewport.
    scroller->setWidgetResizable(true);
    scroller->setWidget(client);
    attach_widget(*this, scroller, client);
    data().scroller = scroller;
}

void ScrollBox::set_range(int horizontal, int vertical) {
    data().scroll_range = QSize(horizontal < 0 ? 0 : horizontal, vertical < 0 ? 0 : vertical);
    update_scroll_extent(*this);
}

int ScrollBox::horizontal_range() const { return client_width(); }
int ScrollBox::vertical_range() const { return client_height(); }
int ScrollBox::horizontal_position() const { return area(*this)->horizontalScrollBar()->value(); }
int ScrollBox::vertical_position() const { return area(*this)->verticalScrollBar()->value(); }

// The scroll bar itself holds the value within its limits, so a position past the end stops at the
// end.
void ScrollBox::set_horizontal_position(int position) {
    area(*this)->horizontalScrollBar()->setValue(position);
}

void ScrollBox::set_vertical_position(int position) {
    area(*this)->verticalScrollBar()->setValue(position);
}

int ScrollBox::visible_width() const { return area(*this)->viewport()->width(); }
int ScrollBox::visible_height() const { return area(*this)->viewport()->height(); }

void ScrollBox::set_tracking(bool on) {
    area(*this)->horizontalScrollBar()->setTracking(on);
    area(*this)->verticalScrollBar()->setTracking(on);
}

// The bar's size hint is used, not its present width, so the answer does not depend on the bar
// being laid out. With contents 300 wide, a frame of 1, no spacing and a bar of 16, the result is
// 318.
int ScrollBox::width_beside_vertical_bar(int content_width) const {
    const QScrollArea& scroller = *area(*this);
    const QStyle& style = *scroller.style();
    const int spacing =
        style.styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, &scroller)
            ? style.pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, &scroller)
            : 0;
    return content_width + 2 * scroller.frameWidth() + spacing +
           scroller.verticalScrollBar()->sizeHint().width();
}

}  // namespace platform
