// The document on its own, without a widget: each change of the table, the
// signals it sends in their order with the indices they carry, and what it
// keeps about its file.

#include "dokument/stundenplan.h"
#include "model/plan.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using namespace horalo;

namespace {

plantype eintrag(const char* tag, int beginn, const char* vorlesung)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = 90;
    e.Vorlesung = vorlesung;
    e.Typ = "V";
    e.Trennzeichen = "/";
    e.Hoersaal = "HS 1";
    return e;
}

QStringList vorlesungen(const Stundenplan& p)
{
    QStringList out;
    for (int i = 0; i < p.anzahl(); ++i)
        out << QString::fromStdString(p.eintrag(i)->Vorlesung);
    return out;
}

// Every signal of the document as "name index" in the order sent, and at
// each whether the document said it was changing.
class Mitschrift {
public:
    explicit Mitschrift(Stundenplan& p) : plan_(p)
    {
        auto mit = [this](const char* name) {
            return [this, name](int i) { festhalten(QStringLiteral("%1 %2").arg(name).arg(i)); };
        };
        auto ohne = [this](const char* name) {
            return [this, name] { festhalten(QString::fromLatin1(name)); };
        };
        QObject::connect(&p, &Stundenplan::eintragKommt, mit("kommt"));
        QObject::connect(&p, &Stundenplan::eintragGekommen, mit("gekommen"));
        QObject::connect(&p, &Stundenplan::eintragGeht, mit("geht"));
        QObject::connect(&p, &Stundenplan::eintragGegangen, mit("gegangen"));
        QObject::connect(&p, &Stundenplan::tabelleKommt, ohne("tabelleKommt"));
        QObject::connect(&p, &Stundenplan::tabelleGekommen, ohne("tabelleGekommen"));
        QObject::connect(&p, &Stundenplan::inhaltGeaendert, ohne("inhalt"));
        QObject::connect(&p, &Stundenplan::titelGeaendert,
                         [this](const QString& t) { festhalten(QStringLiteral("titel ") + t); });
        QObject::connect(&p, &Stundenplan::ungespeichertGeaendert, [this](bool ja) {
            festhalten(ja ? QStringLiteral("ungespeichert") : QStringLiteral("gespeichert"));
        });
        QObject::connect(&p, &Stundenplan::dateiGeaendert,
                         [this](const QString& d) { festhalten(QStringLiteral("datei ") + d); });
    }
    QStringList signale;
    // Signals sent while the document did not say it was changing.
    QStringList ausserhalb;

private:
    void festhalten(const QString& s)
    {
        signale << s;
        if (!plan_.aendertSich())
            ausserhalb << s;
    }
    Stundenplan& plan_;
};

}  // namespace

class TestStundenplan : public QObject {
    Q_OBJECT

private slots:
    void aenderungen_data();
    void aenderungen();
    void hinzufuegenVoll();
    void hinzufuegenAlle_data();
    void hinzufuegenAlle();
    void ersetzenUndLeeren();
    void plattenstand();
};

// A table of Mo 8:00 A, Mo 10:00 B, Di 8:00 C, then one command.
void TestStundenplan::aenderungen_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QStringList>("danach");
    QTest::addColumn<QStringList>("signale");

    QTest::newRow("add sorts in behind its day and begin")
        << "hinzufuegen" << 2 << QStringList{"A", "B", "N", "C"}
        << QStringList{"kommt 2", "gekommen 2", "ungespeichert", "inhalt"};
    QTest::newRow("a change that moves the entry: out, then in at its new place")
        << "aendern" << 2 << QStringList{"B", "C", "N"}
        << QStringList{"geht 0", "gegangen 0", "kommt 2", "gekommen 2", "ungespeichert", "inhalt"};
    QTest::newRow("delete") << "loeschen" << 1 << QStringList{"B", "C"}
                            << QStringList{"geht 0", "gegangen 0", "ungespeichert", "inhalt"};
    QTest::newRow("change outside the table changes nothing")
        << "aendern_aussen" << -1 << QStringList{"A", "B", "C"} << QStringList{};
    QTest::newRow("delete outside the table changes nothing")
        << "loeschen_aussen" << 0 << QStringList{"A", "B", "C"} << QStringList{};
    QTest::newRow("title") << "titel" << 1 << QStringList{"A", "B", "C"}
                           << QStringList{"titel Neu", "ungespeichert", "inhalt"};
}

void TestStundenplan::aenderungen()
{
    QFETCH(QString, befehl);
    QFETCH(int, ergebnis);
    Stundenplan p;
    plantabelle t;
    for (const plantype& e : {eintrag("Mo", 480, "A"), eintrag("Mo", 600, "B"), eintrag("Di", 480, "C")})
        QVERIFY(einfuegen(t, e));
    p.ersetzen(QStringLiteral("Alt"), t, QString());
    Mitschrift m(p);

    int r = -2;
    if (befehl == "hinzufuegen")
        r = p.hinzufuegen(eintrag("Mo", 600, "N")).value_or(-1);
    else if (befehl == "aendern")
        r = p.aendern(0, eintrag("Di", 900, "N")).value_or(-1);
    else if (befehl == "aendern_aussen")
        r = p.aendern(3, eintrag("Mo", 900, "N")).value_or(-1);
    else if (befehl == "loeschen")
        r = p.loeschen(0);
    else if (befehl == "loeschen_aussen")
        r = p.loeschen(-1);
    else if (befehl == "titel") {
        p.titelSetzen(QStringLiteral("Neu"));
        p.titelSetzen(QStringLiteral("Neu"));  // the same title again is no change
        r = p.titel() == QStringLiteral("Neu");
    }
    QCOMPARE(r, ergebnis);
    QTEST(vorlesungen(p), "danach");
    QTEST(m.signale, "signale");
    QCOMPARE(m.ausserhalb, QStringList{});
    QCOMPARE(p.ungespeichert(), !m.signale.isEmpty());
    QVERIFY(!p.aendertSich());
}

