#include "ui/LoginDialog.h"

#include "ui/BitButton.h"
#include "ui/Form.h"
#include "ui/NarrowText.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>

namespace ui {

namespace {

const QSize outerSize(300, 160);
constexpr int fieldLength = 31;

QLabel* addLabel(Form& form, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, &form);
    label->setGeometry(place);
    return label;
}

QLineEdit* addField(Form& form, const QString& caption, const QString& objectName, int top) {
    auto* field = new QLineEdit(&form);
    field->setObjectName(objectName);
    field->setGeometry(96, top, 184, 21);
    field->setMaxLength(fieldLength);
    addLabel(form, caption, QRect(12, top + 4, 80, 13))->setBuddy(field);
    return field;
}

// The standard kinds give the keyboard rules (OK default, Esc for Cancel); this dialog's buttons
// carry captions only.
BitButton* addButton(Form& form, BitButton::Kind kind, const QString& caption,
                     const QString& objectName, int left) {
    auto* button = new BitButton(kind, &form);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setIcon(QIcon());
    button->setGeometry(left, 98, 75, 25);
    return button;
}

} // namespace

bool LoginDialog::prompt(const std::string& alias, database::Credentials& credentials) {
    Form form(outerSize);
    form.setObjectName(QStringLiteral("LoginDialog"));
    form.setWindowTitle(QStringLiteral("Database Login"));
    form.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
    form.setFixedSize(form.size());

    addLabel(form, QStringLiteral("Database:"), QRect(12, 12, 80, 13));
    addLabel(form, widen(alias), QRect(96, 12, 184, 13))
        ->setObjectName(QStringLiteral("databaseName"));
    QLineEdit* user = addField(form, QStringLiteral("&User Name:"), QStringLiteral("userName"), 36);
    QLineEdit* password =
        addField(form, QStringLiteral("&Password:"), QStringLiteral("password"), 64);
    user->setText(widen(credentials.user));
    password->setEchoMode(QLineEdit::Password);
    addButton(form, BitButton::Kind::Ok, QStringLiteral("&OK"), QStringLiteral("ok"), 124);
    addButton(form, BitButton::Kind::Cancel, QStringLiteral("Cancel"), QStringLiteral("cancel"),
              205);
    (user->text().isEmpty() ? user : password)->setFocus();

    if (form.showModal() != mrOk)
        return false;
    credentials.user = narrow(user->text());
    credentials.password = narrow(password->text());
    return true;
}

} // namespace ui
