// The calendar sync over loopback against Radicale started here: the first
// sync of a full table with 500 dated sittings into an empty calendar, and
// a sync after one changed room. Wall-clock times, as the user waits them;
// the server's share is in them (Radicale writes each resource to disk).
// Prints "name median_ms min_ms" lines for scripts/bench.
#include "abgleich/abgleich.h"

#include "kalender/kalender.h"
#include "voller_plan.h"

#include "radicale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace horalo;

namespace {

plantabelle mit_terminen(int n)
{
    plantabelle t = bench::voller_plan();
    // Weekdays of the winter semester 2026/27, two sittings a day.
    std::int64_t tag = tagnummer(datum{2026, 10, 12});
    while (static_cast<int>(t.termine.size()) < n) {
        const datum d = aus_tagnummer(tag++);
        if (wochentag(d) > 4)
            continue;
        for (int k = 0; k < 2 && static_cast<int>(t.termine.size()) < n; ++k) {
            termintype s;
            static_cast<plantype&>(s) = t.plan[static_cast<std::size_t>(t.termine.size() % 101)];
            s.Vorlesung = "Blockkurs " + std::to_string(t.termine.size());
            s.Beginn = 8 * 60 + k * 240;
            s.Datum = d;
            termin_einfuegen(t, s);
        }
    }
    return t;
}

kalenderdatei exportieren(const plantabelle& t, std::int64_t jetzt)
{
    return kalender_dokument(t, "Wintersemester", {2026, 10, 12}, {2027, 2, 5}, "Europe/Berlin", jetzt,
                             bundesland::BY, {{{2026, 12, 24}, {2027, 1, 6}}});
}

double abgleichen(const caldavtest::radicale& server, const QUrl& kalender, const plantabelle& t,
                  const QString& zustand, std::int64_t jetzt)
{
    const kalenderdatei d = exportieren(t, jetzt);
    abgleichauftrag a;
    a.kalender = kalender;
    a.benutzer = caldavtest::anna.name;
    a.passwort = caldavtest::anna.passwort;
    a.zustand = zustand;
    a.http_erlaubt = true;
    QElapsedTimer uhr;
    uhr.start();
    // The export's events as resources belong to the sync's cost.
    a.soll = ressourcen_aus(d, t);
    const abgleichergebnis e = abgleichen_und_warten(std::move(a));
    const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    if (!e.vollstaendig())
        qFatal("sync failed: %s", qPrintable(e.meldung));
    (void)server;
    return ms;
}

void ausgeben(const char* name, std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    std::printf("%s %.1f %.1f\n", name, werte[werte.size() / 2], werte.front());
}

// Both measurements against a server of its own with `einstellung`, `runden`
// first syncs each followed by five syncs after one change.
void messen(const caldavtest::servereinstellung& einstellung, int runden, const plantabelle& t,
            const char* nachsilbe)
{
    caldavtest::radicale server(einstellung);
    if (!server.starten())
        qFatal("radicale did not start");
    QTemporaryDir ordner;
    std::vector<double> erste, eine;
    std::int64_t jetzt = 1790000000;
    for (int r = 0; r < runden; ++r) {
        const QUrl kalender = server.kalenderAnlegen(QStringLiteral("Bench %1").arg(r));
        const QString zustand = ordner.filePath(QStringLiteral("zustand-%1.json").arg(r));
        erste.push_back(abgleichen(server, kalender, t, zustand, jetzt += 60));
        for (int i = 0; i < 5; ++i) {
            plantabelle neu = t;
            neu.plan[static_cast<std::size_t>(i)].Hoersaal = "Ge\xE4ndert " + std::to_string(r * 10 + i);
            eine.push_back(abgleichen(server, kalender, neu, zustand, jetzt += 60));
        }
    }
    ausgeben((std::string("abgleich_erster") + nachsilbe).c_str(), erste);
    ausgeben((std::string("abgleich_eine_aenderung") + nachsilbe).c_str(), eine);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const plantabelle t = mit_terminen(500);
    std::fprintf(stderr, "%d entries, %zu dated sittings\n", t.anzahl, t.termine.size());
    // Radicale as it comes: each write synced to disk, bcrypt passwords.
    messen({}, runden, t, "");
    // Radicale set up for speed: writes left to the kernel's write-back,
    // passwords as MD5 (apr1), which costs a tenth of bcrypt per request.
    caldavtest::servereinstellung schnell;
    schnell.fsync = false;
    schnell.bcrypt = false;
    messen(schnell, runden, t, "_schnell");
    return 0;
}
