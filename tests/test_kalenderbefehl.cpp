// The calendar export command of the window: its menu item, the question for
// the lecture period, the settings that remember it, the save dialog, the
// written file and the message about entries left out.
#include "dokument/exporte.h"
#include "dokument/kalendermerken.h"
#include "dokument/vorschlaege.h"
#include "dokument/kodierung.h"
#include "fenster/kalenderdialog.h"
#include "fenster/hauptfenster.h"
#include "kalender/kalender.h"
#include "model/zeile.h"

#include "fenstertest.h"

#include <QtTest>
#include <QtWidgets>

#include <libical/ical.h>

#include <functional>

using namespace horalo;
using namespace fenstertest;

namespace {

// Every call builds a new QSettings on the same INI file, and the temporaries in the tests write
// their changes back when they are destroyed. Returning it by value relies on C++17's guaranteed
// elision, since a QObject can be neither copied nor moved.
QSettings einstellungen()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Horalo"),
                     QStringLiteral("Horalo"));
}

// What the period question showed, and what it was answered with.
struct Frage {
    // Stays false when the question never opened. The other members then hold their defaults, so a
    // test should check this one before it trusts them.
    bool gesehen = false;
    QString titel;
    QDate von, bis;
    QString format;
    bool kalender = false;
    QString hinweis;
    bool okFrei = false;
};

// Answers the period question with `von` .. `bis` (OK), or cancels it when
// `von` is invalid, through the window's script while it lives. `danach`
// runs before OK for checks of the changed dialog.
class Fragefahrer {
public:
    // `fragen` is the fixture's, which a new window replaces.
    Fragefahrer(Skriptfragen*& fragen, QDate von, QDate bis, std::function<void(Kalenderdialog*)> danach = {})
        : fragen_(fragen)
    {
        fragen_->dialog = [this, von, bis, danach](QDialog& dialog) {
              auto* d = qobject_cast<Kalenderdialog*>(&dialog);
              if (!d)
                  return int(QDialog::Rejected);
              // The dialog is kept from one export to the next, and so its result.
              d->setResult(QDialog::Rejected);
              frage.gesehen = true;
              frage.titel = d->windowTitle();
              auto* erster = d->findChild<QDateEdit*>(QStringLiteral("ersterVorlesungstag"));
              auto* letzter = d->findChild<QDateEdit*>(QStringLiteral("letzterVorlesungstag"));
              if (!erster || !letzter) {
                  qWarning("period fields missing");
                  return int(QDialog::Rejected);
              }
              frage.von = erster->date();
              frage.bis = letzter->date();
              frage.format = erster->displayFormat();
              frage.kalender = erster->calendarPopup() && letzter->calendarPopup();
              if (!von.isValid())
                  return int(QDialog::Rejected);
              erster->setDate(von);
              letzter->setDate(bis);
              frage.hinweis = d->findChild<QLabel*>(QStringLiteral("zeitraumHinweis"))->text();
              QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
              frage.okFrei = ok->isEnabled();
              if (danach)
                  danach(d);
              ok->click();
              return d->result();
        };
    }
    ~Fragefahrer()
    {
        if (fragen_)
            fragen_->dialog = nullptr;
    }
    Fragefahrer(const Fragefahrer&) = delete;
    Fragefahrer& operator=(const Fragefahrer&) = delete;
    Frage frage;

private:
    Skriptfragen*& fragen_;
};

// Drops the DTSTAMP lines so that two exports made at different moments can be compared byte for
// byte. Splitting at '\n' leaves the '\r' on each line, so a difference in the CRLF line ends
// would still show.
std::string ohneDtstamp(const QByteArray& datei)
{
    QByteArrayList zeilen = datei.split('\n');
    zeilen.removeIf([](const QByteArray& z) { return z.startsWith("DTSTAMP:"); });
    return zeilen.join('\n').toStdString();
}

}  // namespace

class TestKalenderbefehl : public Fenstertest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuepunkt();
    void exportSchreibtDatei();
    void bericht_data();
    void bericht();
    void langerBerichtMitDetails();
    void berichtFreieTage_data();
    void berichtFreieTage();
    void vorschlagUndGemerkterZeitraum();
    void letzterVorErstemAbgelehnt();
    void abbrechenSchreibtNichts();
    void schreibfehlerMeldung();
    void freieZeitenVorschlag_data();
    void freieZeitenVorschlag();
    void landUndFreieZeiten();
    void freieZeitPruefen();

