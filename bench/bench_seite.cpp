// The week's costs: laying out and painting a full table in the week window
// at its default size, the worst table shown and resized, the full table as
// pictures and as a PDF, and beside them what a user does without it, ps2pdf
// of the PostScript export of the same table.
#include "dokument/exporte.h"
#include "dokument/stundenplan.h"
#include "export/psdokument.h"
#include "export/seite.h"
#include "model/plan.h"
#include "zeichnung/wochenausgabe.h"
#include "seite/wochenansicht.h"
#include "voller_plan.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

using namespace horalo;

namespace {

const QString titel = QStringLiteral("Persönlicher Stundenplan WS");

using bench::voller_plan;
using bench::voller_semesterplan;

void seite_beschreiben_voll(benchmark::State& state)
{
    plantabelle t = voller_plan();
    for (auto _ : state) {
        seite s = seite_beschreiben(t, "Pers\xF6nlicher Stundenplan WS", "Erstellt am 22.12.2026");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(seite_beschreiben_voll);

// The week window's paint event, into an image of its default size.
void wochenansicht_malen_voll(benchmark::State& state)
{
    Stundenplan plan;
    plan.ersetzen(titel, voller_plan(), QString());
    Wochenansicht fenster(plan);
    fenster.aktualisieren();
    QImage bild(Wochenansicht::standardgroesse(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fenster.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(wochenansicht_malen_voll)->Unit(benchmark::kMillisecond);

// What one edit costs the window: the new page laid out, then painted.
void wochenansicht_neu_voll(benchmark::State& state)
{
    Stundenplan plan;
    plan.ersetzen(titel, voller_plan(), QString());
    Wochenansicht fenster(plan);
    QImage bild(Wochenansicht::standardgroesse(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fenster.aktualisieren();
        fenster.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(wochenansicht_neu_voll)->Unit(benchmark::kMillisecond);

// Leafing through the calendar weeks: each step the week worked out, laid
// out and painted, as Bild ab does it.
void wochenansicht_blaettern_voll(benchmark::State& state)
{
    Stundenplan plan;
    plan.ersetzen(titel, voller_semesterplan(), QString());
    Wochenansicht fenster(plan);
    fenster.aktualisieren();
    fenster.wocheZeigen(datum{2026, 11, 9});
    QImage bild(Wochenansicht::standardgroesse(), QImage::Format_ARGB32_Premultiplied);
    int schritt = 1;
    for (auto _ : state) {
        // Back and forth over the semester's weeks.
        if (fenster.woche().montag == datum{2027, 2, 8} || fenster.woche().montag == datum{2026, 10, 19})
            schritt = -schritt;
        fenster.blaettern(schritt);
        fenster.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(wochenansicht_blaettern_voll)->Unit(benchmark::kMillisecond);

// The worst a table can ask of the window: 101 overlapping entries on one
// day with texts of 2047 characters, shown and then resized, laid out anew
// each time (a box 1 pixel wide among them).
plantabelle lange_ueberlappende()
{
    plantabelle t;
    const std::string lang(2047, 'x');
    std::string woerter;
    while (woerter.size() < 2047)
        woerter += "Vorlesung ";
    woerter.resize(2047);
    for (int i = 0; i < plangroesse; ++i) {
        plantype e;
        e.Tag = "Mo";
        e.Beginn = 480 + i;
        e.Dauer = 600;
        e.Vorlesung = i % 2 ? lang : woerter;
        e.Typ = lang;
        e.Trennzeichen = "/";
        e.Hoersaal = woerter;
        e.Farbe = i * 40503;
        einfuegen(t, std::move(e));
    }
    return t;
}

void wochenansicht_lang_zeigen(benchmark::State& state)
{
    Stundenplan plan;
    plan.ersetzen(titel, lange_ueberlappende(), QString());
    Wochenansicht fenster(plan);
    QImage bild(Wochenansicht::standardgroesse(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fenster.aktualisieren();
        fenster.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(wochenansicht_lang_zeigen)->Unit(benchmark::kMillisecond);

void wochenansicht_lang_groesse(benchmark::State& state)
{
    Stundenplan plan;
    plan.ersetzen(titel, lange_ueberlappende(), QString());
    Wochenansicht fenster(plan);
    fenster.aktualisieren();
    QImage bild(QSize(1600, 1000), QImage::Format_ARGB32_Premultiplied);
    int breite = 600;
    for (auto _ : state) {
        // Each step a size of its own, so the layout is made anew.
        breite = breite >= 1600 ? 600 : breite + 7;
        fenster.resize(breite, 700);
        fenster.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(wochenansicht_lang_groesse)->Unit(benchmark::kMillisecond);

// The full table as pictures: a phone's PNG, A4 at 300 dpi, and the SVG.
void bild_export_voll(benchmark::State& state, QSize pixel, bildformat format)
{
    const plantabelle t = voller_plan();
    for (auto _ : state) {
        std::string bytes = bild_export(t, titel, pixel, false, format);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK_CAPTURE(bild_export_voll, telefon_png, telefon_pixel, bildformat::png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bild_export_voll, a4_png, a4_quer_pixel, bildformat::png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(bild_export_voll, telefon_svg, telefon_pixel, bildformat::svg)->Unit(benchmark::kMillisecond);

void pdf_export_voll(benchmark::State& state)
{
    plantabelle t = voller_plan();
    for (auto _ : state) {
        std::string pdf = pdf_export(t, titel);
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK(pdf_export_voll)->Unit(benchmark::kMillisecond);

// The PostScript export written, then ps2pdf run on it, as a user without a
// PostScript viewer does.
void ps2pdf_voll(benchmark::State& state)
{
    QTemporaryDir ordner;
    plantabelle t = voller_plan();
    const QString ps = ordner.filePath(QStringLiteral("plan.ps"));
    const QString pdf = ordner.filePath(QStringLiteral("plan.pdf"));
    for (auto _ : state) {
        const std::string doc = postscript_export(t, titel, true);
        std::FILE* f = std::fopen(ps.toLocal8Bit().constData(), "wb");
        if (!f || std::fwrite(doc.data(), 1, doc.size(), f) != doc.size()) {
            state.SkipWithError("cannot write the PostScript file");
            break;
        }
        std::fclose(f);
        QProcess p;
        p.start(QStringLiteral("ps2pdf"), {ps, pdf});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            state.SkipWithError("ps2pdf failed (scripts/install-deps bench installs ghostscript)");
            break;
        }
    }
}
BENCHMARK(ps2pdf_voll)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
