#include "forms/UFmtFech.h"

#include "runtime/Clock.h"
#include "runtime/FormatSettings.h"
#include "ui/Font.h"

#include "Vista.h"
#include "support/Modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << texts.join(QStringLiteral(", ")).toStdString();
}

namespace {

// Today is Wednesday 5 March 2025 under settings whose date separator is a dot.
class FmtFechTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = runtime::FormatSettings::current();
        runtime::FormatSettings settings = previous;
        settings.dateSeparator = ".";
        settings.shortDateFormat = "DD/MM/YYYY";
        runtime::FormatSettings::setCurrent(settings);
        runtime::fixToday(runtime::DateTime{2025, 3, 5});
    }

    void TearDown() override {
        runtime::followSystemClock();
        runtime::FormatSettings::setCurrent(previous);
    }

    runtime::FormatSettings previous;
};

// A person's click lands on a check box's or radio button's box, at its left.
void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(6, control->height() / 2));
}

// Keystrokes go to the control with the focus.
void press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

void typeLetter(QWidget* control, char letter) {
    control->setFocus();
    const QString text(QLatin1Char{letter});
    QKeyEvent down(QEvent::KeyPress, text.toUpper().at(0).unicode(), Qt::NoModifier, text);
    QApplication::sendEvent(control, &down);
}

int showAnswered(TFrmFmtFecha& form, const std::function<void()>& answer) {
    whenModal([&](QWidget* window) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        answer();
    });
    return form.showModal();
}

} // namespace