private:
    // A member, because the settings file has to live through the whole run. The folder is deleted
    // together with the test object.
    QTemporaryDir konfiguration;
};

void TestKalenderbefehl::initTestCase()
{
    // The user's settings go to a folder of the test's own, set before the
    // first QSettings reads where they live.
    QVERIFY(konfiguration.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(konfiguration.path()));
    // Proves that the redirection took effect. init() clears these settings before each test, and
    // a failure here makes Qt Test skip all test functions, so clear() can't reach the user's real
    // file.
    QVERIFY(einstellungen().fileName().startsWith(konfiguration.path()));
}

void TestKalenderbefehl::init()
{
    // Cleared before the window opens, so each test and each data row starts with no remembered
    // period, state or free times.
    einstellungen().clear();
    fensterAuf();
}

void TestKalenderbefehl::cleanup()
{
    fensterZu();
}

void TestKalenderbefehl::menuepunkt()
{
    QAction* kalender = aktion("kalender1");
    QCOMPARE(kalender->text(), QStringLiteral("&Kalender exportieren (iCalendar)..."));
    // The menu is found through the action's parent, so the action has to be created as a child of
    // the menu it is shown in. With another parent the cast gives null and the test stops here.
    auto* menue = qobject_cast<QMenu*>(kalender->parent());
    QVERIFY(menue);
    QCOMPARE(menue->title(), QStringLiteral("&Stundenplan"));
    const QList<QAction*> punkte = menue->actions();
    QStringList namen;
    for (QAction* a : punkte)
        namen << a->objectName();
    // The form's own items keep their places at the top; this one follows them.
    QCOMPARE(namen.mid(0, 5), QStringList({"laden1", "speichern1", "N1", "portrait", "landscape"}));
    // Only the order is checked, so further items may stand between the two. If "kalender1" were
    // missing from the menu, indexOf() would give -1 and the comparison would fail.
    QVERIFY(namen.indexOf(QStringLiteral("kalender1")) > namen.indexOf(QStringLiteral("landscape")));
}

// The extension rule of every command: test_dateibefehle's endungJeBefehl;
// the real dialog's file type: test_exportbefehl's speicherdialog.
// The file is the export function's for the window's table, title and
// period; only DTSTAMP, the moment of writing, may differ.
void TestKalenderbefehl::exportSchreibtDatei()
{
    const QString gewaehlt = QStringLiteral("plan");
    const QString datei = QStringLiteral("plan.ics");

    const QString titel = QStringLiteral("Wintersemester, Gruppe; 3 \\ Übung");
    const plantabelle t = tabelleAus({eintrag("Mo", 495, "Analysis I"), eintrag("Mi", 600, "Algebra"),
                                      eintrag("Fr", 840, "Numerik", 0, 120, "H\xF6rsaal 3")});
    fenster->stundenplan().ersetzen(titel, t, fenster->aktuelleDatei());

    const QDate von(2026, 10, 14), bis(2027, 2, 5);
    Fragefahrer frage(fragen, von, bis);
    const Ausgang a = ausfuehren("kalender1", pfad(gewaehlt));
    QVERIFY(frage.frage.gesehen);
    QVERIFY(frage.frage.okFrei);
    QCOMPARE(frage.frage.hinweis, QString());
    QVERIFY(a.dialog && a.genommen);
    QCOMPARE(a.dialogname, QStringLiteral("SaveDialog1"));
    QCOMPARE(a.filter, QStringList{QStringLiteral("iCalendar (*.ics)")});
    QVERIFY2(!a.gezeigt, qPrintable(a.text));  // every entry has its event

    QCOMPARE(QDir(verzeichnis->path()).entryList(QDir::Files), QStringList{datei});
    const QByteArray inhalt = lesen(pfad(datei));
    // A winter semester: the Christmas break is suggested and taken as it is.
    const kalenderdatei soll = kalender_export(fenster->tabelle(), titel, von, bis, std::nullopt,
                                               {{QDate(2026, 12, 24), QDate(2027, 1, 6)}});
    QCOMPARE(soll.termine, 3);
    QCOMPARE(ohneDtstamp(inhalt), ohneDtstamp(QByteArray::fromStdString(soll.bytes)));
    QCOMPARE(inhalt.count("BEGIN:VEVENT\r\n"), 3);
    QVERIFY(inhalt.contains("X-WR-CALNAME:"));
    QVERIFY(inhalt.contains("SUMMARY:Numerik (V)\r\n"));
    QVERIFY(inhalt.contains(QStringLiteral("LOCATION:Hörsaal 3\r\n").toUtf8()));
}

