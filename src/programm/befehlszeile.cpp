#include "dokument/stundenplan.h"
#include "programm/befehlszeile.h"

#include "abgleich/abgleichwahl.h"
#include "abgleich/zugang.h"
#include "abgleich/zustand.h"
#include "dokument/exporte.h"
#include "dokument/kalendermerken.h"
#include "dokument/kalendertage.h"
#include "dokument/semester.h"
#include "dokument/vorschlaege.h"
#include "dokument/dateien.h"
#include "dokument/kalenderlesen.h"
#include "dokument/kodierung.h"
#include "dokument/planladen.h"
#include "programm/sprache.h"
#include "zeichnung/exportarten.h"
#include "zeichnung/wochenausgabe.h"
#include "storage/plandatei.h"

#include <horalo/version.h>

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QDate>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <memory>
#include <utility>
#include <variant>

namespace horalo {

namespace {

QString datei_text(const QString& name)
{
    return QDir::toNativeSeparators(name);
}

// Qt's own texts for its standard options, in the translation installed.
QString qt_text(const char* text)
{
    return QCoreApplication::translate("QCommandLineParser", text);
}

// "BW, BY, …, SH oder TH", in the order of the states' table.
QString kuerzelliste(const QString& und)
{
    QStringList kuerzel;
    for (const landeseintrag& l : bundeslaender())
        kuerzel << land_kuerzel(l.land);
    const QString letztes = kuerzel.takeLast();
    return kuerzel.join(QStringLiteral(", ")) + QLatin1Char(' ') + und + QLatin1Char(' ') + letztes;
}

struct optionen {
    QCommandLineOption hilfe{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                             qt_text("Displays help on commandline options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               qt_text("Displays version information.")};
    QCommandLineOption export_{
        QStringLiteral("export"),
        QStringLiteral("Schreibt DATEI ohne Fenster nach AUSGABE. Die Endung von AUSGABE "
                       "bestimmt die Art:\n.ps (PostScript, Querformat), .pdf (PDF),\n.png oder .svg "
                       "(Bild der Woche), .ics (iCalendar)\noder .ini (Stundenplandatei)."),
        QStringLiteral("AUSGABE")};
    QCommandLineOption groesse{QStringLiteral("groesse"),
                               QStringLiteral("Größe des Bildes für .png und .svg in Pixeln, je Seite %1 "
                                              "bis %2 (sonst A4 quer bei 300 dpi: %3x%4).")
                                   .arg(bild_kleinste_seite)
                                   .arg(bild_groesste_seite)
                                   .arg(a4_quer_pixel.width())
                                   .arg(a4_quer_pixel.height()),
                               QStringLiteral("BREITExHOEHE")};
    QCommandLineOption dunkel{QStringLiteral("dunkel"),
                              QStringLiteral("Ein dunkles Blatt für .png und .svg, die Farben der "
                                             "Einträge darauf lesbar.")};
    QCommandLineOption von{QStringLiteral("von"),
                           QStringLiteral("Erster Vorlesungstag für .ics (sonst der Vorschlag "
                                          "des Kalenderexports)."),
                           QStringLiteral("JJJJ-MM-TT")};
    QCommandLineOption bis{QStringLiteral("bis"), QStringLiteral("Letzter Vorlesungstag für .ics."),
                           QStringLiteral("JJJJ-MM-TT")};
    QCommandLineOption land{QStringLiteral("land"),
                            QStringLiteral("Bundesland für .ics, dessen Feiertage ausfallen: %1 "
                                           "(sonst nur die bundesweiten).")
                                .arg(kuerzelliste(QStringLiteral("oder"))),
                            QStringLiteral("KÜRZEL")};
    QCommandLineOption frei{QStringLiteral("frei"),
                            QStringLiteral("Vorlesungsfreie Zeit für .ics, VON und BIS als "
                                           "JJJJ-MM-TT, beide eingeschlossen; mehrmals möglich."),
                            QStringLiteral("VON:BIS")};
    QCommandLineOption erinnerung{QStringLiteral("erinnerung"),
                                  QStringLiteral("Erinnerung so viele Minuten vor jedem Beginn, für .ics "
                                                 "und --sync; 0: keine."),
                                  QStringLiteral("MINUTEN")};
    QCommandLineOption sync{QStringLiteral("sync"),
                            QStringLiteral("Gleicht den CalDAV-Kalender mit DATEI ab, sodass er hält, "
                                           "was der Kalenderexport schriebe (ohne --kalender: der im "
                                           "Fenster gewählte Kalender, das Passwort aus dem Schlüsselbund).")};
    QCommandLineOption kalender{QStringLiteral("kalender"),
                                QStringLiteral("Adresse des Kalenders für --sync (https://…)."),
                                QStringLiteral("URL")};
    QCommandLineOption benutzer{QStringLiteral("benutzer"), QStringLiteral("Benutzername für --sync."),
                                QStringLiteral("NAME")};
    QCommandLineOption passwort_stdin{QStringLiteral("passwort-stdin"),
                                      QStringLiteral("Liest das Passwort für --sync aus der ersten "
                                                     "Zeile der Standardeingabe.")};
};

void einrichten(QCommandLineParser& parser, const optionen& o)
{
    // "-xyz" is one option named as typed, not the letters x, y and z.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Horalo führt einen Wochenstundenplan für Vorlesungen.\n"
        "Ohne Optionen öffnet es sein Fenster, mit DATEI diesen Stundenplan."));
    parser.addOption(o.hilfe);
    parser.addOption(o.version);
    parser.addOption(o.export_);
    parser.addOption(o.groesse);
    parser.addOption(o.dunkel);
    parser.addOption(o.von);
    parser.addOption(o.bis);
    parser.addOption(o.land);
    parser.addOption(o.frei);
    parser.addOption(o.erinnerung);
    parser.addOption(o.sync);
    parser.addOption(o.kalender);
    parser.addOption(o.benutzer);
    parser.addOption(o.passwort_stdin);
    parser.addPositionalArgument(QStringLiteral("DATEI"),
                                 QStringLiteral("Eine Stundenplandatei (.ini); mit --export auch "
                                                "ein Kalender (.ics), der eingelesen wird."),
                                 QStringLiteral("[DATEI]"));
}

QString fehlerzeile(const QString& text)
{
    return QStringLiteral("horalo: %1\n").arg(text);
}

befehlsausgang aufruffehler(const QString& text)
{
    return {befehl_aufruffehler, QString(),
            fehlerzeile(text) + QStringLiteral("„horalo --help“ zeigt die Optionen.\n")};
}

// More than one input: calendars are named as such, not as timetable files.
QString nur_eine_meldung(const QStringList& dateien)
{
    const bool kalender = std::all_of(dateien.begin(), dateien.end(), ist_kalenderdatei);
    return (kalender ? QStringLiteral("Nur ein Kalender, nicht %1.") : QStringLiteral("Nur eine Stundenplandatei, nicht %1."))
        .arg(dateien.size());
}

bool ist_bild(const exportform& form)
{
    return form.art == exportart::png || form.art == exportart::svg;
}

// The timetable of DATEI in a document, as the window opens or imports it;
// what the reading has to say goes to `aus`. False when there is nothing to
// convert (said in `aus`).
bool einlesen(Stundenplan& plan, const QString& datei, const QString& ausgabe, befehlsausgang& aus)
{
    if (ist_kalenderdatei(datei)) {
        const kalendereinlesung gelesen = kalender_einlesen(datei);
        if (!gelesen.fehler.isEmpty()) {
            aus = {befehl_dateifehler, QString(), fehlerzeile(gelesen.fehler)};
            return false;
        }
        // A fresh window's title, or the one Horalo's own export carries;
        // the new table holds what the core found, never more than fits.
        const std::optional<std::string>& titel = gelesen.ergebnis.titel;
        plan.ersetzen(titel ? von1252(*titel) : standardtitel(), plantabelle{}, QString());
        std::vector<plantype> neu;
        for (const importeintrag& e : gelesen.ergebnis.eintraege)
            neu.push_back(e.eintrag);
        plan.hinzufuegenAlle(neu);
        for (const importtermin& t : gelesen.ergebnis.termine)
            plan.terminHinzufuegen(t.termin);
        for (const ausgelassenes& a : gelesen.ergebnis.ausgelassen)
            aus.fehler += fehlerzeile(QStringLiteral("nicht übernommen: ") + ausgelassen_text(a));
        if (const QString weitere = ungenannt_text(gelesen.ergebnis); !weitere.isEmpty())
            aus.fehler += fehlerzeile(QStringLiteral("nicht übernommen: ") + weitere);
        if (const QString hinweis = zeitzonen_hinweis(gelesen.ergebnis); !hinweis.isEmpty())
            aus.fehler += fehlerzeile(hinweis);
        // A conversion of nothing would put an empty timetable or calendar
        // in the place of what AUSGABE holds.
        if (gelesen.ergebnis.eintraege.empty() && gelesen.ergebnis.termine.empty()) {
            aus.status = befehl_dateifehler;
            aus.fehler += fehlerzeile(kein_eintrag_meldung(gelesen.ergebnis, datei, ausgabe));
            return false;
        }
        return true;
    }
    // The window's Open reads a missing file as an empty timetable; a
    // conversion of nothing would hide a mistyped name.
    const ladeergebnis gelesen = plan_laden(datei);
    if (gelesen.stand != ladestand::gelesen) {
        aus = {befehl_dateifehler, QString(), fehlerzeile(lesefehler_meldung(gelesen.stand, datei))};
        return false;
    }
    const geladener_plan& geladen = gelesen.plan;
    if (geladen.mehr_als_101)
        aus.fehler += fehlerzeile(zu_viele_eintraege_meldung());
    if (geladen.mehr_als_500)
        aus.fehler += fehlerzeile(zu_viele_termine_meldung());
    if (geladen.termine_ohne_datum > 0)
        aus.fehler += fehlerzeile(termine_ohne_datum_meldung(geladen.termine_ohne_datum));
    // The same document the window opens, its title gone through the title
    // field's text as there.
    plan.ersetzen(von1252(geladen.titel), geladen.tabelle, datei);
    return true;
}

// A picture's size as BREITExHOEHE, each side within the pictures' range.
std::optional<QSize> groesse_von(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})[x×](\\d{1,5})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QSize g(m.captured(1).toInt(), m.captured(2).toInt());
    for (const int seite : {g.width(), g.height()})
        if (seite < bild_kleinste_seite || seite > bild_groesste_seite)
            return std::nullopt;
    return g;
}

