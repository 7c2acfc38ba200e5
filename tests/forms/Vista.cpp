#include "Vista.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

std::string nameOf(const QObject* object) {
    return object->objectName().toStdString();
}

// The first row of the group's own picture, children left out, that differs from the background,
// read near its right edge where no caption stands.
int frameLineRow(QGroupBox* group) {
    QImage picture(group->size(), QImage::Format_RGB32);
    group->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int x = group->width() - 10;
    for (int y = 1; y < picture.height(); ++y) {
        if (picture.pixel(x, y) != picture.pixel(x, 0))
            return y;
    }
    return -1;
}

} // namespace

void expectCaptionsWhole(const QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(control) || qobject_cast<QCheckBox*>(control) ||
            qobject_cast<QRadioButton*>(control)) {
            EXPECT_GE(control->width(), control->sizeHint().width()) << nameOf(control);
        }
    }
}

void expectGroupCaptionsClear(const QWidget* window) {
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        const int line = frameLineRow(group);
        const int captionHeight = group->fontMetrics().height();
        EXPECT_GT(line, 0) << nameOf(group);
        EXPECT_LT(line, captionHeight) << nameOf(group);
        for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_GT(control->y(), line + 1) << nameOf(group) << " " << nameOf(control);
    }
}

QString spokenName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return QString();
    // On Linux a combo box's name is its text; its caption is the first label that labels it.
    if (qobject_cast<QComboBox*>(control)) {
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.constFirst().first->text(QAccessible::Name);
    }
    return accessible->text(QAccessible::Name);
}