void TestKalenderbefehl::bericht_data()
{
    QTest::addColumn<int>("beginn");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("text");

    // 1500 minutes are 25:00, and 90 more make 1590, which is 26:30. The report prints hours past
    // 24 as they are, so the reader recognises the entry as it stands in the table.
    QTest::newRow("begins after midnight")
        << 1500 << 90 << QByteArray("Di")
        << QStringLiteral("1 Eintrag wurde nicht exportiert:\n"
                          "Di 25:00-26:30 (90 min)  Fraglich V / HS 1 – beginnt nicht zwischen 0:00 "
                          "und 23:59 Uhr");
    QTest::newRow("begins before midnight")
        << -30 << 90 << QByteArray("Di")
        << QStringLiteral("1 Eintrag wurde nicht exportiert:\n"
                          "Di 00:0-30-01:00 (90 min)  Fraglich V / HS 1 – beginnt nicht zwischen 0:00 "
                          "und 23:59 Uhr");
    QTest::newRow("no duration")
        << 600 << 0 << QByteArray("Di")
        << QStringLiteral("1 Eintrag wurde nicht exportiert:\n"
                          "Di 10:00-10:00 (0 min)   Fraglich V / HS 1 – dauert 0 Minuten oder weniger");
    // The period is Wednesday to Friday: no Tuesday in it.
    QTest::newRow("weekday not in the period")
        << 600 << 90 << QByteArray("Di")
        << QStringLiteral("1 Eintrag wurde nicht exportiert:\n"
                          "Di 10:00-11:30 (90 min)  Fraglich V / HS 1 – sein Wochentag kommt im "
                          "Zeitraum nicht vor");
}

void TestKalenderbefehl::bericht()
{
    QFETCH(int, beginn);
    QFETCH(int, dauer);
    QFETCH(QByteArray, tag);
    QFETCH(QString, text);

    plantabelle t;
    t.anzahl = 2;
    t.plan[0] = eintrag("Mi", 495, "Gut");
    t.plan[1] = eintrag(tag.constData(), beginn, "Fraglich", 0, dauer);
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"), t, fenster->aktuelleDatei());

    Fragefahrer frage(fragen, QDate(2026, 10, 14), QDate(2026, 10, 16));
    const Ausgang a = ausfuehren("kalender1", pfad(QStringLiteral("plan.ics")));
    QVERIFY(a.genommen);
    QVERIFY(a.gezeigt);
    QCOMPARE(a.symbol, int(QMessageBox::Warning));
    QCOMPARE(a.text, text);
    // The rest is written.
    const QByteArray inhalt = lesen(pfad(QStringLiteral("plan.ics")));
    QCOMPARE(inhalt.count("BEGIN:VEVENT"), 1);
    QVERIFY(inhalt.contains("SUMMARY:Gut (V)"));
}

void TestKalenderbefehl::langerBerichtMitDetails()
{
    plantabelle t;
    t.anzahl = 40;
    for (int i = 0; i < t.anzahl; ++i)
        t.plan[static_cast<std::size_t>(i)] = eintrag("Mo", 495, "Leer", 0, -i);
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"), t, fenster->aktuelleDatei());

    Fragefahrer frage(fragen, QDate(2026, 10, 14), QDate(2027, 2, 5));
    ausfuehren("kalender1", pfad(QStringLiteral("plan.ics")));
    QCOMPARE(fragen->meldungen.size(), 1);
    QCOMPARE(fragen->meldungen.first().symbol, QMessageBox::Warning);
    const QString text = fragen->meldungen.first().text;
    const QString details = fragen->meldungen.first().details;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    QCOMPARE(zeilen.size(), 26);
    QCOMPARE(zeilen.first(), QStringLiteral("40 Einträge wurden nicht exportiert:"));
    QCOMPARE(zeilen.last(), QStringLiteral("… (vollständig unter „Details“)"));
    const QStringList alle = details.split(QLatin1Char('\n'));
    QCOMPARE(alle.size(), 41);
    QVERIFY(alle.last().startsWith(QStringLiteral("Mo 08:15-07:36 (-39 min) Leer    V / HS 1 – dauert")));
}