// The holidays and free periods a calendar leaves out: --land and --frei,
// exactly as given (nothing the dialog remembered).
struct ausfalltage {
    std::optional<bundesland> land;
    std::vector<freie_zeit> frei;
};

// Reads --land and --frei into `tage`; a usage error's message otherwise.
QString ausfalltage_lesen(const QCommandLineParser& parser, const optionen& o, bool kalender,
                          ausfalltage& tage)
{
    if (!parser.isSet(o.land) && !parser.isSet(o.frei))
        return {};
    if (!kalender)
        return QStringLiteral("--land und --frei gelten nur für .ics.");
    if (parser.isSet(o.land)) {
        const QString kuerzel = parser.value(o.land);
        tage.land = land_aus_kuerzel(kuerzel.toUpper().toStdString());
        if (!tage.land) {
            return QStringLiteral("„%1“ ist kein Bundesland; es gibt %2.")
                .arg(kuerzel, kuerzelliste(QStringLiteral("und")));
        }
    }
    const vorlesungstage grenzen = moegliche_tage();
    for (const QString& text : parser.values(o.frei)) {
        const std::variant<freie_zeit, zeitfehler> gelesen = freie_zeit_lesen(text);
        if (const auto* f = std::get_if<freie_zeit>(&gelesen)) {
            tage.frei.push_back(*f);
            continue;
        }
        switch (std::get<zeitfehler>(gelesen)) {
        case zeitfehler::form:
            return QStringLiteral("„%1“ ist keine Zeit der Form JJJJ-MM-TT:JJJJ-MM-TT.").arg(text);
        case zeitfehler::ausserhalb:
            return QStringLiteral("--frei %1 liegt nicht zwischen %2 und %3.")
                .arg(text, grenzen.von.toString(Qt::ISODate), grenzen.bis.toString(Qt::ISODate));
        case zeitfehler::verkehrt:
            return QStringLiteral("--frei %1: Der letzte freie Tag liegt vor dem ersten.").arg(text);
        }
    }
    return {};
}

