#include "ui/LoginDialog.h"
#include "ui/Font.h"

#include "support/Modal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

template <typename T> T* child(QWidget* dialog, const char* name) {
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Runs one login with `answer` acting on the dialog once it is shown.
bool login(database::Credentials& credentials, const std::function<void(QWidget*)>& answer,
           const std::string& alias = "PRODUCCION") {
    ui::LoginDialog prompt;
    whenModal(answer);
    return prompt.prompt(alias, credentials);
}

TEST(LoginDialog, ShowsTheAliasAndTheUserAndMasksThePassword) {
    database::Credentials credentials{"SCOTT", ""};
    const bool accepted = login(credentials, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Database Login"));
        EXPECT_EQ(dialog->font(), ui::standardFont());
        EXPECT_EQ(child<QLabel>(dialog, "databaseName")->text(), QStringLiteral("PRODUCCION"));
        // The underlined letter of each field's caption leads to that field.
        QMap<QString, QWidget*> buddies;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            buddies.insert(label->text(), label->buddy());
        EXPECT_TRUE(buddies.contains(QStringLiteral("Database:")));
        EXPECT_EQ(buddies.value(QStringLiteral("&User Name:")),
                  child<QLineEdit>(dialog, "userName"));
        EXPECT_EQ(buddies.value(QStringLiteral("&Password:")),
                  child<QLineEdit>(dialog, "password"));
        EXPECT_EQ(child<QPushButton>(dialog, "ok")->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(child<QPushButton>(dialog, "ok")->isDefault());
        EXPECT_EQ(child<QPushButton>(dialog, "cancel")->text(), QStringLiteral("Cancel"));

        auto* user = child<QLineEdit>(dialog, "userName");
        auto* password = child<QLineEdit>(dialog, "password");
        EXPECT_EQ(user->text(), QStringLiteral("SCOTT"));
        EXPECT_EQ(dialog->focusWidget(), password);
        QTest::keyClicks(password, QStringLiteral("tiger"));
        EXPECT_EQ(password->displayText(), QStringLiteral("*****"));

        QRect outer(dialog->pos(), dialog->size() + QSize(8, 27));
        const QPoint offCentre = outer.center() - dialog->screen()->availableGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2);
        QTest::keyClick(password, Qt::Key_Return);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(credentials.user, "SCOTT");
    EXPECT_EQ(credentials.password, "tiger");
}

TEST(LoginDialog, WithoutAUserTheUserFieldHasTheFocusAndBothTakeThirtyOneCharacters) {
    database::Credentials credentials;
    const QString typed(40, QLatin1Char('x'));
    const bool accepted = login(credentials, [&](QWidget* dialog) {
        auto* user = child<QLineEdit>(dialog, "userName");
        auto* password = child<QLineEdit>(dialog, "password");
        EXPECT_EQ(dialog->focusWidget(), user);
        QTest::keyClicks(user, typed);
        QTest::keyClicks(password, typed);
        child<QPushButton>(dialog, "ok")->click();
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(credentials.user, std::string(31, 'x'));
    EXPECT_EQ(credentials.password, std::string(31, 'x'));
}

TEST(LoginDialog, CancelEscAndTheCloseBoxLeaveTheCredentials) {
    const std::vector<std::function<void(QWidget*)>> cancellations = {
        [](QWidget* dialog) { child<QPushButton>(dialog, "cancel")->click(); },
        [](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape); },
        [](QWidget* dialog) { dialog->close(); },
    };
    for (std::size_t i = 0; i < cancellations.size(); ++i) {
        database::Credentials credentials{"SCOTT", ""};
        const bool accepted = login(credentials, [&](QWidget* dialog) {
            QTest::keyClicks(child<QLineEdit>(dialog, "password"), QStringLiteral("tiger"));
            cancellations[i](dialog);
        });
        EXPECT_FALSE(accepted) << i;
        EXPECT_EQ(credentials.user, "SCOTT") << i;
        EXPECT_EQ(credentials.password, "") << i;
    }
}

TEST(LoginDialog, EachLoginStartsWithAnEmptyPassword) {
    ui::LoginDialog prompt;
    database::Credentials credentials{"SCOTT", ""};
    whenModal([](QWidget* dialog) {
        QTest::keyClicks(child<QLineEdit>(dialog, "password"), QStringLiteral("tiger"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    ASSERT_TRUE(prompt.prompt("PRODUCCION", credentials));
    whenModal([](QWidget* dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, "password")->text(), QString());
        EXPECT_EQ(child<QLineEdit>(dialog, "userName")->text(), QStringLiteral("SCOTT"));
        child<QPushButton>(dialog, "cancel")->click();
    });
    EXPECT_FALSE(prompt.prompt("PRODUCCION", credentials));
}

} // namespace