TEST_F(FmtFechTest, WindowAndControlsAsCreated) {
    TFrmFmtFecha form;
    EXPECT_EQ(form.objectName(), QStringLiteral("FrmFmtFecha"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Generador de Formatos de Fecha"));
    EXPECT_EQ(form.size(), QSize(378, 142));
    EXPECT_EQ(form.font(), ui::standardFont());

    struct Control {
        const char* name;
        const char* parent;
        QRect place;
        const char* caption;
    };
    const Control controls[] = {
        {"ChkBoxSeparador", "FrmFmtFecha", {15, 5, 76, 17}, "Separador"},
        {"GrpBoxSeparador", "FrmFmtFecha", {8, 7, 183, 39}, ""},
        {"RadBtnSlash", "GrpBoxSeparador", {5, 15, 46, 17}, "Slash"},
        {"RadBtnGuion", "GrpBoxSeparador", {55, 15, 51, 17}, u8"Guión"},
        {"RadBtnOtro", "GrpBoxSeparador", {105, 15, 46, 17}, "Otro"},
        {"MskEdtOtro", "GrpBoxSeparador", {150, 12, 16, 21}, ""},
        {"RadGrpOrden", "FrmFmtFecha", {200, 7, 171, 56}, " Orden "},
        {"ChkBoxCeroDia", "FrmFmtFecha", {10, 50, 141, 17}, u8"Los días llevan cero (03)"},
        {"ChkBoxCeroMes", "FrmFmtFecha", {10, 70, 146, 17}, "Los meses llevan cero (09)"},
        {"ChkBoxCuatroYear", "FrmFmtFecha", {10, 90, 136, 17}, u8"El año con cuatro cifras"},
        {"GrpBoxImprimir", "FrmFmtFecha", {203, 64, 169, 38}, " Imprimir "},
        {"ChkBoxDia", "GrpBoxImprimir", {10, 15, 41, 17}, "Dia"},
        {"ChkBoxMes", "GrpBoxImprimir", {60, 15, 46, 17}, "Mes"},
        {"ChkBoxYear", "GrpBoxImprimir", {115, 15, 41, 17}, u8"Año"},
        {"LblEjemplo", "FrmFmtFecha", {10, 115, 40, 13}, "Ejemplo:"},
        {"EdtEjemplo", "FrmFmtFecha", {55, 110, 136, 21}, " "},
        {"BitBtnOk", "FrmFmtFecha", {210, 110, 75, 25}, "OK"},
        {"BitBtnCancel", "FrmFmtFecha", {295, 110, 75, 25}, "Cancel"},
    };
    for (const Control& c : controls) {
        auto* widget = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(c.parent)) << c.name;
        EXPECT_EQ(widget->pos(), c.place.topLeft()) << c.name;
        EXPECT_EQ(widget->height(), c.place.height()) << c.name;
        // A caption that does not fit its place in the font in use widens its control.
        const bool captioned = qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                               qobject_cast<QRadioButton*>(widget);
        EXPECT_EQ(widget->width(), captioned ? std::max(c.place.width(), widget->sizeHint().width())
                                             : c.place.width())
            << c.name;
        const QVariant caption = widget->property("title").isValid() ? widget->property("title")
                                                                     : widget->property("text");
        EXPECT_EQ(caption.toString(), QString::fromUtf8(c.caption)) << c.name;
    }

    QStringList items;
    for (int i = 0; i < form.RadGrpOrden->count(); ++i)
        items << form.RadGrpOrden->itemText(i);
    EXPECT_EQ(items, (QStringList{"DMA", "DAM", "MDA", "MAD", "AMD", "ADM"}));
    EXPECT_EQ(form.RadGrpOrden->itemIndex(), -1);
    for (QCheckBox* box : form.findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    for (QRadioButton* button : {form.RadBtnSlash, form.RadBtnGuion, form.RadBtnOtro})
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    EXPECT_FALSE(form.GrpBoxSeparador->isEnabled());
    EXPECT_TRUE(form.ChkBoxSeparador->isEnabled());
    EXPECT_FALSE(form.MskEdtOtro->isEnabled());
    EXPECT_EQ(form.MskEdtOtro->displayText(), QStringLiteral("_"));
    const QColor face = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(form.MskEdtOtro->palette().color(QPalette::Base), face);
    EXPECT_EQ(form.EdtEjemplo->palette().color(QPalette::Base), face);
    EXPECT_EQ(form.BitBtnOk->kind(), ui::BitButton::Kind::Ok);
    EXPECT_TRUE(form.BitBtnOk->isDefault());
    EXPECT_EQ(form.BitBtnCancel->kind(), ui::BitButton::Kind::Cancel);
}

TEST_F(FmtFechTest, TabOrder) {
    TFrmFmtFecha form;
    QStringList order;
    for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        // The order's buttons make one stop.
        const QString name =
            w->parentWidget() == form.RadGrpOrden ? QStringLiteral("RadGrpOrden") : w->objectName();
        if (order.isEmpty() || order.last() != name)
            order << name;
    }
    EXPECT_EQ(order, (QStringList{"RadGrpOrden", "ChkBoxSeparador", "RadBtnSlash", "RadBtnGuion",
                                  "RadBtnOtro", "MskEdtOtro", "ChkBoxCeroDia", "ChkBoxCeroMes",
                                  "ChkBoxCuatroYear", "EdtEjemplo", "BitBtnOk", "BitBtnCancel",
                                  "ChkBoxMes", "ChkBoxYear", "ChkBoxDia"}));
}

TEST_F(FmtFechTest, MasksOfTheExamples) {
    enum Separator { None, Slash, Guion, Otro };
    struct Case {
        int order; // DMA 0, DAM 1, MDA 2, MAD 3, AMD 4, ADM 5
        bool zeros;
        bool fourDigits;
        Separator separator;
        char letter;
        bool dia, mes, year;
        const char* mask;
        const char* example;
    };
    const Case cases[] = {
        {4, false, false, None, 0, true, true, true, "YYMD", "2535"},
        {0, true, true, Slash, 0, true, true, true, "DD/MM/YYYY", "05.03.2025"},
        {0, true, true, Otro, 0, true, true, true, "DD MM YYYY", "05 03 2025"},
        {0, false, false, Otro, 'x', true, true, true, "DXMXYY", "5X3X25"},
        {2, false, false, Guion, 0, true, true, false, "M-D-", "3-5-"},
        {4, false, false, Guion, 0, true, true, false, "M-D", "3-5"},
        {0, false, false, Guion, 0, true, false, false, "D-", "5-"},
        {5, false, true, Guion, 0, false, false, true, "YYYY-", "2025-"},
        {0, false, false, Guion, 0, false, false, false, "", "05.03.2025"},
    };
    for (const Case& c : cases) {
        TFrmFmtFecha form;
        form.show();
        click(form.RadGrpOrden->button(c.order));
        if (c.zeros) {
            click(form.ChkBoxCeroDia);
            click(form.ChkBoxCeroMes);
        }
        if (c.fourDigits)
            click(form.ChkBoxCuatroYear);
        if (c.separator != None) {
            click(form.ChkBoxSeparador);
            click(c.separator == Slash   ? form.RadBtnSlash
                  : c.separator == Guion ? form.RadBtnGuion
                                         : form.RadBtnOtro);
        }
        if (c.letter) {
            typeLetter(form.MskEdtOtro, c.letter);
            QTest::mouseClick(form.MskEdtOtro, Qt::LeftButton);
        }
        if (!c.dia)
            click(form.ChkBoxDia);
        if (!c.mes)
            click(form.ChkBoxMes);
        if (!c.year)
            click(form.ChkBoxYear);
        EXPECT_EQ(MascaraFecha, QString::fromLatin1(c.mask)) << c.mask;
        EXPECT_EQ(form.EdtEjemplo->text(), QString::fromLatin1(c.example)) << c.mask;
        form.close();
    }
}

TEST_F(FmtFechTest, ShowingResetsChoicesButKeepsTheSeparatorButtonAndLetter) {
    TFrmFmtFecha form;
    form.show();
    EXPECT_EQ(MascaraFecha, QStringLiteral("YYMD"));
    EXPECT_EQ(form.EdtEjemplo->text(), QStringLiteral("2535"));
    EXPECT_FALSE(form.GrpBoxSeparador->isEnabled());

    click(form.ChkBoxSeparador);
    click(form.RadBtnOtro);
    EXPECT_TRUE(form.MskEdtOtro->isEnabled());
    EXPECT_EQ(form.MskEdtOtro->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base));
    typeLetter(form.MskEdtOtro, 'q');
    QTest::mouseClick(form.MskEdtOtro, Qt::LeftButton);
    click(form.ChkBoxCeroDia);
    click(form.ChkBoxCuatroYear);
    click(form.ChkBoxYear);
    click(form.RadGrpOrden->button(0));
    EXPECT_EQ(MascaraFecha, QStringLiteral("DDQMQ"));
    form.close();

    // The reset rebuilds once, at its end, not after each control it sets.
    QStringList examples;
    QObject::connect(form.EdtEjemplo, &QLineEdit::textChanged,
                     [&](const QString& text) { examples << text; });
    form.show();
    EXPECT_EQ(examples, QStringList{QStringLiteral("2535")});
    EXPECT_EQ(MascaraFecha, QStringLiteral("YYMD"));
    EXPECT_EQ(form.RadGrpOrden->itemIndex(), 4);
    for (QCheckBox* box :
         {form.ChkBoxSeparador, form.ChkBoxCeroDia, form.ChkBoxCeroMes, form.ChkBoxCuatroYear})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    for (QCheckBox* box : {form.ChkBoxDia, form.ChkBoxMes, form.ChkBoxYear})
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(form.GrpBoxSeparador->isEnabled());
    EXPECT_TRUE(form.RadBtnOtro->isChecked());
    EXPECT_TRUE(form.MskEdtOtro->isEnabledTo(form.GrpBoxSeparador));
    EXPECT_EQ(form.MskEdtOtro->letterOrBlank(), QStringLiteral("Q"));

    click(form.ChkBoxSeparador);
    EXPECT_EQ(MascaraFecha, QStringLiteral("YYQMQD"));
    form.close();
}

