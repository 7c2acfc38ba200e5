#include "ui/ShortenedPath.h"
#include "ui/Font.h"

#include <QLabel>
#include <gtest/gtest.h>

using runtime::HostProfile;

namespace {

constexpr int listWidth = 181;

QFontMetrics labelMetrics() {
    QLabel label;
    label.setFont(ui::standardFont());
    return label.fontMetrics();
}

} // namespace

TEST(ShortenedPath, LeadingDirectoriesGiveWayOneAtATime) {
    struct Case {
        const char* path;
        const HostProfile& profile;
        const char* shown;
    };
    const Case cases[] = {
        {"/", HostProfile::posix(), "/"},
        {"/home/ana/cargas", HostProfile::posix(), "/home/ana/cargas"},
        {"/srv/cargas_mensuales_del_ejercicio/2024/enero", HostProfile::posix(), "/.../2024/enero"},
        {"/datos/carpeta_primera_larga/carpeta_segunda/fin", HostProfile::posix(),
         "/.../carpeta_segunda/fin"},
        {"/srv/una_carpeta_de_nombre_bastante_largo", HostProfile::posix(),
         "una_carpeta_de_nombre_bastante_largo"},
        {"/srv/datos/una_carpeta_de_nombre_bastante_largo", HostProfile::posix(),
         "una_carpeta_de_nombre_bastante_largo"},
        {"C:\\", HostProfile::windows(), "C:\\"},
        {"C:\\Cargas\\mensuales\\del_ejercicio_2024\\enero_y_febrero", HostProfile::windows(),
         "C:\\...\\enero_y_febrero"},
    };
    const QFontMetrics metrics = labelMetrics();
    for (const Case& c : cases) {
        const QString shown =
            ui::shortenedPath(QString::fromUtf8(c.path), metrics, listWidth, c.profile);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.path;
    }
}

TEST(ShortenedPath, TheRootGoesBeforeTheLastDirectories) {
    const QFontMetrics metrics = labelMetrics();
    // The longest name of narrow letters whose ".../name" still fits.
    QString name;
    while (metrics.horizontalAdvance(QStringLiteral(".../") + name + QLatin1Char('l')) <= listWidth)
        name += QLatin1Char('l');
    ASSERT_GT(metrics.horizontalAdvance(QStringLiteral("/.../") + name), listWidth);
    EXPECT_EQ(ui::shortenedPath(QStringLiteral("/srv/datos/") + name, metrics, listWidth,
                                HostProfile::posix()),
              QStringLiteral(".../") + name);
}
