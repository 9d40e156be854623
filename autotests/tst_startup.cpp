// Start-up that cannot go on says so in one line and exits non-zero; the
// windows are drawn in the built-in face, whatever faces the machine has; the
// command line is answered, done or refused without a display.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the program, or a small helper program, as a separate process and judges it from outside,
// by its exit status, its standard output and the lines of its standard error. Each test takes an
// environment from Quiet or Displayless, adjusts it, hands it to Run and checks the Outcome that
// comes back. A status below 0 is no exit code: -1 means that the process did not finish, -2 that
// it ended abnormally. The changed environment reaches only the child process, so no test alters
// the conditions of another.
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
    // False after 30 seconds, and also when the program could not be started at all. Both give -1,
    // which no test expects, so a hanging program fails its test instead of blocking the run.
    if (!process.waitForFinished(30000)) {
        process.kill();
        return {-1, {}, {QStringLiteral("did not finish")}};
    }
    // Lines end in \r\n on Windows.
    static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
    // Empty parts are dropped so that a silent run gives an empty list and a single message gives
    // exactly one entry, with none for the text after its line end.
    QStringList errors = QString::fromUtf8(process.readAllStandardError()).split(lineEnd, Qt::SkipEmptyParts);
    // The exit code means something only after a normal exit. A crash gives -2, so it cannot pass
    // for the 0, 1 or 2 that the tests compare with.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(), errors};
}

QProcessEnvironment Quiet()
{
    // Static, so the folder stays until the test program ends and is there for every child.
    // Without a proper runtime folder Qt writes a warning to standard error, which would upset the
    // tests that count its lines.
    static QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

} // namespace

// Holds no state of its own. Each slot starts new processes, so a slot can be run alone.
class Startup : public QObject {
    Q_OBJECT

  private slots:
    void withoutADisplayItSaysSoOnce();
    void aBrokenEmbeddedPictureStopsStartUp();
    void aZoomLevelThatIsNoStepStopsStartUp();
    void theBuiltInFaceIsUsedWhateverTheMachineHas();
    void theCommandLineNeedsNoDisplay_data();
    void theCommandLineNeedsNoDisplay();
    void aPaperIntoAMissingFolderIsRefused();
};

void Startup::withoutADisplayItSaysSoOnce()
{
#ifdef Q_OS_WIN
    QSKIP("Windows programs always have a desktop to show their windows on");
#endif
    QProcessEnvironment environment = Quiet();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Names the X11 platform outright, because a platform inherited from the test run, such as
    // offscreen, would let the program start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const Outcome outcome = Run(QStringLiteral(MATEMATIKA_PROGRAM), {}, environment);
    QCOMPARE(outcome.status, 1);
    // Exactly one line: the messages that Qt itself prints when its platform fails must not appear
    // beside the program's own.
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
    // The whole list is compared, so a second message would fail too. The line leads from the
    // window to the control to the picture file, which is how a maintainer finds the broken one.
    QCOMPARE(outcome.errors,
             QStringList{"matematika: cannot start: Broken: Image1: the picture truncated.jpg is broken: the picture "
                         "is cut short (no end-of-image marker)"});
}

void Startup::aZoomLevelThatIsNoStepStopsStartUp()
{
    QProcessEnvironment environment = Quiet();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // 120 lies between the steps 100 and 125. It must be refused and not rounded to the nearest
    // step.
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
    // The cache is kept in the temporary folder as well, so the run neither uses nor changes the
    // font cache of the machine.
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                 "<dir>/usr/share/fonts/truetype/dejavu</dir>\n<cachedir>" +
                 dir.filePath("cache").toUtf8() + "</cachedir>\n</fontconfig>\n");
    // Closing writes out what is still buffered. The child process would otherwise read an empty
    // or partial configuration.
    config.close();
    QProcessEnvironment environment = Quiet();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both passes change the same environment, so the second has to take out the variable that the
    // first put in.
    for (const bool onlyDejaVu : {true, false}) {
        if (onlyDejaVu)
            environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        else
            environment.remove(QStringLiteral("FONTCONFIG_FILE"));
        const Outcome outcome = Run(QStringLiteral(STARTUP_HELPER), {QStringLiteral("fonts")}, environment);
        QCOMPARE(outcome.status, 0);
        QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors.join('\n')));
        // The same answer is expected in both passes. In the first the configuration lists only
        // the DejaVu folder, so the face cannot have come from the machine's own fonts.
        QCOMPARE(outcome.out, QStringLiteral("Liberation Sans|cyrillic"));
    }
}

namespace {

// No display and no platform named: what needs no window must not ask for
// one. Windows programs always have a desktop; there the tests' own platform
// stays, as Wine's desktop has the Windows platform remark on its settings.
QProcessEnvironment Displayless()
{
    QProcessEnvironment environment = Quiet();
#ifndef Q_OS_WIN
    // The platform variable goes too. Were it left at offscreen, a command that needlessly asks
    // for a display would still succeed here.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
#endif
    return environment;
}

} // namespace

