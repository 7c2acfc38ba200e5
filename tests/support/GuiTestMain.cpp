#include "ui/Application.h"
#include "ui/ClassicStyle.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform warns about every window it cannot resize by hints; that is noise here.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints")))
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(quietHandler);
    // Offscreen, the windows stand on one screen of 1024 x 768, the smallest that holds the main
    // window at its place; the platform's own screen is narrower than that.
    // Named from the working directory: Qt splits the platform's name at every colon, a drive's
    // too.
    QTemporaryFile screens(QStringLiteral("screens-XXXXXX.json"));
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        if (!screens.open() ||
            screens.write(R"({"screens": [{"name": "pantalla", "x": 0, "y": 0, "width": 1024,)"
                          R"( "height": 768}]})") < 0 ||
            !screens.flush())
            return 2;
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" +
                    QDir::current().relativeFilePath(screens.fileName()).toLocal8Bit());
    }
    QApplication app(argc, argv);
    ui::Application::setTitle(QStringLiteral("Lindqual"));
    ui::ClassicStyle::install(); // as the program does at start-up
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