void TestKalenderbefehl::vorschlagUndGemerkterZeitraum()
{
    // No period remembered: the usual one of the semester running or next.
    const vorlesungstage ueblich = uebliche_vorlesungstage(QDate::currentDate());
    {
        Fragefahrer frage(fragen, QDate(2098, 10, 13), QDate(2099, 2, 6));
        ausfuehren("kalender1", QString());  // the save dialog is cancelled
        QVERIFY(frage.frage.gesehen);
        QCOMPARE(frage.frage.titel, QStringLiteral("Kalender exportieren"));
        QCOMPARE(frage.frage.von, ueblich.von);
        QCOMPARE(frage.frage.bis, ueblich.bis);
        QCOMPARE(frage.frage.format, QStringLiteral("dd.MM.yyyy"));
        QVERIFY(frage.frage.kalender);
    }
    QCOMPARE(QDir(verzeichnis->path()).entryList(QDir::Files), QStringList());

    // The period chosen is offered again, also after a restart, and lives
    // in the user's settings.
    neuesFenster();
    {
        Fragefahrer frage{fragen, QDate(), QDate()};
        ausfuehren("kalender1", QString());
        QCOMPARE(frage.frage.von, QDate(2098, 10, 13));
        QCOMPARE(frage.frage.bis, QDate(2099, 2, 6));
    }
    QCOMPARE(einstellungen().value(QStringLiteral("kalender/erster_vorlesungstag")).toString(),
             QStringLiteral("2098-10-13"));

    // A remembered period that is over gives way to the usual one again.
    einstellungen().setValue(QStringLiteral("kalender/erster_vorlesungstag"), QStringLiteral("2001-04-17"));
    einstellungen().setValue(QStringLiteral("kalender/letzter_vorlesungstag"), QStringLiteral("2001-07-20"));
    {
        Fragefahrer frage{fragen, QDate(), QDate()};
        ausfuehren("kalender1", QString());
        QCOMPARE(frage.frage.von, ueblich.von);
        QCOMPARE(frage.frage.bis, ueblich.bis);
    }
    // So does a broken one, and one beyond the days the dialog allows.
    einstellungen().setValue(QStringLiteral("kalender/erster_vorlesungstag"), QStringLiteral("gestern"));
    {
        Fragefahrer frage{fragen, QDate(), QDate()};
        ausfuehren("kalender1", QString());
        QCOMPARE(frage.frage.von, ueblich.von);
    }
    einstellungen().setValue(QStringLiteral("kalender/erster_vorlesungstag"), QStringLiteral("3001-06-01"));
    einstellungen().setValue(QStringLiteral("kalender/letzter_vorlesungstag"), QStringLiteral("3001-06-30"));
    QCOMPARE(vorgeschlagene_tage(QDate::currentDate()).von, ueblich.von);
    QCOMPARE(vorgeschlagene_tage(QDate::currentDate()).bis, ueblich.bis);
}

void TestKalenderbefehl::letzterVorErstemAbgelehnt()
{
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"), tabelleAus({eintrag("Mo", 495, "Analysis")}), fenster->aktuelleDatei());
    const auto vorher = bestand(verzeichnis->path());
    bool okWiederFrei = false;
    QString hinweisDanach;
    // 5 February before 14 October: OK is off and a line says why; a day
    // that mends it frees OK again, but the test cancels.
    Fragefahrer frage(fragen, QDate(2027, 2, 5), QDate(2026, 10, 14), [&](Kalenderdialog* d) {
        auto* letzter = d->findChild<QDateEdit*>(QStringLiteral("letzterVorlesungstag"));
        letzter->setDate(QDate(2027, 2, 5));  // one-day period: fine
        okWiederFrei = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
        hinweisDanach = d->findChild<QLabel*>(QStringLiteral("zeitraumHinweis"))->text();
        letzter->setDate(QDate(2027, 2, 4));
    });
    const Ausgang a = ausfuehren("kalender1", pfad(QStringLiteral("plan.ics")));
    QVERIFY(frage.frage.gesehen);
    QVERIFY(!frage.frage.okFrei);
    QCOMPARE(frage.frage.hinweis, QStringLiteral("Der letzte Vorlesungstag liegt vor dem ersten."));
    QVERIFY(okWiederFrei);
    QCOMPARE(hinweisDanach, QString());
    // Refused: no save dialog, no file, nothing remembered.
    QVERIFY(!a.dialog);
    QCOMPARE(bestand(verzeichnis->path()), vorher);
    QVERIFY(!einstellungen().contains(QStringLiteral("kalender/erster_vorlesungstag")));
}