// --von and --bis, both or neither; a usage error's message otherwise.
QString vorlesungstage_lesen(const QCommandLineParser& parser, const optionen& o, vorlesungstage& tage)
{
    if (!parser.isSet(o.von) || !parser.isSet(o.bis))
        return QStringLiteral("--von und --bis nur zusammen.");
    const std::optional<QDate> von = iso_tag(parser.value(o.von));
    const std::optional<QDate> bis = iso_tag(parser.value(o.bis));
    if (!von || !bis)
        return QStringLiteral("„%1“ ist kein Datum der Form JJJJ-MM-TT.").arg(parser.value(von ? o.bis : o.von));
    // The calendar dialog's days; libical writes no sound dates beyond.
    const vorlesungstage grenzen = moegliche_tage();
    for (const auto& [option, tag] : {std::pair{&o.von, *von}, std::pair{&o.bis, *bis}}) {
        if (!moeglicher_tag(tag)) {
            return QStringLiteral("--%1 %2 liegt nicht zwischen %3 und %4.")
                .arg(option->names().first(), parser.value(*option), grenzen.von.toString(Qt::ISODate),
                     grenzen.bis.toString(Qt::ISODate));
        }
    }
    tage = {*von, *bis};
    if (tage.bis < tage.von)
        return QStringLiteral("Der letzte Vorlesungstag liegt vor dem ersten.");
    return {};
}

