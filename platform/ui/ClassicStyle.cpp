#include "ui/ClassicStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace ui {

namespace {

// Where a group's caption starts, from the group's left edge.
constexpr int captionIndent = 8;

// A group box drawn the classic way; a checkable one keeps the host's look.
const QStyleOptionGroupBox* classicGroup(QStyle::ComplexControl control,
                                         const QStyleOptionComplex* option) {
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != QStyle::CC_GroupBox || !group ||
        (group->subControls & QStyle::SC_GroupBoxCheckBox))
        return nullptr;
    return group;
}

} // namespace

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return 13;
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 12;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 4;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_LineEdit_PasswordCharacter)
        return '*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
    const QStyleOptionGroupBox* group = classicGroup(control, option);
    if (!group)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const int captionHeight = group->fontMetrics.height();
    const QRect frame = group->rect.adjusted(0, captionHeight / 2, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxLabel:
        if (group->text.isEmpty())
            return QRect();
        return QRect(group->rect.left() + captionIndent, group->rect.top(),
                     group->fontMetrics.horizontalAdvance(group->text), captionHeight)
            .intersected(group->rect);
    case SC_GroupBoxContents:
        return group->rect.adjusted(2, captionHeight, -2, -2);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const QStyleOptionGroupBox* group = classicGroup(control, option);
    if (!group) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (group->subControls & SC_GroupBoxFrame) {
        // An etched line in the palette's shades, broken where the caption stands: drawn within
        // each rectangle around the caption in turn, as a clip of several rectangles would send
        // every line through the painter's slow path.
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        const QRect& all = group->rect;
        const QRect around[] = {
            QRect(all.topLeft(), QPoint(caption.left() - 1, all.bottom())),
            QRect(QPoint(caption.right() + 1, all.top()), all.bottomRight()),
            QRect(QPoint(caption.left(), caption.bottom() + 1),
                  QPoint(caption.right(), all.bottom())),
        };
        for (const QRect& piece : around) {
            if (piece.isEmpty())
                continue;
            painter->save();
            painter->setClipRect(piece);
            qDrawShadeRect(painter, frame, group->palette, true, 1, 0);
            painter->restore();
        }
    }
    if ((group->subControls & SC_GroupBoxLabel) && !group->text.isEmpty()) {
        drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                     group->palette, group->state & State_Enabled, group->text,
                     QPalette::WindowText);
    }
}

void ClassicStyle::install() {
    QApplication::setStyle(new ClassicStyle);
}

} // namespace ui