void TestKalenderbefehl::abbrechenSchreibtNichts()
{
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"), tabelleAus({eintrag("Mo", 495, "Analysis")}), fenster->aktuelleDatei());
    const QString name = pfad(QStringLiteral("plan.ics"));
    QVERIFY(schreiben(name, "alter Inhalt"));
    const auto vorher = bestand(verzeichnis->path());
    {
        // Cancelled at the period question: no save dialog.
        Fragefahrer frage{fragen, QDate(), QDate()};
        const Ausgang a = ausfuehren("kalender1", name);
        QVERIFY(frage.frage.gesehen);
        QVERIFY(!a.dialog);
    }
    {
        // Cancelled at the save dialog.
        Fragefahrer frage(fragen, QDate(2026, 10, 14), QDate(2027, 2, 5));
        const Ausgang a = ausfuehren("kalender1", QString());
        QVERIFY(a.dialog && !a.genommen);
        QVERIFY(!a.gezeigt);
    }
    QCOMPARE(bestand(verzeichnis->path()), vorher);
}

void TestKalenderbefehl::schreibfehlerMeldung()
{
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"), tabelleAus({eintrag("Mo", 495, "Analysis")}), fenster->aktuelleDatei());
    const QString name = pfad(QStringLiteral("fehlt/plan.ics"));
    Fragefahrer frage(fragen, QDate(2026, 10, 14), QDate(2027, 2, 5));
    const Ausgang a = ausfuehren("kalender1", name, true);
    QVERIFY(a.gezeigt);
    QCOMPARE(a.symbol, int(QMessageBox::Critical));
    QCOMPARE(a.text, QStringLiteral("Datei %1 kann nicht erstellt werden.")
                         .arg(QDir::toNativeSeparators(name)));
    QCOMPARE(QDir(verzeichnis->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void TestKalenderbefehl::berichtFreieTage_data()
{
    QTest::addColumn<QByteArray>("tag");
    // The enum travels as an int, which Qt Test can store without registering a type, and is cast
    // back in the test itself.
    QTest::addColumn<int>("woche");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QString>("grund");

    // 25 December 2026 is the only Friday in this period. It lies before the free days that the
    // test passes, which begin on the 28th, so the holiday alone removes it.
    QTest::newRow("every date a holiday")
        << QByteArray("Fr") << int(wochenart::jede) << QDate(2026, 12, 21) << QDate(2026, 12, 27)
        << QStringLiteral("fällt an jedem Termin auf einen Feiertag oder in die vorlesungsfreie Zeit");
    // The Mondays are 28 December and 4 January, and both lie within the free days from 28
    // December to 8 January.
    QTest::newRow("every date lecture-free")
        << QByteArray("Mo") << int(wochenart::jede) << QDate(2026, 12, 28) << QDate(2027, 1, 8)
        << QStringLiteral("fällt an jedem Termin auf einen Feiertag oder in die vorlesungsfreie Zeit");
    // The week holding the first day counts as the A-week. This period ends on the Friday of that
    // same week, so no B-week occurs.
    QTest::newRow("B-week entry, only an A-week")
        << QByteArray("Mi") << int(wochenart::B) << QDate(2026, 10, 14) << QDate(2026, 10, 16)
        << QStringLiteral("sein Wochentag kommt in keiner B-Woche des Zeitraums vor");
    // The Monday of the A-week is 12 October, two days before the period begins. The 19th falls in
    // the B-week, and the next A-week's Monday, the 26th, comes after the end.
    QTest::newRow("A-week entry, its Monday before the first day")
        << QByteArray("Mo") << int(wochenart::A) << QDate(2026, 10, 14) << QDate(2026, 10, 23)
        << QStringLiteral("sein Wochentag kommt in keiner A-Woche des Zeitraums vor");
}

void TestKalenderbefehl::berichtFreieTage()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, woche);
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QString, grund);

    plantabelle t;
    t.anzahl = 1;
    t.plan[0] = eintrag(tag.constData(), 600, "Fraglich");
    t.plan[0].Woche = static_cast<wochenart>(woche);
    const std::vector<freie_tage> frei = {{{2026, 12, 28}, {2027, 1, 8}}};
    const kalenderdatei datei =
        kalender_dokument(t, "Plan", {von.year(), von.month(), von.day()},
                          {bis.year(), bis.month(), bis.day()}, "Europe/Berlin", 0, std::nullopt, frei);
    QCOMPARE(datei.termine, 0);
    // The entry's line is built with zeile(), so this test covers the reasons only. The layout of
    // the line itself is pinned by the literal texts in bericht_data().
    QCOMPARE(kalender_bericht(t, datei), QStringLiteral("1 Eintrag wurde nicht exportiert:\n") +
                                             von1252(zeile(t.plan[0])).trimmed() +
                                             QStringLiteral(" – ") + grund);
}