void Startup::theCommandLineNeedsNoDisplay_data()
{
    // An argument "@" stands for the path of the paper, which is known only once the test has made
    // its temporary folder.
    QTest::addColumn<QStringList>("arguments");
    // 0 for a command carried out, 2 for a command line that is refused.
    QTest::addColumn<int>("status");
    // What standard output holds, or the one line standard error holds.
    QTest::addColumn<QString>("said");
    // Whether the paper must exist afterwards. It is false for the refused rows too, so a refusal
    // must not leave a file behind.
    QTest::addColumn<bool>("written");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "--export-pdf <FILE>" << false;
    // Only the beginning of the version is given, so a later 0.x release does not break the row.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "matematika 0." << false;
    QTest::newRow("unknown option") << QStringList{"--frob"} << 2 << "frob" << false;
    QTest::newRow("a stray word") << QStringList{"Алгебра"} << 2 << "unexpected argument" << false;
    QTest::newRow("export of nothing") << QStringList{"--export-pdf", "@"} << 2 << "either --lesson" << false;
    QTest::newRow("lesson without a file") << QStringList{"--lesson", "Биноми"} << 2 << "either --lesson" << false;
    // Exactly one of the two may be named. Both together get the same message as neither.
    QTest::newRow("lesson and test") << QStringList{"--export-pdf", "@", "--lesson", "Биноми", "--test", "algebra"} << 2
                                     << "either --lesson" << false;
    QTest::newRow("unknown lesson") << QStringList{"--export-pdf", "@", "--lesson", "Химия"} << 2
                                    << "no lesson is named \"Химия\"; the lessons are: Формули за съкратено" << false;
    QTest::newRow("unknown test") << QStringList{"--export-pdf", "@", "--test", "chemistry"} << 2
                                  << "no test is named \"chemistry\"; the tests are: algebra, geometry" << false;
    QTest::newRow("lesson") << QStringList{"--export-pdf", "@", "--lesson", "Квадратни уравнения"} << 0
                            << "matematika: wrote" << true;
    QTest::newRow("page") << QStringList{"--export-pdf", "@", "--lesson", "Стереометрия"} << 0 << "(Стереометрия)"
                          << true;
    QTest::newRow("test") << QStringList{"--export-pdf", "@", "--test", "geometry"} << 0 << "(Тест геометрия)" << true;
}

void Startup::theCommandLineNeedsNoDisplay()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("paper.pdf"));
    arguments.replaceInStrings(QStringLiteral("@"), file);
    const Outcome outcome = Run(QStringLiteral(MATEMATIKA_PROGRAM), arguments, Displayless());
    // Compared first, because the branch below relies on the status to decide which stream must
    // hold the text.
    QTEST(outcome.status, "status");
    QFETCH(QString, said);
    if (outcome.status == 0) {
        QVERIFY2(outcome.errors.isEmpty(), qPrintable(outcome.errors.join('\n')));
        QVERIFY2(outcome.out.contains(said), qPrintable(outcome.out));
    } else {
        // A refusal is one line only, without a usage text after it, and begins with the program's
        // name.
        QCOMPARE(outcome.errors.size(), 1);
        QVERIFY2(outcome.errors.front().startsWith("matematika: ") && outcome.errors.front().contains(said),
                 qPrintable(outcome.errors.front()));
    }
    QFETCH(bool, written);
    QFile pdf(file);
    QCOMPARE(pdf.exists(), written);
    if (written) {
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file begins with these five bytes, so an empty file or one of another kind fails
        // here.
        QVERIFY(pdf.read(5) == "%PDF-");
    }
    // Nothing but the paper is left in the folder: no half-written file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             written ? QStringList{"paper.pdf"} : QStringList{});
}

void Startup::aPaperIntoAMissingFolderIsRefused()
{
    QTemporaryDir dir;
    // Into a folder that is not there: status 1, one line naming the file.
    const QString missing = dir.filePath(QStringLiteral("no-such-folder/paper.pdf"));
    const Outcome outcome =
        Run(QStringLiteral(MATEMATIKA_PROGRAM), {"--export-pdf", missing, "--test", "algebra"}, Displayless());
    // Status 1 and not 2: the command line itself is in order, and it is the writing that fails.
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.errors.size(), 1);
    QVERIFY2(outcome.errors.front().startsWith("matematika: cannot write " + missing),
             qPrintable(outcome.errors.front()));
}

// Gives the tests a core application without a GUI, so this test program itself needs no display
// either.
QTEST_GUILESS_MAIN(Startup)
#include "tst_startup.moc"
