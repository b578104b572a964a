// The document's dated sittings, entry dates and semester: each change with
// its signals, the unsaved mark, and what Change, Open and New do to them.

#include "dokument/stundenplan.h"
#include "model/plan.h"

#include <QtTest>

using namespace horalo;

namespace {

datum d(int j, int m, int t)
{
    return {j, m, t};
}

termintype termin(datum tag, int beginn, const char* vorlesung)
{
    termintype s;
    s.Datum = tag;
    s.Beginn = beginn;
    s.Dauer = 120;
    s.Vorlesung = vorlesung;
    s.Typ = "Klausur";
    return s;
}

plantype eintrag(const char* tag, int beginn, const char* vorlesung)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = 90;
    e.Vorlesung = vorlesung;
    return e;
}

// The document's signals for sittings, entry dates and the semester, in order.
struct Signale {
    explicit Signale(Stundenplan& p)
    {
        const auto mit = [this](const char* name) {
            return [this, name](int i) { liste << QStringLiteral("%1 %2").arg(name).arg(i); };
        };
        QObject::connect(&p, &Stundenplan::terminKommt, mit("kommt"));
        QObject::connect(&p, &Stundenplan::terminGekommen, mit("gekommen"));
        QObject::connect(&p, &Stundenplan::terminGeht, mit("geht"));
        QObject::connect(&p, &Stundenplan::terminGegangen, mit("gegangen"));
        QObject::connect(&p, &Stundenplan::eintragsdatenGeaendert, mit("daten"));
        QObject::connect(&p, &Stundenplan::semesterGeaendert, [this] { liste << QStringLiteral("semester"); });
        QObject::connect(&p, &Stundenplan::inhaltGeaendert, [this] { liste << QStringLiteral("inhalt"); });
        QObject::connect(&p, &Stundenplan::ungespeichertGeaendert,
                         [this](bool ja) { liste << (ja ? QStringLiteral("ungespeichert") : QStringLiteral("gespeichert")); });
    }
    QStringList nehmen() { return std::exchange(liste, {}); }
    QStringList liste;
};

QStringList namen(const Stundenplan& p)
{
    QStringList out;
    for (const termintype& s : p.termine())
        out << QString::fromStdString(s.Vorlesung);
    return out;
}

}  // namespace

class TestStundenplanTermine : public QObject {
    Q_OBJECT

private slots:
    void termineAendern();
    void terminlisteVoll();
    void eintragsdatenUndAendern();
    void semester();
    void oeffnenUndNeu();
};

void TestStundenplanTermine::termineAendern()
{
    Stundenplan p;
    Signale s(p);
    QCOMPARE(p.terminHinzufuegen(termin(d(2027, 2, 8), 600, "Klausur")), 0);
    QCOMPARE(s.nehmen(), (QStringList{"kommt 0", "gekommen 0", "ungespeichert", "inhalt"}));
    QCOMPARE(p.terminHinzufuegen(termin(d(2026, 11, 9), 600, "Verlegt")), 0);
    QCOMPARE(p.termin(1)->Tag, std::string("Mo"));
    s.nehmen();
    // Changed to a later date it sorts in anew.
    QCOMPARE(p.terminAendern(0, termin(d(2027, 3, 1), 600, "Nachklausur")), 1);
    QCOMPARE(s.nehmen(), (QStringList{"geht 0", "gegangen 0", "kommt 1", "gekommen 1", "inhalt"}));
    QCOMPARE(namen(p), (QStringList{"Klausur", "Nachklausur"}));
    QVERIFY(p.terminLoeschen(0));
    QCOMPARE(s.nehmen(), (QStringList{"geht 0", "gegangen 0", "inhalt"}));
    QCOMPARE(namen(p), (QStringList{"Nachklausur"}));
    // Outside the list, or a day that does not exist: nothing changes.
    QVERIFY(!p.terminLoeschen(1));
    QVERIFY(!p.terminAendern(-1, termin(d(2027, 3, 1), 600, "X")));
    QVERIFY(!p.terminAendern(0, termin(d(2027, 2, 30), 600, "X")));
    QVERIFY(!p.terminHinzufuegen(termin(d(2027, 2, 30), 600, "X")));
    QCOMPARE(s.nehmen(), QStringList());
    QCOMPARE(namen(p), (QStringList{"Nachklausur"}));
}