// What the dialog lists for a period: the free periods remembered with that
// very period, else the Christmas break of a winter semester, else none.
void TestKalenderbefehl::freieZeitenVorschlag_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QString>("gemerkt");  // remembered: "von bis frei"; empty: nothing remembered
    QTest::addColumn<QStringList>("liste");

    const QDate okt(2026, 10, 12), feb(2027, 2, 5);
    const QStringList weihnacht{"24.12.2026 – 06.01.2027"};
    QTest::newRow("winter semester: the Christmas break") << okt << feb << "" << weihnacht;
    QTest::newRow("starting in September") << QDate(2026, 9, 1) << feb << "" << weihnacht;
    QTest::newRow("summer semester: none") << QDate(2027, 4, 12) << QDate(2027, 7, 16) << ""
                                           << QStringList();
    QTest::newRow("autumn, ending before Christmas: none") << okt << QDate(2026, 12, 23) << ""
                                                           << QStringList();
    // One day more than the row before is enough. The break is then listed in full up to 6
    // January, although the period ends on its first day.
    QTest::newRow("ending on Christmas Eve") << okt << QDate(2026, 12, 24) << "" << weihnacht;
    QTest::newRow("starting in December: none") << QDate(2026, 12, 1) << feb << "" << QStringList();
    // 31 December 2199 is the last day the date fields accept, so the break ends there and not on
    // 6 January.
    QTest::newRow("the last autumn a calendar holds: cut at 2199")
        << QDate(2199, 10, 14) << QDate(2199, 12, 31) << "" << QStringList{"24.12.2199 – 31.12.2199"};
    QTest::newRow("remembered with this period")
        << okt << feb << "2026-10-12 2027-02-05 2026-11-02:2026-11-06 2026-12-21:2027-01-08"
        << QStringList{"02.11.2026 – 06.11.2026", "21.12.2026 – 08.01.2027"};
    // An empty list remembered with the period differs from nothing remembered. Otherwise a break
    // that the user had removed would come back with the next export.
    QTest::newRow("remembered as none: the break stays away")
        << okt << feb << "2026-10-12 2027-02-05" << QStringList();
    // Only the first day differs, 19 instead of 12 October. That is enough to drop the remembered
    // list, since both days have to match.
    QTest::newRow("remembered with another period: the suggestion")
        << okt << feb << "2026-10-19 2027-02-05 2026-11-02:2026-11-06" << weihnacht;
    QTest::newRow("one day")
        << okt << feb << "2026-10-12 2027-02-05 2026-11-02:2026-11-02" << QStringList{"02.11.2026"};
    // Of the four parts the first runs backwards, the second is no period and the third lies
    // beyond 2199. Each is skipped by itself, and the valid fourth is still shown.
    QTest::newRow("hand-edited nonsense left out")
        << okt << feb << "2026-10-12 2027-02-05 2026-11-06:2026-11-02 gestern 3001-01-01:3001-01-02 2026-11-02:2026-11-06"
        << QStringList{"02.11.2026 – 06.11.2026"};
}

