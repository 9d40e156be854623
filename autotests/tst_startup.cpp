// Start-up that cannot go on says so in one line and exits non-zero; the
// windows are drawn in the built-in face, whatever faces the machine has.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome {
    int status;
    QString out;
    QStringList errors;
};

Outcome Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        return {-1, {}, {QStringLiteral("did not finish")}};
    }
    // Lines end in \r\n on Windows.
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    QStringList errors = QString::fromUtf8(process.readAllStandardError()).split(lineEnd, Qt::SkipEmptyParts);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(), errors};
}

QProcessEnvironment Quiet()
{
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

} // namespace

class Startup : public QObject {
    Q_OBJECT

  private slots:
    void withoutADisplayItSaysSoOnce();
    void aBrokenEmbeddedPictureStopsStartUp();
    void aZoomLevelThatIsNoStepStopsStartUp();
    void theBuiltInFaceIsUsedWhateverTheMachineHas();
};

void Startup::withoutADisplayItSaysSoOnce()
{
#ifdef Q_OS_WIN
    QSKIP("Windows programs always have a desktop to show their windows on");
#endif
    QProcessEnvironment environment = Quiet();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Outcome outcome = Run(QStringLiteral(MATEMATIKA_PROGRAM), {}, environment);
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.errors.size(), 1);
    QVERIFY2(outcome.errors.front().startsWith("matematika: cannot start: no display"),
             qPrintable(outcome.errors.front()));
}

void Startup::aBrokenEmbeddedPictureStopsStartUp()
{
    QProcessEnvironment environment = Quiet();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    Outcome outcome = Run(QStringLiteral(STARTUP_HELPER), {QStringLiteral("broken")}, environment);
    // The broken window is read after the main window is on screen, and the
    // screenless platform, unlike a desktop's, remarks on showing a window.
    outcome.errors.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.errors,
             QStringList{"matematika: cannot start: Broken: Image1: the picture truncated.jpg is broken: the picture "
                         "is cut short (no end-of-image marker)"});
}

void Startup::aZoomLevelThatIsNoStepStopsStartUp()
{
    QProcessEnvironment environment = Quiet();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Outcome outcome = Run(QStringLiteral(MATEMATIKA_PROGRAM), {"--zoom", "120"}, environment);
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.errors, QStringList{"matematika: cannot start: --zoom takes one of 100, 125, 150, 175, 200, 250 "
                                         "and 300 (per cent), not \"120\""});
}

void Startup::theBuiltInFaceIsUsedWhateverTheMachineHas()
{
    // A font configuration that knows only DejaVu, and then the machine's own.
    QTemporaryDir dir;
    QFile config(dir.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                 "<dir>/usr/share/fonts/truetype/dejavu</dir>\n<cachedir>" +
                 dir.filePath("cache").toUtf8() + "</cachedir>\n</fontconfig>\n");
    config.close();
    QProcessEnvironment environment = Quiet();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const bool onlyDejaVu : {true, false}) {
        if (onlyDejaVu)
            environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        else
            environment.remove(QStringLiteral("FONTCONFIG_FILE"));
        const Outcome outcome = Run(QStringLiteral(STARTUP_HELPER), {QStringLiteral("fonts")}, environment);
        QCOMPARE(outcome.status, 0);
        QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors.join('\n')));
        QCOMPARE(outcome.out, QStringLiteral("Liberation Sans|cyrillic"));
    }
}

QTEST_GUILESS_MAIN(Startup)
#include "tst_startup.moc"