TEST_F(FmtFechTest, TypedLetterCountsOnlyAfterAClickInTheBox) {
    TFrmFmtFecha form;
    const int result = showAnswered(form, [&] {
        click(form.ChkBoxSeparador);
        click(form.RadBtnOtro);
        EXPECT_EQ(MascaraFecha, QStringLiteral("YY M D"));
        typeLetter(form.MskEdtOtro, 'x');
        EXPECT_EQ(MascaraFecha, QStringLiteral("YY M D"));
        QTest::mouseClick(form.MskEdtOtro, Qt::LeftButton);
        EXPECT_EQ(MascaraFecha, QStringLiteral("YYXMXD"));
        EXPECT_EQ(form.EdtEjemplo->text(), QStringLiteral("25X3X5"));
        typeLetter(form.MskEdtOtro, 'z');
        click(form.BitBtnOk);
    });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(MascaraFecha, QStringLiteral("YYXMXD"));
}

TEST_F(FmtFechTest, SeparatorBoxDropsAndBringsBackTheSelectedSeparator) {
    TFrmFmtFecha form;
    form.show();
    click(form.ChkBoxSeparador);
    EXPECT_TRUE(form.GrpBoxSeparador->isEnabled());
    EXPECT_EQ(MascaraFecha, QStringLiteral("YYMD"));
    click(form.RadBtnGuion);
    EXPECT_EQ(MascaraFecha, QStringLiteral("YY-M-D"));
    click(form.ChkBoxSeparador);
    EXPECT_FALSE(form.GrpBoxSeparador->isEnabled());
    EXPECT_TRUE(form.RadBtnGuion->isChecked());
    EXPECT_EQ(MascaraFecha, QStringLiteral("YYMD"));
    click(form.ChkBoxSeparador);
    EXPECT_EQ(MascaraFecha, QStringLiteral("YY-M-D"));
    click(form.RadBtnSlash);
    EXPECT_EQ(MascaraFecha, QStringLiteral("YY/M/D"));
    EXPECT_EQ(form.EdtEjemplo->text(), QStringLiteral("25.3.5"));
    EXPECT_FALSE(form.MskEdtOtro->isEnabled());
    form.close();
}