void TestKalenderbefehl::freieZeitenVorschlag()
{
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QString, gemerkt);
    QFETCH(QStringList, liste);

    if (!gemerkt.isEmpty()) {
        const QStringList teile = gemerkt.split(' ');
        einstellungen().setValue(QStringLiteral("kalender/erster_vorlesungstag"), teile[0]);
        einstellungen().setValue(QStringLiteral("kalender/letzter_vorlesungstag"), teile[1]);
        einstellungen().setValue(QStringLiteral("kalender/vorlesungsfrei"), teile.mid(2).join(' '));
    }
    QStringList gezeigt;
    Fragefahrer frage(fragen, von, bis, [&](Kalenderdialog* d) {
        auto* freie = d->findChild<QListWidget*>(QStringLiteral("freieZeiten"));
        for (int i = 0; i < freie->count(); ++i)
            gezeigt << freie->item(i)->text();
    });
    ausfuehren("kalender1", QString());
    QVERIFY(frage.frage.gesehen);
    QCOMPARE(gezeigt, liste);
}

// The state and the free periods chosen reach the file and are offered
// again; a free period removed stays removed.
void TestKalenderbefehl::landUndFreieZeiten()
{
    const plantabelle t = tabelleAus({eintrag("Mo", 495, "Analysis"), eintrag("Mi", 600, "Algebra"),
                                      eintrag("Fr", 840, "Numerik")});
    fenster->stundenplan().ersetzen(QStringLiteral("Plan"), t, fenster->aktuelleDatei());
    const QDate von(2027, 10, 11), bis(2028, 2, 4);

    QStringList laender;
    QString landName;
    Fragefahrer frage(fragen, von, bis, [&](Kalenderdialog* d) {
        auto* land = d->findChild<QComboBox*>(QStringLiteral("bundeslandFeld"));
        landName = land->accessibleName();
        for (int i = 0; i < land->count(); ++i)
            laender << land->itemText(i);
        land->setCurrentIndex(land->findText(QStringLiteral("Bayern")));
        d->findChild<QDateEdit*>(QStringLiteral("freiVon"))->setDate(QDate(2027, 11, 15));
        d->findChild<QDateEdit*>(QStringLiteral("freiBis"))->setDate(QDate(2027, 11, 19));
        d->findChild<QPushButton*>(QStringLiteral("freiHinzufuegen"))->click();
    });
    ausfuehren("kalender1", pfad(QStringLiteral("plan.ics")));
    QVERIFY(frage.frage.gesehen);
    QCOMPARE(landName, QStringLiteral("Bundesland"));
    QCOMPARE(laender.size(), 17);
    QCOMPARE(laender.first(), QStringLiteral("kein Bundesland (nur bundesweite Feiertage)"));
    QCOMPARE(laender.mid(1, 2), (QStringList{"Baden-Württemberg", "Bayern"}));
    QCOMPARE(laender.last(), QStringLiteral("Thüringen"));

    const std::vector<freie_zeit> frei{{QDate(2027, 11, 15), QDate(2027, 11, 19)},
                                       {QDate(2027, 12, 24), QDate(2028, 1, 6)}};
    const kalenderdatei soll = kalender_export(t, QStringLiteral("Plan"), von, bis, bundesland::BY, frei);
    QCOMPARE(ohneDtstamp(lesen(pfad(QStringLiteral("plan.ics")))), ohneDtstamp(QByteArray::fromStdString(soll.bytes)));
    // All Saints' Day, a Monday, is Bavaria's holiday, not a nationwide one.
    QVERIFY(soll.bytes.find(":20271101T081500\r\n") != std::string::npos);
    const std::string ohneLand = kalender_export(t, QStringLiteral("Plan"), von, bis, std::nullopt, frei).bytes;
    QVERIFY(ohneLand.find(":20271101T081500\r\n") == std::string::npos);
    QCOMPARE(einstellungen().value(QStringLiteral("kalender/bundesland")).toString(), QStringLiteral("BY"));

    // Offered again after a restart; the Christmas break is removed this time.
    neuesFenster();
    QString land;
    QStringList gezeigt;
    bool entfernenVorher = true, entfernenDanach = false;
    {
        Fragefahrer wieder(fragen, von, bis, [&](Kalenderdialog* d) {
            land = d->findChild<QComboBox*>(QStringLiteral("bundeslandFeld"))->currentText();
            auto* freie = d->findChild<QListWidget*>(QStringLiteral("freieZeiten"));
            for (int i = 0; i < freie->count(); ++i)
                gezeigt << freie->item(i)->text();
            auto* entfernen = d->findChild<QPushButton*>(QStringLiteral("freiEntfernen"));
            entfernenVorher = entfernen->isEnabled();
            freie->setCurrentRow(1);
            entfernenDanach = entfernen->isEnabled();
            entfernen->click();
            // The list no longer follows the period once the user changed it.
            d->findChild<QDateEdit*>(QStringLiteral("ersterVorlesungstag"))->setDate(QDate(2027, 10, 12));
        });
        ausfuehren("kalender1", QString());
    }
    QCOMPARE(land, QStringLiteral("Bayern"));
    QCOMPARE(gezeigt, (QStringList{"15.11.2027 – 19.11.2027", "24.12.2027 – 06.01.2028"}));
    QVERIFY(!entfernenVorher);
    QVERIFY(entfernenDanach);
    QCOMPARE(einstellungen().value(QStringLiteral("kalender/vorlesungsfrei")).toString(),
             QStringLiteral("2027-11-15:2027-11-19"));
    QCOMPARE(einstellungen().value(QStringLiteral("kalender/erster_vorlesungstag")).toString(),
             QStringLiteral("2027-10-12"));
    // And without a state again.
    {
        Fragefahrer ohne(fragen, QDate(2027, 10, 12), bis, [](Kalenderdialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("bundeslandFeld"))->setCurrentIndex(0);
        });
        ausfuehren("kalender1", QString());
    }
    QCOMPARE(einstellungen().value(QStringLiteral("kalender/bundesland")).toString(), QString());
    QCOMPARE(gemerktes_land(), std::nullopt);
}