// --erinnerung MINUTEN: a whole number from 0 (none) to a week.
QString erinnerung_lesen(const QCommandLineParser& parser, const optionen& o, kalenderwahl& wahl)
{
    const QString text = parser.value(o.erinnerung);
    static const QRegularExpression form(QStringLiteral("^\\d{1,5}$"));
    const int minuten = text.toInt();
    if (!form.match(text).hasMatch() || minuten > hoechste_erinnerung) {
        return QStringLiteral("--erinnerung %1: erwartet sind die Minuten vor dem Beginn, 0 bis %2.")
            .arg(text)
            .arg(hoechste_erinnerung);
    }
    wahl.erinnerung = minuten;
    return {};
}

// The first line of standard input, without its line end: as command-line
// tools read a password, so that it is in no process list.
std::optional<QString> passwort_von_stdin()
{
    std::string zeile;
    if (!std::getline(std::cin, zeile) && zeile.empty())
        return std::nullopt;
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.pop_back();
    return QString::fromLocal8Bit(zeile.data(), static_cast<qsizetype>(zeile.size()));
}

// The keyring's password, waited for.
gelesenes_passwort passwort_aus_schluesselbund(abgleichmodul& modul, const QString& schluessel)
{
    gelesenes_passwort ergebnis;
    QEventLoop schleife;
    QObject kontext;
    modul.passwort_lesen(schluessel, &kontext, [&](const gelesenes_passwort& g) {
        ergebnis = g;
        schleife.quit();
    });
    schleife.exec();
    return ergebnis;
}

