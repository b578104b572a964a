// The streaming reader against the plain reference reader of the fuzz
// target, deterministically: every fixture, every fuzz seed and the stress
// generators' texts, read whole and in pieces of 1, 7 and 64 KiB bytes, give
// the same title, table and "more than 101" mark, and every line the same
// meaning.
#include "model/plan.h"
#include "referenz/entfalten.h"
#include "referenz/leser.h"
#include "referenz/vergleich.h"
#include "referenz/zeilen.h"
#include "storage/ini.h"
#include "storage/plandatei.h"
#include "stress/erzeugen.h"

#include <QtTest>

#include <QDir>

#include "planhilfen.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace horalo;
using planhilfen::ansicht;

namespace {

// 0 stands for the whole text at once.
constexpr std::size_t stueckgroessen[] = {0, 1, 7, 64 * 1024};

template <class Lesen>
void in_stuecken(std::string_view text, std::size_t groesse, Lesen&& lesen)
{
    if (groesse == 0)
        groesse = text.size() + 1;
    for (std::size_t i = 0; i < text.size(); i += groesse)
        lesen(text.substr(i, groesse));
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(pfad));
    return f.readAll();
}

// Every .ini file of `ordner`, as it is and, where it holds the fuzz inputs'
// repeat mark, as the fuzz target unfolds it.
int dateizeilen(const QString& ordner, const QString& kurz)
{
    const QFileInfoList dateien = QDir(ordner).entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    for (const QFileInfo& d : dateien) {
        const QByteArray text = lesen(d.filePath());
        const QString name = kurz + '/' + d.fileName();
        QTest::newRow(qPrintable(name)) << text;
        const std::string entfaltet =
            referenz::entfalten(reinterpret_cast<const unsigned char*>(text.constData()),
                                static_cast<std::size_t>(text.size()));
        if (ansicht(text) != entfaltet)
            QTest::newRow(qPrintable(name + QStringLiteral(", unfolded")))
                << planhilfen::bytes(entfaltet);
    }
    return static_cast<int>(dateien.size());
}

QByteArray erzeugt(stress::art a, long long n)
{
    QByteArray text;
    stress::erzeugen(a, n, [&text](std::string_view s) {
        text.append(s.data(), static_cast<qsizetype>(s.size()));
    });
    return text;
}

}  // namespace

class TestReferenz : public QObject {
    Q_OBJECT

private slots:
    void gleicherPlan_data();
    void gleicherPlan();
    void gleicheZeilen_data() { gleicherPlan_data(); }
    void gleicheZeilen();
    void unterschiedNenntDasFeld_data();
    void unterschiedNenntDasFeld();
};

void TestReferenz::gleicherPlan_data()
{
    QTest::addColumn<QByteArray>("text");

    QVERIFY(dateizeilen(QStringLiteral(HORALO_TESTDATA "/ini"), QStringLiteral("ini")) > 0);
    QVERIFY(dateizeilen(QStringLiteral(HORALO_FUZZSAAT), QStringLiteral("ini_saat")) > 0);
    QVERIFY(dateizeilen(QStringLiteral(HORALO_STRESSDATA), QStringLiteral("stress")) > 0);

    // The stress test's texts, small enough for pieces of one byte, but each
    // still longer than a piece of 64 KiB or past 101 entries.
    using stress::art;
    constexpr long long drei_stuecke = 3 * static_cast<long long>(stress::stueck);
    QTest::newRow("generated: zeros, then a section") << erzeugt(art::nullen, drei_stuecke);
    QTest::newRow("generated: lone CRs, then an entry") << erzeugt(art::zeilenenden, drei_stuecke);
    QTest::newRow("generated: 20000 short lines") << erzeugt(art::kurze_zeilen, 20000);
    QTest::newRow("generated: 300 sections") << erzeugt(art::abschnitte, 300);
    QTest::newRow("generated: 300 copies of section 0") << erzeugt(art::gleiche_abschnitte, 300);
}

void TestReferenz::gleicherPlan()
{
    QFETCH(QByteArray, text);
    const geladener_plan soll = referenz::plan(ansicht(text));
    for (const std::size_t groesse : stueckgroessen) {
        geladener_plan ist;
        if (groesse == 0) {
            ist = plan_lesen(ansicht(text));
        } else {
            planleser leser;
            in_stuecken(ansicht(text), groesse, [&leser](std::string_view s) { leser.lesen(s); });
            ist = leser.fertig();
        }
        const std::string u = referenz::unterschied(ist, soll);
        QVERIFY2(u.empty(), qPrintable(QStringLiteral("pieces of %1 bytes (0: whole), streaming vs "
                                                      "reference: %2")
                                           .arg(groesse)
                                           .arg(QString::fromStdString(u))));
    }
}

void TestReferenz::gleicheZeilen()
{
    QFETCH(QByteArray, text);
    // Every section asked for, and every other one, so that lines the reader
    // steps over are judged too.
    for (const std::uint64_t wahl : {~std::uint64_t{0}, std::uint64_t{0x5555555555555555}}) {
        for (const std::size_t groesse : stueckgroessen) {
            referenz::protokoll p(wahl);
            ini_zerleger z(p);
            in_stuecken(ansicht(text), groesse, [&z](std::string_view s) { z.lesen(s); });
            z.fertig();
            const std::string u = referenz::zeilen_unterschied(p, ansicht(text));
            QVERIFY2(u.empty(), qPrintable(QStringLiteral("pieces of %1 bytes (0: whole), %2 "
                                                          "sections asked for, streaming vs "
                                                          "reference: %3")
                                               .arg(groesse)
                                               .arg(wahl == ~std::uint64_t{0} ? "all" : "every other")
                                               .arg(QString::fromStdString(u))));
        }
    }
}

// The judge itself: a difference in any one field is found and named.
void TestReferenz::unterschiedNenntDasFeld_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("meldung");

    const char* const felder[] = {"title", "anzahl", "mehr_als_101", "Tag", "Beginn", "Dauer",
                                  "Vorlesung", "Typ", "Hoersaal", "Trennzeichen", "Farbe", "Woche"};
    int i = 0;
    for (const char* f : felder) {
        const bool plan = i < 3;
        QTest::newRow(f) << i++
                         << (plan ? QString::fromLatin1(f)
                                  : QStringLiteral("entry 1: ") + QString::fromLatin1(f));
    }
}

void TestReferenz::unterschiedNenntDasFeld()
{
    QFETCH(int, feld);
    QFETCH(QString, meldung);

    geladener_plan a;
    a.titel = "Plan";
    a.tabelle.anzahl = 2;
    geladener_plan b = a;
    QVERIFY(referenz::unterschied(a, b).empty());

    plantype& e = b.tabelle.plan[1];
    switch (feld) {
    case 0: b.titel.push_back('\0'); break;
    case 1: b.tabelle.anzahl = 1; break;
    case 2: b.mehr_als_101 = true; break;
    case 3: e.Tag = "Di"; break;
    case 4: e.Beginn = 1; break;
    case 5: e.Dauer = 1; break;
    case 6: e.Vorlesung = "x"; break;
    case 7: e.Typ = "x"; break;
    case 8: e.Hoersaal = "x"; break;
    case 9: e.Trennzeichen = "x"; break;
    case 10: e.Farbe = 1; break;
    case 11: e.Woche = wochenart::B; break;
    }
    const QString u = QString::fromStdString(referenz::unterschied(a, b));
    QVERIFY2(u.startsWith(meldung + ' '), qPrintable(u));
}

QTEST_GUILESS_MAIN(TestReferenz)
#include "test_referenz.moc"
