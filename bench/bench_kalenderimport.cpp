// The calendar import: a semester feed as campus systems send it (one VEVENT
// per sitting, in UTC) and a file of 100,000 events.
#include "kalender/kalenderimport.h"

#include "feindliche_kalender.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace horalo;

namespace {

// `reihen` lectures of 16 weekly sittings each, from Monday 12 October 2026
// on, with the lines a real feed carries (DTSTAMP, DESCRIPTION, CATEGORIES).
std::string feed(int reihen)
{
    std::string ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Campus//Feed//DE\r\nCALSCALE:GREGORIAN\r\n"
        "X-WR-CALNAME:Stundenplan\r\nX-WR-TIMEZONE:Europe/Berlin\r\n";
    static constexpr int tage_im_oktober = 31;
    char zeile[512];
    for (int r = 0; r < reihen; ++r) {
        const int wochentag = r % 5;
        const int stunde = 7 + (r / 5) % 10;  // UTC
        for (int w = 0; w < 16; ++w) {
            int tag = 12 + wochentag + 7 * w, monat = 10, jahr = 2026;
            while (tag > (monat == 10 || monat == 12 || monat == 1 ? tage_im_oktober : 30)) {
                tag -= monat == 10 || monat == 12 || monat == 1 ? tage_im_oktober : 30;
                if (++monat > 12) {
                    monat = 1;
                    ++jahr;
                }
            }
            std::snprintf(zeile, sizeof zeile,
                          "BEGIN:VEVENT\r\nUID:%d-%d@campus.example\r\nDTSTAMP:20260901T120000Z\r\n"
                          "DTSTART:%04d%02d%02dT%02d1500Z\r\nDTEND:%04d%02d%02dT%02d4500Z\r\n"
                          "SUMMARY:Veranstaltung %d (VO)\r\nLOCATION:H\xC3\xB6rsaal %d\\nGeb\xC3\xA4ude %d\r\n"
                          "DESCRIPTION:Dozentin: Prof. Dr. M\xC3\xBCller\\nModul %d\r\n"
                          "CATEGORIES:Vorlesung\r\nSTATUS:CONFIRMED\r\nEND:VEVENT\r\n",
                          r, w, jahr, monat, tag, stunde, jahr, monat, tag, stunde + 1, r, r % 40,
                          r % 7, r);
            ics += zeile;
        }
    }
    ics += "END:VCALENDAR\r\n";
    return ics;
}

void importieren(benchmark::State& state, int reihen)
{
    const std::string ics = feed(reihen);
    for (auto _ : state) {
        importergebnis r = kalender_importieren(ics, "Europe/Berlin");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ics.size()));
    state.counters["events"] = 16.0 * reihen;
}

// 125 lectures x 16 sittings = 2,000 events.
void kalenderimport_semester(benchmark::State& state)
{
    importieren(state, 125);
}
BENCHMARK(kalenderimport_semester)->Unit(benchmark::kMillisecond);

// 6,250 x 16 = 100,000 events.
void kalenderimport_gross(benchmark::State& state)
{
    importieren(state, 6250);
}
BENCHMARK(kalenderimport_gross)->Unit(benchmark::kMillisecond);

// 14,400 x 16 = 230,400 events, 64 MiB: the largest file the window reads.
void kalenderimport_64mib(benchmark::State& state)
{
    importieren(state, 14400);
}
BENCHMARK(kalenderimport_64mib)->Unit(benchmark::kMillisecond);

// The files made to take a reader down, each as the reader imports it.
void feindlich(benchmark::State& state, const std::string& ics)
{
    for (auto _ : state) {
        importergebnis r = kalender_importieren(ics, "Europe/Berlin");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ics.size()));
}
BENCHMARK_CAPTURE(feindlich, verschachtelt_280000, feindlich::verschachtelt())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, verschachtelt_64mib, feindlich::verschachtelt(4000000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, zonenregel, feindlich::zonenregel())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, gleiche_regeln_2_9mb, feindlich::gleiche_regeln())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, gleiche_regeln_64mib, feindlich::gleiche_regeln(2300000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, viele_reihen_1_2mb, feindlich::viele_reihen())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, viele_reihen_64mib, feindlich::viele_reihen(520000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, summary_60mib, feindlich::lange_zeile("SUMMARY", std::size_t{60} << 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, rrule_60mib, feindlich::lange_zeile("RRULE", std::size_t{60} << 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, winzige_ereignisse_64mib, feindlich::winzige_ereignisse(std::size_t{64} << 20))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(feindlich, schaltsekundenzone, feindlich::schaltsekundenzone())->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
