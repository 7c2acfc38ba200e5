#pragma once

#include <QProxyStyle>

namespace ui {

// The host's style with two looks of the classic desktop that the windows' places are made for:
// the small check and radio indicators, so that captions fit the widths the windows give them,
// and group boxes with the caption on the frame line, the frame starting at half the caption's
// height, so that controls placed just below a group's top edge clear its caption. Passwords
// show as asterisks, as the classic desktop shows them.
class ClassicStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

    // Makes it the style of the whole application.
    static void install();
};

} // namespace ui
