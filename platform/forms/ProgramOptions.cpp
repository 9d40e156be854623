/*
 * Turns the command line into a ProgramOptions and answers help, version and mistakes on the spot.
 * WantsNoDisplay scans the raw arguments by hand, while ReadProgramOptions parses them in full
 * with the option definitions below. An exitStatus that is set tells the caller to stop: 0 after
 * help or version, 2 after a refusal.
 */
#include "ProgramOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>
#include <set>
#include <string_view>

namespace {

const QCommandLineOption
    kZoom(QStringLiteral("zoom"),
          QStringLiteral("Показва всеки прозорец в мащаб PERCENT: 100, 125, 150, 175, 200, 250 или 300."),
          QStringLiteral("PERCENT"));
const QCommandLineOption kExport(QStringLiteral("export-pdf"),
                                 QStringLiteral("Записва във FILE урок (--lesson) или тест с ключа и решенията "
                                                "(--test) като PDF, без да отваря прозорци."),
                                 QStringLiteral("FILE"));
const QCommandLineOption kLesson(QStringLiteral("lesson"),
                                 QStringLiteral("Урокът по името му, както го изброява прозорецът, напр. "
                                                "\"Квадратни уравнения\", \"Стереометрия\"."),
                                 QStringLiteral("NAME"));
const QCommandLineOption kTest(QStringLiteral("test"),
                               QStringLiteral("Тестът: algebra (алгебра) или geometry (геометрия)."),
                               QStringLiteral("NAME"));

// Drops a final full stop from the reason, since the toolkit's error texts may end in one and the
// hint follows after a semicolon on the same line.
void Refuse(QString why)
{
    if (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    std::cerr << "matematika: " << why.toStdString() << "; see matematika --help" << std::endl;
}

} // namespace

ProgramOptions ReadProgramOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Математика: уроци и тестове по математика за средното училище."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({kZoom, kExport, kLesson, kTest});

    ProgramOptions options;
    // parse() reports a mistake through its result, where process() would end the program itself;
    // so the refusal keeps its own wording and status. It comes first, so an unknown option beside
    // --help is still refused.
    if (!parser.parse(arguments)) {
        Refuse(parser.errorText());
        options.exitStatus = 2;
        return options;
    }
    if (parser.isSet(help)) {
        std::cout << parser.helpText().toStdString() << std::flush;
        options.exitStatus = 0;
        return options;
    }
    if (parser.isSet(version)) {
        std::cout << "matematika " << MATEMATIKA_VERSION << std::endl;
        options.exitStatus = 0;
        return options;
    }
    // Help and version are answered above this check, so "--help extra" prints the help and ends
    // with 0, while "extra" alone is refused with 2.
    if (!parser.positionalArguments().isEmpty()) {
        Refuse(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().front()));
        options.exitStatus = 2;
        return options;
    }
    // An option that was not given yields an empty string, and one given twice yields its last
    // value.
    options.zoom = parser.value(kZoom);
    options.exportPdf = parser.value(kExport);
    options.lesson = parser.value(kLesson);
    options.test = parser.value(kTest);
    const bool content = parser.isSet(kLesson) || parser.isSet(kTest);
    // An export needs exactly one kind of content, and content needs an export. "--lesson X" alone
    // has Exports() false and content true, so it is refused here. An empty file name with no
    // content makes both false and passes on to the next branch, which asks for the name.
    if (options.Exports() != content || (parser.isSet(kLesson) && parser.isSet(kTest))) {
        Refuse(QStringLiteral("--export-pdf FILE takes either --lesson NAME or --test NAME"));
        options.exitStatus = 2;
    } else if (parser.isSet(kExport) && options.exportPdf.isEmpty()) {
        Refuse(QStringLiteral("--export-pdf needs a file name"));
        options.exitStatus = 2;
    }
    return options;
}

// Stops at the first argument that is not for the windows. "--zoom 150 -style fusion" steps over
// both values and gives false; "--export-pdf" gives true at once.
bool WantsNoDisplay(int argc, char** argv)
{
    // The windows' own options are --zoom and the toolkit's, which start with
    // one dash; anything else is answered, done or refused without windows.
    static const std::set<std::string_view> toolkitValued = {
        "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",     "-qwindowgeometry",
        "-qwindowicon", "-qwindowtitle",       "-style",         "-stylesheet", "-session",
        "-display",     "-geometry",           "-title",         "-name"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // The value is skipped along with its option; otherwise the 150 of "--zoom 150" would
        // count as a stray argument and give true.
        if (argument == "--zoom" || toolkitValued.count(argument))
            ++i;
        else if (argument.starts_with("--zoom="))
            continue;
        else if (!argument.starts_with("-") || argument.starts_with("--") || argument == "-h" || argument == "-v" ||
                 argument == "-?")
            return true;
    }
    return false;
}