// horalo --sync DATEI [--kalender URL --benutzer NAME --passwort-stdin]:
// the period, the days off and the reminder as given, else as the window
// remembered them, so both sync the same events.
befehlsausgang abgleich_befehl(const QCommandLineParser& parser, const optionen& o)
{
    const QStringList dateien = parser.positionalArguments();
    if (parser.isSet(o.export_))
        return aufruffehler(QStringLiteral("--sync und --export nicht zusammen."));
    if (dateien.isEmpty())
        return aufruffehler(QStringLiteral("Welche Stundenplandatei? DATEI fehlt."));
    if (dateien.size() > 1)
        return aufruffehler(QStringLiteral("Nur eine Stundenplandatei, nicht %1.").arg(dateien.size()));
    const QString& datei = dateien.first();
    if (parser.isSet(o.benutzer) && !parser.isSet(o.kalender))
        return aufruffehler(QStringLiteral("--benutzer nur mit --kalender."));
    if (parser.isSet(o.kalender) && !parser.isSet(o.benutzer))
        return aufruffehler(QStringLiteral("--kalender braucht --benutzer."));

    vorlesungstage tage = vorgeschlagene_tage(QDate::currentDate());
    const bool tage_gegeben = parser.isSet(o.von) || parser.isSet(o.bis);
    if (tage_gegeben) {
        if (const QString fehler = vorlesungstage_lesen(parser, o, tage); !fehler.isEmpty())
            return aufruffehler(fehler);
    }
    ausfalltage ausfall;
    if (parser.isSet(o.land) || parser.isSet(o.frei)) {
        if (const QString fehler = ausfalltage_lesen(parser, o, true, ausfall); !fehler.isEmpty())
            return aufruffehler(fehler);
    } else {
        ausfall.land = gemerktes_land();
        ausfall.frei = vorgeschlagene_freie_zeiten(tage.von, tage.bis);
    }
    kalenderwahl wahl;
    wahl.erinnerung = gemerkte_erinnerung();
    if (parser.isSet(o.erinnerung)) {
        if (const QString fehler = erinnerung_lesen(parser, o, wahl); !fehler.isEmpty())
            return aufruffehler(fehler);
    }

    QUrl kalender;
    QString benutzer;
    if (parser.isSet(o.kalender)) {
        kalender = QUrl(parser.value(o.kalender), QUrl::StrictMode);
        benutzer = parser.value(o.benutzer);
        if (!kalender.isValid() || kalender.host().isEmpty() ||
            (kalender.scheme() != QLatin1String("https") && kalender.scheme() != QLatin1String("http")))
            return aufruffehler(QStringLiteral("„%1“ ist keine Adresse eines Kalenders (https://…).")
                                    .arg(parser.value(o.kalender)));
    } else {
        const abgleichwahl gemerkt = gemerkte_abgleichwahl(datei);
        if (gemerkt.kalender.isEmpty()) {
            return {befehl_dateifehler, QString(),
                    fehlerzeile(QStringLiteral("Für %1 ist kein Kalender gewählt: im Fenster unter "
                                               "„Kalender synchronisieren...“ wählen oder --kalender URL "
                                               "--benutzer NAME angeben.").arg(datei_text(datei)))};
        }
        kalender = gemerkt.kalender;
        benutzer = gemerkt.benutzer;
    }
    QString fehlt;
    abgleichmodul* modul = abgleichmodul_laden(&fehlt);
    if (!modul)
        return {befehl_dateifehler, QString(), fehlerzeile(fehlt)};

    // No one to warn: plain HTTP only where it never leaves the machine.
    if (kalender.scheme() == QLatin1String("http") && !modul->ist_loopback(kalender)) {
        return {befehl_dateifehler, QString(),
                fehlerzeile(QStringLiteral("„%1“ ist nicht verschlüsselt (http://): Passwort und Kalender "
                                           "gingen lesbar über das Netz. Bitte https:// verwenden.")
                                .arg(modul->servername(kalender)))};
    }

    QString passwort;
    if (parser.isSet(o.passwort_stdin)) {
        const std::optional<QString> gelesen = passwort_von_stdin();
        if (!gelesen)
            return aufruffehler(QStringLiteral("--passwort-stdin: Die Standardeingabe hat keine Zeile."));
        passwort = *gelesen;
    } else {
        const gelesenes_passwort g = passwort_aus_schluesselbund(*modul, modul->passwort_schluessel(kalender, benutzer));
        if (!g.passwort) {
            const QString grund = g.schluesselbund
                                      ? QStringLiteral("Der Schlüsselbund hat keines für „%1“ auf „%2“.")
                                            .arg(benutzer, modul->servername(kalender))
                                      : QStringLiteral("Der Schlüsselbund ist nicht erreichbar (%1).").arg(g.meldung);
            return {befehl_dateifehler, QString(),
                    fehlerzeile(QStringLiteral("Kein Passwort: %1 --passwort-stdin liest es aus der "
                                               "Standardeingabe.").arg(grund))};
        }
        passwort = *g.passwort;
    }

    befehlsausgang aus;
    Stundenplan plan;
    if (!einlesen(plan, datei, QString(), aus))
        return aus;
    // The semester the file carries comes before what the settings remember;
    // the options before both.
    const semesterdaten& semester = plan.semester();
    if (const std::optional<vorlesungstage> gespeichert = gespeicherte_tage(semester); gespeichert && !tage_gegeben)
        tage = *gespeichert;
    if (!parser.isSet(o.land) && !parser.isSet(o.frei) && !semester.leer()) {
        ausfall.land = gespeichertes_land(semester);
        ausfall.frei = gespeicherte_freie_zeiten(semester);
    }
    const kalenderdatei export_ = kalender_export(plan.tabelle(), plan.titel(), tage.von, tage.bis,
                                                  ausfall.land, ausfall.frei, wahl);
    if (const QString bericht = kalender_bericht(plan.tabelle(), export_); !bericht.isEmpty())
        aus.fehler += fehlerzeile(bericht);

    abgleichauftrag auftrag;
    auftrag.kalender = kalender;
    auftrag.benutzer = benutzer;
    auftrag.passwort = passwort;
    auftrag.zustand = zustandsdatei(datei, kalender);
    auftrag.soll = modul->ressourcen_aus(export_, plan.tabelle());
    auftrag.http_erlaubt = true;  // loopback, checked above
    const abgleichergebnis e = modul->abgleichen_und_warten(std::move(auftrag));
    if (e.fehler != abgleichfehler::keiner) {
        aus.status = befehl_dateifehler;
        aus.fehler += fehlerzeile(e.meldung);
        return aus;
    }
    aus.ausgabe = QStringLiteral("Kalender abgeglichen: %1 neu, %2 geändert, %3 gelöscht.\n")
                      .arg(e.angelegt)
                      .arg(e.geaendert)
                      .arg(e.geloescht);
    if (!e.belassen.isEmpty()) {
        aus.status = befehl_dateifehler;
        QString text = QStringLiteral("Auf dem Server seit dem letzten Abgleich geändert und so belassen:");
        for (const QString& name : e.belassen)
            text += QStringLiteral("\n  ") + name;
        aus.fehler += fehlerzeile(text + QStringLiteral("\nIm Fenster unter „Kalender synchronisieren...“ "
                                                         "lässt sich wählen, welche Fassung gilt."));
    }
    return aus;
}