TEST_F(FmtFechTest, EachWayOfClosingGivesItsResultAndTheMaskIsRebuilt) {
    struct Case {
        const char* way;
        std::function<void(TFrmFmtFecha&)> end;
        int result;
    };
    const Case cases[] = {
        {"Enter", [](TFrmFmtFecha&) { press(Qt::Key_Return); }, ui::mrOk},
        {"OK", [](TFrmFmtFecha& f) { click(f.BitBtnOk); }, ui::mrOk},
        {"Esc", [](TFrmFmtFecha&) { press(Qt::Key_Escape); }, ui::mrCancel},
        {"Cancel", [](TFrmFmtFecha& f) { click(f.BitBtnCancel); }, ui::mrCancel},
        {"title bar", [](TFrmFmtFecha& f) { f.close(); }, ui::mrCancel},
    };
    for (const Case& c : cases) {
        TFrmFmtFecha form;
        MascaraFecha.clear();
        const int result = showAnswered(form, [&] {
            click(form.ChkBoxCeroDia);
            c.end(form);
        });
        EXPECT_EQ(result, c.result) << c.way;
        EXPECT_EQ(MascaraFecha, QStringLiteral("YYMDD")) << c.way;
        EXPECT_FALSE(form.isVisible()) << c.way;
    }
}

TEST_F(FmtFechTest, CaptionsAreWholeClearOfTheGroupFramesAndSpokenWithTheirFields) {
    TFrmFmtFecha form;
    form.show();
    expectCaptionsWhole(&form);
    expectGroupCaptionsClear(&form);
    EXPECT_EQ(spokenName(form.EdtEjemplo), QStringLiteral("Ejemplo"));
    EXPECT_EQ(spokenName(form.MskEdtOtro), QStringLiteral("Otro"));
    EXPECT_EQ(spokenName(form.RadGrpOrden), QStringLiteral("Orden"));
    form.close();
}

TEST_F(FmtFechTest, CentredAtFirstShowingThenKeepsItsPlace) {
    TFrmFmtFecha form;
    form.show();
    QRect outer(QPoint(), QSize(386, 169));
    outer.moveCenter(form.screen()->availableGeometry().center());
    EXPECT_EQ(form.pos(), outer.topLeft());
    form.move(12, 34);
    form.close();
    form.show();
    EXPECT_EQ(form.pos(), QPoint(12, 34));
    form.close();
}
