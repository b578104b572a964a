// The core's costs: editing a nearly full table, Open, Save and Export of a
// full one, the column layout, the calendar export, and Open of large files
// to show that reading costs in proportion to the bytes.
#include "export/psdokument.h"
#include "export/spalten.h"
#include "kalender/kalender.h"
#include "kalender/ueberschneidung.h"
#include "model/plan.h"
#include "model/zahltext.h"
#include "storage/plandatei.h"
#include "voller_plan.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

using namespace horalo;

namespace {

using bench::voller_plan;

const std::string& volle_datei()
{
    static const std::string datei = plan_schreiben("Pers\xF6nlicher Stundenplan WS", voller_plan());
    return datei;
}

void einfuegen_fast_voll(benchmark::State& state)
{
    // 100 entries; the new one sorts in at the front, so every entry moves,
    // and it is removed again to keep the table at 100.
    plantabelle t = voller_plan(plangroesse - 1);
    for (auto _ : state) {
        plantype e;
        e.Tag = "Mo";
        e.Beginn = beginn_aus_text("700");
        e.Dauer = dauer_aus_text("90");
        e.Vorlesung = "Fr\xFChvorlesung";
        e.Typ = "V";
        e.Trennzeichen = "/";
        e.Hoersaal = "Audimax";
        e.Farbe = 255;
        const auto i = einfuegen(t, std::move(e));
        loeschen(t, *i);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(einfuegen_fast_voll);

void oeffnen_voll(benchmark::State& state)
{
    const std::string& datei = volle_datei();
    for (auto _ : state) {
        geladener_plan g = plan_lesen(datei);
        benchmark::DoNotOptimize(g);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(datei.size()));
}
BENCHMARK(oeffnen_voll);

void speichern_voll(benchmark::State& state)
{
    const plantabelle t = voller_plan();
    for (auto _ : state) {
        std::string datei = plan_schreiben("Pers\xF6nlicher Stundenplan WS", t);
        benchmark::DoNotOptimize(datei);
    }
}
BENCHMARK(speichern_voll);

void exportieren_voll(benchmark::State& state)
{
    plantabelle t = voller_plan();
    for (auto _ : state) {
        std::string doc = ps_dokument(t, "Pers\xF6nlicher Stundenplan WS", "22.12.2026 14:05:09",
                                      "22.12.2026 14:05:09", true);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(exportieren_voll);

void spalten_voll(benchmark::State& state)
{
    const plantabelle t = voller_plan();
    for (auto _ : state) {
        spaltenlagen l = spalten_berechnen(t);
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(spalten_voll);

// The iCalendar file of a full table for 16 weeks of lectures, with the
// zone's VTIMEZONE; libical reads the zone once, on the first export.
void kalender_voll(benchmark::State& state)
{
    const plantabelle t = voller_plan();
    for (auto _ : state) {
        kalenderdatei datei = kalender_dokument(t, "Pers\xF6nlicher Stundenplan WS", {2026, 10, 19},
                                                {2027, 2, 7}, "Europe/Berlin", 1766400000,
                                                std::nullopt, {});
        benchmark::DoNotOptimize(datei);
    }
}
BENCHMARK(kalender_voll)->Unit(benchmark::kMillisecond);

// The same table, a third of it in A- or B-weeks, over a whole year with
// Bavaria's holidays and 20 lecture-free periods of one to nine days: one
// EXDATE for each date that is not held.
void kalender_jahr_frei(benchmark::State& state)
{
    plantabelle t = voller_plan();
    for (int i = 0; i < t.anzahl; ++i)
        t.plan[i].Woche = i % 3 == 1 ? wochenart::A : i % 3 == 2 ? wochenart::B : wochenart::jede;
    std::vector<freie_tage> frei;
    for (int k = 0; k < 20; ++k) {
        const std::int64_t von = tagnummer({2026, 10, 5}) + k * 18;
        frei.push_back({aus_tagnummer(von), aus_tagnummer(von + k % 9)});
    }
    for (auto _ : state) {
        kalenderdatei datei = kalender_dokument(t, "Pers\xF6nlicher Stundenplan", {2026, 10, 1},
                                                {2027, 9, 30}, "Europe/Berlin", 1766400000,
                                                bundesland::BY, frei);
        benchmark::DoNotOptimize(datei);
    }
}
BENCHMARK(kalender_jahr_frei)->Unit(benchmark::kMillisecond);

// A full table with 500 dated sittings and 50 cancelled dates: the year's
// calendar, Open and Save of its file.
void semester_kalender_jahr(benchmark::State& state)
{
    const plantabelle t = bench::volles_semester();
    for (auto _ : state) {
        kalenderdatei datei = kalender_dokument(t, "Semester", *t.semester.von, *t.semester.bis, "Europe/Berlin",
                                                1766400000, land_aus_kuerzel(t.semester.land), t.semester.frei);
        benchmark::DoNotOptimize(datei);
    }
}
BENCHMARK(semester_kalender_jahr)->Unit(benchmark::kMillisecond);

void semester_oeffnen(benchmark::State& state)
{
    const std::string datei = plan_schreiben("Semester", bench::volles_semester());
    for (auto _ : state) {
        geladener_plan g = plan_lesen(datei);
        benchmark::DoNotOptimize(g);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(datei.size()));
}
BENCHMARK(semester_oeffnen)->Unit(benchmark::kMillisecond);

void semester_speichern(benchmark::State& state)
{
    const plantabelle t = bench::volles_semester();
    for (auto _ : state) {
        std::string datei = plan_schreiben("Semester", t);
        benchmark::DoNotOptimize(datei);
    }
}
BENCHMARK(semester_speichern)->Unit(benchmark::kMillisecond);

// A large file: the full timetable, then further sections of the same kind
// ("101", "102", ...) up to the size asked for, read in 64 KiB pieces as the
// window reads a file.
std::string grosse_datei(std::size_t groesse)
{
    std::string datei = volle_datei();
    datei.reserve(groesse + 512);
    for (int i = plangroesse; datei.size() < groesse; ++i)
        datei += "[" + zahl_zu_text(i) + "]\r\nVorlesung=Analysis f\xFCr H\xF6rer\r\nTyp=V\r\n"
                 "Trennzeichen=/\r\nHoersaal=Audimax\r\nTag=Di\r\nFarbe=255\r\nBeginn=600\r\n"
                 "Dauer=90\r\n";
    datei.resize(groesse);
    return datei;
}

void stueckweise_lesen(benchmark::State& state, const std::string& datei)
{
    constexpr std::size_t stueck = 64 * 1024;
    for (auto _ : state) {
        planleser leser;
        for (std::size_t i = 0; i < datei.size(); i += stueck)
            leser.lesen(std::string_view(datei).substr(i, stueck));
        geladener_plan g = leser.fertig();
        benchmark::DoNotOptimize(g);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(datei.size()));
}

void oeffnen_gross(benchmark::State& state)
{
    const std::string datei = grosse_datei(static_cast<std::size_t>(state.range(0)) << 20);
    stueckweise_lesen(state, datei);
}
BENCHMARK(oeffnen_gross)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// One endless line of zeros, as a disk image chosen by mistake.
void oeffnen_nullen(benchmark::State& state)
{
    const std::string datei(static_cast<std::size_t>(state.range(0)) << 20, '\0');
    stueckweise_lesen(state, datei);
}
BENCHMARK(oeffnen_nullen)->Arg(100)->Unit(benchmark::kMillisecond);

// 256 MiB that cannot change what Open makes of the file, behind a full
// timetable and inside its last section, in four equal parts: comment lines
// of 100 bytes, one value far beyond the 2047 characters kept, a name of
// zeros without "=" (as a disk image chosen by mistake), and blank lines.
const std::string& muell_datei()
{
    static const std::string datei = [] {
        constexpr std::size_t teil = std::size_t{64} << 20;
        std::string d = volle_datei();
        d.reserve(d.size() + 4 * teil + 64);
        const std::string kommentar = "; " + std::string(96, 'k') + "\r\n";
        for (std::size_t n = 0; n < teil; n += kommentar.size())
            d += kommentar;
        d += "Notiz=";
        d.append(teil, 'w');
        d += "\r\n";
        d.append(teil, '\0');
        d += "\r\n";
        for (std::size_t n = 0; n < teil; n += 8)
            d += "\r\n  \t\r\n\n";
        return d;
    }();
    return datei;
}

void oeffnen_muell(benchmark::State& state)
{
    stueckweise_lesen(state, muell_datei());
}
BENCHMARK(oeffnen_muell)->Unit(benchmark::kMillisecond);

// What the list and the form work out after each edit: every clash of a
// full semester (101 entries in runs of overlapping ones, 500 dated
// sittings), each weekly pair checked day by day over the lecture period.
void ueberschneidungen_semester_voll(benchmark::State& state)
{
    const plantabelle t = bench::voller_semesterplan();
    const semesterlage s = *semester_aus(t.semester);
    for (auto _ : state) {
        ueberschneidungsliste je = ueberschneidungen_je(t, &s);
        benchmark::DoNotOptimize(je);
    }
}
BENCHMARK(ueberschneidungen_semester_voll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