void TestStundenplanTermine::terminlisteVoll()
{
    Stundenplan p;
    for (int i = 0; i < termingroesse; ++i)
        QVERIFY(p.terminHinzufuegen(termin(d(2027, 1, 1 + i % 28), i, "T")));
    Signale s(p);
    QVERIFY(!p.terminHinzufuegen(termin(d(2026, 12, 1), 600, "zu viel")));
    QCOMPARE(s.nehmen(), QStringList());
    QCOMPARE(int(p.termine().size()), termingroesse);
    QVERIFY(termine_voll_meldung().contains(QLatin1String("500")));
}

// Change takes the form's fields and keeps the entry's own dates; only
// eintragsdatenSetzen sets them.
void TestStundenplanTermine::eintragsdatenUndAendern()
{
    Stundenplan p;
    p.hinzufuegen(eintrag("Mo", 495, "Analysis I"));
    p.hinzufuegen(eintrag("Di", 600, "Tutorium"));
    p.gespeichert(QString());
    Signale s(p);
    QVERIFY(p.eintragsdatenSetzen(1, d(2026, 10, 27), std::nullopt, {d(2026, 12, 8), d(2026, 11, 3), d(2026, 12, 8)}));
    QCOMPARE(s.nehmen(), (QStringList{"daten 1", "ungespeichert", "inhalt"}));
    QCOMPARE(p.eintrag(1)->Ausfall, (std::vector<datum>{d(2026, 11, 3), d(2026, 12, 8)}));
    QVERIFY(!p.eintragsdatenSetzen(1, d(2026, 10, 27), std::nullopt, {d(2026, 11, 3), d(2026, 12, 8)}));
    QVERIFY(!p.eintragsdatenSetzen(2, std::nullopt, std::nullopt, {}));
    QCOMPARE(s.nehmen(), QStringList());

    // To Monday 8:00: it sorts before Analysis and keeps its dates.
    QCOMPARE(p.aendern(1, eintrag("Mo", 480, "Tutorium neu")), 0);
    const plantype* e = p.eintrag(0);
    QCOMPARE(e->Vorlesung, std::string("Tutorium neu"));
    QCOMPARE(e->Ab, std::optional<datum>(d(2026, 10, 27)));
    QVERIFY(!e->Bis);
    QCOMPARE(e->Ausfall, (std::vector<datum>{d(2026, 11, 3), d(2026, 12, 8)}));
    QVERIFY(p.eintrag(1)->Ausfall.empty());
}

void TestStundenplanTermine::semester()
{
    Stundenplan p;
    Signale s(p);
    semesterdaten sem;
    sem.von = d(2026, 10, 12);
    sem.bis = d(2027, 2, 5);
    sem.land = "BY";
    sem.frei = {{d(2026, 12, 24), d(2027, 1, 6)}};
    p.semesterSetzen(sem);
    QCOMPARE(s.nehmen(), (QStringList{"semester", "ungespeichert", "inhalt"}));
    p.semesterSetzen(sem);
    QCOMPARE(s.nehmen(), QStringList());
    sem.frei.clear();
    p.semesterSetzen(sem);
    QCOMPARE(s.nehmen(), (QStringList{"semester", "inhalt"}));
    QVERIFY(p.semester().frei.empty());
    QCOMPARE(p.semester().land, std::string("BY"));
    // Taken along without a question: what a calendar export chose.
    p.gespeichert(QString());
    s.nehmen();
    sem.land = "NW";
    p.semesterSetzen(sem, false);
    QCOMPARE(s.nehmen(), (QStringList{"semester", "inhalt"}));
    QVERIFY(!p.ungespeichert());
    QCOMPARE(p.semester().land, std::string("NW"));
}

// Open brings the file's sittings and semester; New has none.
void TestStundenplanTermine::oeffnenUndNeu()
{
    plantabelle t;
    termin_einfuegen(t, termin(d(2027, 2, 8), 600, "Klausur"));
    t.semester.von = d(2026, 10, 12);
    Stundenplan p;
    p.ersetzen(QStringLiteral("WS"), t, QString());
    QCOMPARE(namen(p), (QStringList{"Klausur"}));
    QVERIFY(p.semester().von);
    QVERIFY(!p.ungespeichert());
    p.leeren(QStringLiteral("Neu"));
    QVERIFY(p.termine().empty());
    QVERIFY(p.semester().leer());
    QVERIFY(!p.ungespeichert());
}

QTEST_GUILESS_MAIN(TestStundenplanTermine)
#include "test_stundenplan_termine.moc"
