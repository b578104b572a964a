// The week page's costs: laying out and painting a full table in the week
// window at its default size, the PDF export of it, and beside it what a user
// does without it, ps2pdf of the PostScript export of the same table.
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
