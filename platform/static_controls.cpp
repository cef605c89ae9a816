/*
 * Wraps Qt widgets as controls that show a text. A constructor builds its widget and hands it to
 * attach_widget; the other methods fetch it back through widget_of and cast it to the type built
 * there, so constructor and casts must change together. Texts and bevels live in the widget, not
 * in the control, and cross through to_qt and from_qt on the way in and out.
 */
#include "platform/static_controls.h"

#include "platform/control_impl.h"
#include "platform/qt_bridge.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace platform {
namespace {

Qt::Alignment qt_alignment(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlignment::right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A panel: a framed area that paints its caption in the middle.
class PanelWidget : public QFrame {
public:
    QString caption;

protected:
    // The frame is drawn first, so the caption lies on top of it; QFrame draws no text of its own.
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (caption.isEmpty()) return;
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, caption);
    }
};

PanelWidget* panel_widget(const Panel& panel) { return static_cast<PanelWidget*>(widget_of(panel)); }

// Takes any Control because Label and StatusBar both attach a QLabel. The cast is unchecked, so
// only those two may be passed.
QLabel* label_widget(const Control& control) { return static_cast<QLabel*>(widget_of(control)); }

}  // namespace

Label::Label(Control* parent, const std::string& name, const std::string& caption)
    : Control(parent, name) {
    auto* label = new QLabel(to_qt(caption));
    // Plain text keeps Qt from reading a caption such as "<b>" as markup.
    label->setTextFormat(Qt::PlainText);
    attach_widget(*this, label);
    // Must follow attach_widget, since fitting reaches the label through widget_of.
    fit_caption();
}

std::string Label::caption() const { return from_qt(label_widget(*this)->text()); }

void Label::set_caption(const std::string& caption) {
    label_widget(*this)->setText(to_qt(caption));
    fit_caption();
}

// Switching on fits the label at once; switching off leaves it at the size it has.
void Label::set_auto_size(bool on) {
    auto_size_ = on;
    fit_caption();
}

void Label::fit_caption() {
    if (auto_size_) label_widget(*this)->resize(label_widget(*this)->sizeHint());
}
void Label::set_alignment(TextAlignment alignment) {
    label_widget(*this)->setAlignment(qt_alignment(alignment));
}

Panel::Panel(Control* parent, const std::string& name, const std::string& caption)
    : Control(parent, name) {
    auto* widget = new PanelWidget;
    widget->caption = to_qt(caption);
    widget->setFrameShape(QFrame::Panel);
    widget->setFrameShadow(QFrame::Raised);
    widget->setLineWidth(1);
    attach_widget(*this, widget);
}

std::string Panel::caption() const { return from_qt(panel_widget(*this)->caption); }

void Panel::set_caption(const std::string& caption) {
    // The caption is a plain field that the widget does not watch, so the repaint has to be asked
    // for.
    panel_widget(*this)->caption = to_qt(caption);
    repaint();
}

Bevel Panel::bevel_outer() const {
    const PanelWidget* widget = panel_widget(*this);
    // The shape is tested first: a panel set to Bevel::none still has a raised shadow and would
    // otherwise read as raised.
    if (widget->frameShape() == QFrame::NoFrame) return Bevel::none;
    return widget->frameShadow() == QFrame::Sunken ? Bevel::lowered : Bevel::raised;
}

void Panel::set_bevel_outer(Bevel bevel) {
    PanelWidget* widget = panel_widget(*this);
    widget->setFrameShape(bevel == Bevel::none ? QFrame::NoFrame : QFrame::Panel);
    widget->setFrameShadow(bevel == Bevel::lowered ? QFrame::Sunken : QFrame::Raised);
}

GroupBox::GroupBox(Control* parent, const std::string& name, const std::string& caption)
    : Control(parent, name) {
    attach_widget(*this, new QGroupBox(to_qt(caption)));
}

std::string GroupBox::caption() const {
    return from_qt(static_cast<QGroupBox*>(widget_of(*this))->title());
}

void GroupBox::set_caption(const std::string& caption) {
    static_cast<QGroupBox*>(widget_of(*this))->setTitle(to_qt(caption));
}

StatusBar::StatusBar(Control* parent, const std::string& name) : Control(parent, name) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    attach_widget(*this, label);
    set_height(19);
    set_align(Align::bottom);
}

std::string StatusBar::simple_text() const { return from_qt(label_widget(*this)->text()); }
void StatusBar::set_simple_text(const std::string& text) { label_widget(*this)->setText(to_qt(text)); }

}  // namespace platform