// A free period whose last day lies before its first is not taken, and a line
// says why; the days are those of the lecture period's fields.
void TestKalenderbefehl::freieZeitPruefen()
{
    bool hinzuFrei = true, hinzuWieder = false;
    QString hinweis, hinweisDanach;
    QStringList namen;
    int gezeigt = -1;
    QDate kleinster, groesster;
    Fragefahrer frage(fragen, QDate(2027, 4, 12), QDate(2027, 7, 16), [&](Kalenderdialog* d) {
        auto* von = d->findChild<QDateEdit*>(QStringLiteral("freiVon"));
        auto* bis = d->findChild<QDateEdit*>(QStringLiteral("freiBis"));
        auto* hinzu = d->findChild<QPushButton*>(QStringLiteral("freiHinzufuegen"));
        for (QWidget* w : std::initializer_list<QWidget*>{von, bis, hinzu, d->findChild<QListWidget*>("freieZeiten"),
                                                         d->findChild<QPushButton*>("freiEntfernen")})
            namen << w->accessibleName();
        kleinster = von->minimumDate();
        groesster = bis->maximumDate();
        von->setDate(QDate(2027, 5, 28));
        bis->setDate(QDate(2027, 5, 24));
        hinzuFrei = hinzu->isEnabled();
        hinweis = d->findChild<QLabel*>(QStringLiteral("freiHinweis"))->text();
        hinzu->click();
        gezeigt = d->findChild<QListWidget*>(QStringLiteral("freieZeiten"))->count();
        bis->setDate(QDate(2027, 5, 28));
        hinzuWieder = hinzu->isEnabled();
        hinweisDanach = d->findChild<QLabel*>(QStringLiteral("freiHinweis"))->text();
    });
    ausfuehren("kalender1", QString());
    QVERIFY(frage.frage.gesehen);
    QCOMPARE(namen, (QStringList{"Vorlesungsfrei von", "Vorlesungsfrei bis", "Vorlesungsfreie Zeit hinzufügen",
                                 "Vorlesungsfreie Zeiten", "Vorlesungsfreie Zeit entfernen"}));
    QCOMPARE(kleinster, QDate(1970, 1, 1));
    QCOMPARE(groesster, QDate(2199, 12, 31));
    QVERIFY(!hinzuFrei);
    QCOMPARE(hinweis, QStringLiteral("Der letzte freie Tag liegt vor dem ersten."));
    QCOMPARE(gezeigt, 0);
    QVERIFY(hinzuWieder);
    QCOMPARE(hinweisDanach, QString());
    // OK stays free: the free periods are no condition of the export.
    QVERIFY(frage.frage.okFrei);
}

// Supplies main() with a QApplication, which the window and its dialogs need. The class with
// Q_OBJECT is defined in this .cpp, so moc's output has to be included after it.
QTEST_MAIN(TestKalenderbefehl)
#include "test_kalenderbefehl.moc"
