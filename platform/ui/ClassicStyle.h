#pragma once

#include <QProxyStyle>

namespace ui {

// The host's style with the small check and radio indicators of the classic desktop, so that the
// captions fit the widths the windows give their boxes.
class ClassicStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Makes it the style of the whole application.
    static void install();
};

} // namespace ui