void TestStundenplan::hinzufuegenVoll()
{
    Stundenplan p;
    std::vector<plantype> viele(plangroesse, eintrag("Mo", 480, "A"));
    QCOMPARE(p.hinzufuegenAlle(viele), std::size_t(plangroesse));
    Mitschrift m(p);
    QVERIFY(!p.hinzufuegen(eintrag("Di", 480, "B")));
    QCOMPARE(p.anzahl(), plangroesse);
    QCOMPARE(m.signale, QStringList{});
}

void TestStundenplan::hinzufuegenAlle_data()
{
    QTest::addColumn<int>("schon");  // entries in the table before
    QTest::addColumn<int>("genommen");
    QTest::addColumn<QStringList>("signale");

    // Each entry announced at its sorted place, then one inhaltGeaendert.
    QTest::newRow("all fit") << 0 << 3
                             << QStringList{"kommt 0", "gekommen 0", "kommt 0", "gekommen 0", "kommt 2",
                                            "gekommen 2", "ungespeichert", "inhalt"};
    QTest::newRow("room for two") << plangroesse - 2 << 2
                                  << QStringList{"kommt 0", "gekommen 0", "kommt 0", "gekommen 0",
                                                 "ungespeichert", "inhalt"};
    QTest::newRow("full: nothing happens") << plangroesse << 0 << QStringList{};
}

void TestStundenplan::hinzufuegenAlle()
{
    QFETCH(int, schon);
    QFETCH(int, genommen);
    Stundenplan p;
    p.hinzufuegenAlle(std::vector<plantype>(std::size_t(schon), eintrag("Fr", 900, "X")));
    p.gespeichert(QString());
    Mitschrift m(p);
    // Tu 8:00, then Mo 10:00 before it, then Tu 9:00 behind both.
    const std::vector<plantype> neu{eintrag("Di", 480, "C"), eintrag("Mo", 600, "A"), eintrag("Di", 540, "D")};
    QCOMPARE(p.hinzufuegenAlle(neu), std::size_t(genommen));
    QTEST(m.signale, "signale");
    QCOMPARE(m.ausserhalb, QStringList{});
    QCOMPARE(p.anzahl(), schon + genommen);
    QCOMPARE(p.ungespeichert(), genommen > 0);
    if (schon == 0)
        QCOMPARE(vorlesungen(p), (QStringList{"A", "C", "D"}));
}

void TestStundenplan::ersetzenUndLeeren()
{
    Stundenplan p;
    p.hinzufuegen(eintrag("Mo", 480, "A"));
    p.exportiert(QStringLiteral("/tmp/export.pdf"));
    Mitschrift m(p);
    plantabelle t;
    QVERIFY(einfuegen(t, eintrag("Di", 480, "B")));
    p.ersetzen(QStringLiteral("Geladen"), t, QStringLiteral("/x/plan.ini"));
    QCOMPARE(m.signale, (QStringList{"tabelleKommt", "tabelleGekommen", "titel Geladen",
                                     "datei /x/plan.ini", "gespeichert", "inhalt"}));
    QCOMPARE(m.ausserhalb, QStringList{});
    QCOMPARE(vorlesungen(p), QStringList{"B"});
    QCOMPARE(p.datei(), QStringLiteral("/x/plan.ini"));
    QVERIFY(!p.ungespeichert());
    // Replacing the contents keeps the last export target; New forgets it.
    QCOMPARE(p.exportziel(), QStringLiteral("/tmp/export.pdf"));

    m.signale.clear();
    p.leeren(QStringLiteral("Leer"));
    QCOMPARE(m.signale, (QStringList{"tabelleKommt", "tabelleGekommen", "titel Leer", "datei ", "inhalt"}));
    QCOMPARE(p.anzahl(), 0);
    QCOMPARE(p.datei(), QString());
    QCOMPARE(p.exportziel(), QString());
}

void TestStundenplan::plattenstand()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString name = ordner.filePath(QStringLiteral("plan.ini"));
    Stundenplan p;
    QVERIFY(!p.plattenstand().vorhanden);

    // A file that is not there yet: no state; once written, its state.
    p.ersetzen(QStringLiteral("T"), plantabelle{}, name);
    QVERIFY(!p.plattenstand().vorhanden);
    {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Allgemein]\n");
    }
    QVERIFY(!p.plattenstand().vorhanden);
    p.gespeichert(name);
    QVERIFY(p.plattenstand().vorhanden);
    QCOMPARE(p.plattenstand(), dateistand_von(name));

    // Someone else writes it: the document keeps the state it saw.
    const dateistand gesehen = p.plattenstand();
    {
        QFile f(name);
        QVERIFY(f.open(QIODevice::Append));
        f.write("; mehr\n");
    }
    QCOMPARE(p.plattenstand(), gesehen);
    QVERIFY(dateistand_von(name) != gesehen);
    // Read again, and after New (no file), the state follows.
    p.ersetzen(QStringLiteral("T"), plantabelle{}, name);
    QCOMPARE(p.plattenstand(), dateistand_von(name));
    p.leeren(QStringLiteral("T"));
    QVERIFY(!p.plattenstand().vorhanden);
}

QTEST_GUILESS_MAIN(TestStundenplan)
#include "test_stundenplan.moc"