// Standard error of a conversion carries its own German messages only: Qt's
// notes about the platform it found (no XDG_RUNTIME_DIR in a cron job, say)
// are no news for a script. Errors of Qt still come through.
void nur_fehler_melden(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::fprintf(stderr, "horalo: %s\n", text.toLocal8Bit().constData());
}

void schreiben(std::FILE* strom, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), strom);
    std::fflush(strom);
}

// Qt's standard options, as Qt 6 takes them out of argc and argv
// (QCoreApplication, QGuiApplication, QApplication, the xcb platform).
enum class qt_wert {
    keiner,    // a flag
    folgt,     // the next argument, taken even when there is none
    noetig,    // the next argument; without one the option stays
};
struct qt_option {
    const char* name;
    qt_wert wert;
    bool mit_gleich;  // also as -name=WERT
};
constexpr qt_option qt_optionen[] = {
    {"-platform", qt_wert::folgt, false},      {"-platformpluginpath", qt_wert::folgt, false},
    {"-platformtheme", qt_wert::folgt, false}, {"-plugin", qt_wert::folgt, false},
    {"-qwindowgeometry", qt_wert::folgt, false}, {"-qwindowtitle", qt_wert::folgt, false},
    {"-qwindowicon", qt_wert::folgt, false},   {"-reverse", qt_wert::keiner, false},
    {"-session", qt_wert::noetig, false},      {"-testability", qt_wert::keiner, false},
    {"-style", qt_wert::noetig, true},         {"-stylesheet", qt_wert::noetig, true},
    {"-widgetcount", qt_wert::keiner, false},  {"-qdevel", qt_wert::keiner, false},
    {"-qdebug", qt_wert::keiner, false},       {"-qmljsdebugger", qt_wert::noetig, true},
    // X11's names: Qt takes them on the xcb platform only; elsewhere the
    // window's parser finds them left over and says so.
    {"-geometry", qt_wert::folgt, false},      {"-title", qt_wert::folgt, false},
    {"-icon", qt_wert::folgt, false},          {"-display", qt_wert::noetig, false},
    {"-name", qt_wert::noetig, false},         {"-visual", qt_wert::noetig, false},
    {"-nograb", qt_wert::keiner, false},       {"-dograb", qt_wert::keiner, false},
};

// How many arguments from `argumente[i]` on are one Qt option: 0 for none.
qsizetype qt_option_laenge(const QStringList& argumente, qsizetype i)
{
    QString a = argumente.at(i);
    if (a.startsWith(QLatin1String("--")))
        a.remove(0, 1);  // Qt reads --style as -style
    for (const qt_option& o : qt_optionen) {
        const QLatin1String name(o.name);
        if (o.mit_gleich && a.startsWith(name + QLatin1Char('=')))
            return 1;
        if (a != name)
            continue;
        switch (o.wert) {
        case qt_wert::keiner:
            return 1;
        case qt_wert::folgt:
            return i + 1 < argumente.size() ? 2 : 1;
        case qt_wert::noetig:
            return i + 1 < argumente.size() ? 2 : 0;
        }
    }
    return 0;
}

// Qt names an unknown option without its dashes; the user reads it as
// typed, and one at a time.
QString parserfehler(const QCommandLineParser& parser, const QStringList& argumente)
{
    const QStringList unbekannt = parser.unknownOptionNames();
    if (unbekannt.isEmpty())
        return parser.errorText();
    const QString& name = unbekannt.first();
    QString getippt = QStringLiteral("--") + name;
    for (qsizetype i = 1; i < argumente.size() && argumente.at(i) != QLatin1String("--"); ++i) {
        const QString a = argumente.at(i).section(QLatin1Char('='), 0, 0);
        if (a == QLatin1Char('-') + name || a == QStringLiteral("--") + name) {
            getippt = a;
            break;
        }
    }
    return QStringLiteral("Unbekannte Option: %1").arg(getippt);
}

}  // namespace

