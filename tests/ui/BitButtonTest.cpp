#include "ui/BitButton.h"

#include <QIcon>
#include <gtest/gtest.h>

#include <stdexcept>

using Kind = ui::BitButton::Kind;

TEST(BitButton, StandardKindsBringCaptionPictureAndDefault) {
    struct Case {
        Kind kind;
        const char* caption;
        bool isDefault;
    };
    const Case cases[] = {
        {Kind::Ok, "OK", true}, {Kind::Cancel, "Cancel", false}, {Kind::Close, "Close", false}};
    for (const Case& c : cases) {
        ui::BitButton button(c.kind);
        EXPECT_EQ(button.text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(button.isDefault(), c.isDefault) << c.caption;
        EXPECT_FALSE(button.icon().isNull()) << c.caption;
        EXPECT_EQ(button.iconSize(), QSize(16, 16)) << c.caption;
    }
}

TEST(BitButton, CaptionCanBeChanged) {
    ui::BitButton button(Kind::Ok);
    button.setText(QStringLiteral("Generar"));
    EXPECT_EQ(button.text(), QStringLiteral("Generar"));
    EXPECT_EQ(button.kind(), Kind::Ok);
    EXPECT_TRUE(button.isDefault());
}

TEST(BitButton, TwoCellGlyphHasNormalAndDisabledLookWithTransparentKeyColour) {
    const QColor key(128, 0, 128);
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(key);
    for (int y = 2; y < 14; ++y) {
        for (int x = 2; x < 14; ++x) {
            picture.setPixelColor(x, y, Qt::yellow);
            picture.setPixelColor(16 + x, y, Qt::gray);
        }
    }
    ui::BitButton button(Kind::Custom);
    button.setGlyph(picture, 2);
    EXPECT_EQ(button.iconSize(), QSize(16, 16));
    const QImage normal = button.icon().pixmap(QSize(16, 16), QIcon::Normal).toImage();
    const QImage disabled = button.icon().pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    EXPECT_EQ(normal.pixelColor(5, 5), QColor(Qt::yellow));
    EXPECT_EQ(disabled.pixelColor(5, 5), QColor(Qt::gray));
    EXPECT_EQ(normal.pixelColor(0, 15).alpha(), 0);
    EXPECT_EQ(disabled.pixelColor(0, 0).alpha(), 0);
}

TEST(BitButton, PictureThatDoesNotDivideIntoCellsIsRefused) {
    ui::BitButton button(Kind::Custom);
    EXPECT_THROW(button.setGlyph(QImage(33, 16, QImage::Format_RGB32), 2), std::invalid_argument);
    EXPECT_THROW(button.setGlyph(QImage(), 1), std::invalid_argument);
}
