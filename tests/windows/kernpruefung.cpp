// The core without Qt, for the platforms the Qt tests do not reach (a Windows
// build run under Wine, scripts/windows-kern). It checks the golden export,
// writes a report of everything the core makes of every fixture, which must
// be byte for byte the same on every platform, and on Windows writes the
// user's date text of the Windows time stamp.
//
//   kernpruefung golden TESTDATA       exit 1 when the golden export differs
//   kernpruefung bericht TESTDATA OUT  the report of every fixture into OUT
//   kernpruefung datum                 (Windows) 22.12.2026 14:05:09 and midnight
#include "export/datumtext.h"
#include "export/psdokument.h"
#include "export/spalten.h"
#include "export_beispiel.h"
#include "model/plan.h"
#include "model/zahltext.h"
#include "model/zeile.h"
#include "storage/plandatei.h"

#include <horalo/version.h>

#ifdef _WIN32
#include "dokument/windowsdatum.h"
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace horalo;
namespace fs = std::filesystem;

namespace {

// Binary on every platform: text mode would turn CR LF into CR CR LF on Windows.
std::optional<std::string> lesen(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

std::string ersetzen(std::string text, const std::string& alt, const std::string& neu)
{
    for (std::size_t i = text.find(alt); i != std::string::npos; i = text.find(alt, i + neu.size()))
        text.replace(i, alt.size(), neu);
    return text;
}

int golden(const fs::path& testdaten)
{
    plantabelle t = exportbeispiel::woche();
    const std::string ist = ps_dokument(t, exportbeispiel::titel, exportbeispiel::datum_kopf,
                                        exportbeispiel::datum_raster, true);
    // The golden document names the version by a placeholder.
    const std::string version = std::string("Horalo v") + horalo_version;
    const std::string vergleichbar = ersetzen(ist, version, "Horalo v@HORALO_VERSION@");
    const std::optional<std::string> soll = lesen(testdaten / "export" / "wochenplan.ps");
    if (!soll) {
        std::fprintf(stderr, "FAIL: cannot read %s\n", (testdaten / "export" / "wochenplan.ps").string().c_str());
        return 1;
    }
    if (vergleichbar != *soll) {
        const auto [a, b] = std::mismatch(vergleichbar.begin(), vergleichbar.end(), soll->begin(), soll->end());
        std::fprintf(stderr, "FAIL: the export differs from the golden document at byte %zu\n",
                     static_cast<std::size_t>(a - vergleichbar.begin()));
        static_cast<void>(b);
        return 1;
    }
    std::printf("golden export: %zu bytes as committed\n", ist.size());
    return 0;
}

void eintragen(std::string& aus, const std::string& text)
{
    aus += text;
    aus += '\n';
}

std::string zahl(std::int64_t n)
{
    return zahl_zu_text(n);
}

// What the core makes of one timetable file: the table read, each line of
// the list, the column layout, the saved file and the exported document.
void bericht_ueber(std::string& aus, const std::string& name, const std::string& bytes)
{
    eintragen(aus, "== " + name);
    const geladener_plan g = plan_lesen(bytes);
    eintragen(aus, "titel " + g.titel);
    eintragen(aus, "anzahl " + zahl(g.tabelle.anzahl) + (g.mehr_als_101 ? " und mehr" : ""));
    const spaltenlagen lagen = spalten_berechnen(g.tabelle);
    for (int i = 0; i < g.tabelle.anzahl; ++i) {
        const plantype& e = g.tabelle.plan[static_cast<std::size_t>(i)];
        const spaltenlage& l = lagen[static_cast<std::size_t>(i)];
        eintragen(aus, zeile(e) + " | " + zahl(sortwert(e.Tag, e.Beginn)) + " " + zahl(l.Spalte) + "/" +
                               zahl(l.Spaltenzahl) + " " + zahl(e.Farbe));
    }
    eintragen(aus, plan_schreiben(g.titel, g.tabelle));
    eintragen(aus, ps_dokument(g.tabelle, g.titel, "22.12.2026 14:05:09", "22.12.2026", false));
}

int bericht(const fs::path& testdaten, const fs::path& ziel)
{
    std::vector<fs::path> dateien;
    for (const char* ordner : {"ini", "export"})
        for (const fs::directory_entry& e : fs::directory_iterator(testdaten / ordner))
            if (e.is_regular_file())
                dateien.push_back(e.path());
    std::sort(dateien.begin(), dateien.end());
    if (dateien.size() < 10) {
        std::fprintf(stderr, "FAIL: only %zu fixtures in %s\n", dateien.size(), testdaten.string().c_str());
        return 1;
    }

    std::string text;
    for (const fs::path& p : dateien) {
        const std::optional<std::string> bytes = lesen(p);
        if (!bytes) {
            std::fprintf(stderr, "FAIL: cannot read %s\n", p.string().c_str());
            return 1;
        }
        bericht_ueber(text, p.parent_path().filename().string() + "/" + p.filename().string(), *bytes);
    }

    eintragen(text, "== numbers");
    for (const char* z : {"0", "-0", "815", " 815", "815 ", "+7", "-2147483648", "2147483647", "2147483648",
                          "0x1F", "$FF", "1e3", "", " ", "08", "-", "12a"}) {
        const std::optional<std::int32_t> n = text_zu_zahl(z);
        eintragen(text, std::string("[") + z + "] " + (n ? zahl(*n) : "-"));
    }
    for (const std::int64_t hhmm : {std::int64_t{0}, std::int64_t{815}, std::int64_t{2359}, std::int64_t{-130},
                                    std::int64_t{2147483647}, std::int64_t{-2147483647} - 1}) {
        const std::int64_t minuten = hhmm_zu_minuten(hhmm);
        eintragen(text, zahl(hhmm) + " " + zahl(minuten) + " " + zahl(minuten_zu_hhmm(minuten)));
    }
    std::tm mittag{};
    mittag.tm_year = 2026 - 1900;
    mittag.tm_mon = 11;
    mittag.tm_mday = 22;
    mittag.tm_hour = 14;
    mittag.tm_min = 5;
    mittag.tm_sec = 9;
    eintragen(text, deutscher_zeitstempel(mittag));

    std::ofstream aus(ziel, std::ios::binary);
    aus << text;
    aus.close();
    if (!aus) {
        std::fprintf(stderr, "FAIL: cannot write %s\n", ziel.string().c_str());
        return 1;
    }
    std::printf("report: %zu fixtures, %zu bytes\n", dateien.size(), text.size());
    return 0;
}

#ifdef _WIN32
int datum()
{
    std::tm z{};
    z.tm_year = 2026 - 1900;
    z.tm_mon = 11;
    z.tm_mday = 22;
    z.tm_wday = 2;
    z.tm_hour = 14;
    z.tm_min = 5;
    z.tm_sec = 9;
    std::printf("%s\n", windows_datum_text(z).c_str());
    z.tm_hour = z.tm_min = z.tm_sec = 0;
    std::printf("%s\n", windows_datum_text(z).c_str());
    return 0;
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 2 && a[0] == "golden")
        return golden(a[1]);
    if (a.size() == 3 && a[0] == "bericht")
        return bericht(a[1], a[2]);
#ifdef _WIN32
    if (a.size() == 1 && a[0] == "datum")
        return datum();
#endif
    std::fprintf(stderr, "usage: kernpruefung golden TESTDATA | bericht TESTDATA OUT | datum\n");
    return 2;
}