bool braucht_maler(const QStringList& argumente)
{
    QCommandLineParser parser;
    const optionen o;
    einrichten(parser, o);
    if (!parser.parse(argumente) || !parser.isSet(o.export_))
        return false;
    const exportform* form = exportform_fuer_datei(parser.value(o.export_));
    return form && form->malt;
}

QStringList ohne_qt_optionen(const QStringList& argumente)
{
    QStringList eigene;
    qsizetype i = 0;
    if (!argumente.isEmpty())
        eigene << argumente.at(i++);
    while (i < argumente.size() && argumente.at(i) != QLatin1String("--")) {
        if (const qsizetype n = qt_option_laenge(argumente, i); n > 0) {
            i += n;
            continue;
        }
        eigene << argumente.at(i++);
    }
    return eigene + argumente.mid(i);
}

int fuer_qt(const QStringList& argumente)
{
    const qsizetype ende = argumente.indexOf(QStringLiteral("--"), 1);
    return static_cast<int>(ende < 0 ? argumente.size() : ende);
}

bool ohne_fenster(const QStringList& argumente)
{
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        if (a == QLatin1String("--"))
            return false;
        if (a.size() > 1 && a.startsWith(QLatin1Char('-')))
            return true;
    }
    return false;
}

befehlsausgang befehlszeile_ausfuehren(const QStringList& argumente)
{
    QCommandLineParser parser;
    const optionen o;
    einrichten(parser, o);
    if (!parser.parse(argumente))
        return aufruffehler(parserfehler(parser, argumente));
    if (parser.isSet(o.hilfe))
        return {befehl_ok, parser.helpText(), QString()};
    if (parser.isSet(o.version)) {
        return {befehl_ok, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                          QLatin1String(horalo_version)),
                QString()};
    }

    // The last of two values would win without a word.
    for (const QCommandLineOption* einmal :
         {&o.export_, &o.groesse, &o.von, &o.bis, &o.land, &o.erinnerung, &o.kalender, &o.benutzer}) {
        if (const qsizetype n = parser.values(*einmal).size(); n > 1) {
            return aufruffehler(QStringLiteral("--%1 nur einmal, nicht %2-mal.")
                                    .arg(einmal->names().first())
                                    .arg(n));
        }
    }

    if (parser.isSet(o.sync))
        return abgleich_befehl(parser, o);
    if (parser.isSet(o.kalender) || parser.isSet(o.benutzer) || parser.isSet(o.passwort_stdin))
        return aufruffehler(QStringLiteral("--kalender, --benutzer und --passwort-stdin gelten nur für --sync."));
    const QStringList dateien = parser.positionalArguments();
    if (!parser.isSet(o.export_)) {
        // Only the window takes a file without options.
        return aufruffehler(QStringLiteral("Ohne Fenster geht nur --export, --help oder --version."));
    }
    const QString ausgabe = parser.value(o.export_);
    if (dateien.isEmpty())
        return aufruffehler(QStringLiteral("Welche Stundenplandatei? DATEI fehlt."));
    if (dateien.size() > 1)
        return aufruffehler(nur_eine_meldung(dateien));
    const QString& datei = dateien.first();
    const exportform* form = exportform_fuer_datei(ausgabe);
    if (!form) {
        return aufruffehler(QStringLiteral("Die Endung von „%1“ nennt keine Ausgabeart (%2).")
                                .arg(datei_text(ausgabe), befehlszeilenendungen()));
    }
    const bool kalender = form->art == exportart::kalender;
    QSize bildpixel = a4_quer_pixel;
    if (parser.isSet(o.groesse) || parser.isSet(o.dunkel)) {
        if (!ist_bild(*form))
            return aufruffehler(QStringLiteral("--groesse und --dunkel gelten nur für .png und .svg."));
        if (parser.isSet(o.groesse)) {
            const std::optional<QSize> g = groesse_von(parser.value(o.groesse));
            if (!g) {
                return aufruffehler(QStringLiteral("„%1“ ist keine Größe der Form BREITExHOEHE mit %2 bis %3 "
                                                   "Pixeln je Seite.")
                                        .arg(parser.value(o.groesse))
                                        .arg(bild_kleinste_seite)
                                        .arg(bild_groesste_seite));
            }
            bildpixel = *g;
        }
    }
    vorlesungstage tage;
    if (parser.isSet(o.von) || parser.isSet(o.bis)) {
        if (!kalender)
            return aufruffehler(QStringLiteral("--von und --bis gelten nur für .ics."));
        if (const QString fehler = vorlesungstage_lesen(parser, o, tage); !fehler.isEmpty())
            return aufruffehler(fehler);
    } else if (kalender) {
        tage = vorgeschlagene_tage(QDate::currentDate());
    }
    kalenderwahl wahl;
    if (parser.isSet(o.erinnerung)) {
        if (!kalender)
            return aufruffehler(QStringLiteral("--erinnerung gilt nur für .ics und --sync."));
        if (const QString fehler = erinnerung_lesen(parser, o, wahl); !fehler.isEmpty())
            return aufruffehler(fehler);
    }
    ausfalltage ausfall;
    if (const QString fehler = ausfalltage_lesen(parser, o, kalender, ausfall);
        !fehler.isEmpty())
        return aufruffehler(fehler);
    if (dieselbe_datei(datei, ausgabe))
        return aufruffehler(ist_kalenderdatei(datei) ? kalender_zugleich_meldung(datei)
                                                     : zugleich_meldung(datei));

    befehlsausgang aus;
    Stundenplan plan;
    if (!einlesen(plan, datei, ausgabe, aus))
        return aus;
    if (kalender) {
        // The semester the file carries, where the options do not say
        // otherwise; without either, the usual period and no state.
        const semesterdaten& semester = plan.semester();
        if (!parser.isSet(o.von))
            tage = gespeicherte_tage(semester).value_or(vorgeschlagene_tage(QDate::currentDate()));
        if (!parser.isSet(o.land))
            ausfall.land = gespeichertes_land(semester);
        if (!parser.isSet(o.frei))
            ausfall.frei = gespeicherte_freie_zeiten(semester);
    }
    const exportergebnis e = form->bytes(plan.tabelle(), plan.titel(),
                                         {tage, ausfall.land, ausfall.frei, wahl, bildpixel,
                                          parser.isSet(o.dunkel)});
    const std::string& bytes = e.bytes;
    // What the window says after a calendar export: said here as well, and
    // the export counts as done.
    const QString& bericht = e.bericht;
    // An empty document is no PDF: nothing is written then.
    if (bytes.empty() || !sicher_schreiben(ausgabe, bytes)) {
        aus.status = befehl_dateifehler;
        aus.fehler += fehlerzeile(
            QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(datei_text(ausgabe)));
        if (bytes.empty() && !bericht.isEmpty())
            aus.fehler += fehlerzeile(bericht);
        return aus;
    }
    if (!bericht.isEmpty())
        aus.fehler += fehlerzeile(bericht);
    return aus;
}

