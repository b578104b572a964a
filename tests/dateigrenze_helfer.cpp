// Started by test_stress_fenster: Save or Export of the real window under a
// file-size limit, in a process that begins with SIGXFSZ's default
// disposition, as a shell with `ulimit -f` starts the program.
// Usage: dateigrenze_helfer MENU_ITEM TARGET mit|ohne  ("ohne": without the
// program's start-up set-up). Prints the message shown, exits 0 if it lived.
#include "fenster/hauptfenster.h"
#include "model/plan.h"
#include "programm/programm.h"
#include "programm/sprache.h"

#include "fenstertest.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/resource.h>

int main(int argc, char* argv[])
{
    if (argc != 4)
        return 2;
    // Whatever the parent ignores is inherited: start from the default.
    std::signal(SIGXFSZ, SIG_DFL);
    QApplication app(argc, argv);
    if (std::strcmp(argv[3], "mit") == 0) {
        // As main sets the program up.
        horalo::dateigrenze_abfangen();
        horalo::programm_einrichten(app);
    } else
        horalo::deutsch_einrichten(app);

    horalo::Hauptfenster fenster;
    horalo::plantabelle t;
    const std::string lang(1500, 'L');
    for (const char* tag : {"Mo", "Di", "Mi"})
        horalo::einfuegen(t, fenstertest::eintrag(tag, 600, lang.c_str()));
    fenster.stundenplan().ersetzen(QStringLiteral("Grenze"), t, fenster.aktuelleDatei());
    fenster.show();

    rlimit grenze{};
    if (getrlimit(RLIMIT_FSIZE, &grenze) != 0)
        return 3;
    grenze.rlim_cur = 1024;
    if (setrlimit(RLIMIT_FSIZE, &grenze) != 0)
        return 3;
    // The old file is there to be replaced: the user says so.
    fenstertest::Antworten antwort;
    antwort.ersetzen = QMessageBox::Yes;
    const fenstertest::Ausgang a =
        fenstertest::ausfuehren(fenster, argv[1], QString::fromLocal8Bit(argv[2]), false, antwort);
    std::printf("%s\n", a.gezeigt ? a.text.toUtf8().constData() : "keine Meldung");
    return 0;
}