int ohne_fenster_ausfuehren(int argc, char* argv[])
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    argumente = ohne_qt_optionen(argumente);
    // Qt sees the program's name only: a -platform of the window's must not
    // take the offscreen platform's place.
    int nur_name = std::min(argc, 1);
    // A PDF or a picture is painted, which takes a QGuiApplication; the offscreen
    // platform gives it one without a display. Everything else needs only
    // the core application.
    qInstallMessageHandler(nur_fehler_melden);
    std::unique_ptr<QCoreApplication> app;
    if (braucht_maler(argumente)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(nur_name, argv);
    } else {
        app = std::make_unique<QCoreApplication>(nur_name, argv);
    }
    deutsch_einrichten(*app);
    const befehlsausgang aus = befehlszeile_ausfuehren(argumente);
    schreiben(stdout, aus.ausgabe);
    schreiben(stderr, aus.fehler);
    return aus.status;
}

fensterstart fenster_argumente(const QStringList& argumente)
{
    QCommandLineParser parser;
    const optionen o;
    einrichten(parser, o);
    if (!parser.parse(argumente))
        return {std::nullopt, aufruffehler(parserfehler(parser, argumente)).fehler};
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() > 1) {
        return {std::nullopt,
                aufruffehler(nur_eine_meldung(dateien)).fehler};
    }
    if (dateien.isEmpty())
        return {};
    return {dateien.first(), QString()};
}

}  // namespace horalo
