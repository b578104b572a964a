// An import against the timetable it goes into: what is there already counts
// once, whatever else changed about it.
#include "kalender/importabgleich.h"

#include <QtTest>

using namespace horalo;

namespace {

plantype eintrag(const char* tag, int beginn, const char* vorlesung, const char* hoersaal)
{
    plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = 90;
    e.Vorlesung = vorlesung;
    e.Typ = "V";
    e.Trennzeichen = "/";
    e.Hoersaal = hoersaal;
    e.Farbe = 255;
    return e;
}

}  // namespace

using eintraege = std::vector<plantype>;
using antworten = std::vector<bool>;
Q_DECLARE_METATYPE(eintraege)
Q_DECLARE_METATYPE(antworten)

class TestImportabgleich : public QObject {
    Q_OBJECT

private slots:
    void abgleich_data();
    void abgleich();
};

void TestImportabgleich::abgleich_data()
{
    QTest::addColumn<eintraege>("im_plan");
    QTest::addColumn<eintraege>("neu");
    QTest::addColumn<antworten>("da");

    const plantype ana = eintrag("Mo", 495, "Analysis", "Audimax");
    const plantype la = eintrag("Di", 600, "Lineare Algebra", "HS 1");
    plantype ana_anders = ana;
    ana_anders.Typ = "\xDC";
    ana_anders.Trennzeichen = "-";
    ana_anders.Farbe = 0;
    ana_anders.Woche = wochenart::A;

    QTest::newRow("empty timetable") << eintraege{} << eintraege{ana, la} << antworten{false, false};
    QTest::newRow("the same feed again") << eintraege{ana, la} << eintraege{ana, la}
                                         << antworten{true, true};
    QTest::newRow("an updated feed: one lecture more") << eintraege{ana}
                                                       << eintraege{ana, la} << antworten{true, false};
    QTest::newRow("kind, separator, colour and week kind aside")
        << eintraege{ana} << eintraege{ana_anders} << antworten{true};

    const auto geaendert = [&](auto feld, auto wert) {
        plantype e = ana;
        e.*feld = wert;
        return e;
    };
    QTest::newRow("another day") << eintraege{ana} << eintraege{geaendert(&plantype::Tag, std::string("Di"))}
                                 << antworten{false};
    QTest::newRow("another begin") << eintraege{ana} << eintraege{geaendert(&plantype::Beginn, 500)}
                                   << antworten{false};
    QTest::newRow("another duration") << eintraege{ana} << eintraege{geaendert(&plantype::Dauer, 45)}
                                      << antworten{false};
    QTest::newRow("another lecture")
        << eintraege{ana} << eintraege{geaendert(&plantype::Vorlesung, std::string("Analysis II"))}
        << antworten{false};
    QTest::newRow("another room") << eintraege{ana}
                                  << eintraege{geaendert(&plantype::Hoersaal, std::string("HS 2"))}
                                  << antworten{false};
    QTest::newRow("two equal in the file, one in the timetable")
        << eintraege{ana} << eintraege{ana, ana} << antworten{true, false};
    QTest::newRow("two equal in both") << eintraege{ana, ana} << eintraege{ana, ana}
                                       << antworten{true, true};
}

void TestImportabgleich::abgleich()
{
    QFETCH(eintraege, im_plan);
    QFETCH(eintraege, neu);
    QFETCH(antworten, da);
    plantabelle t;
    for (const plantype& e : im_plan)
        QVERIFY(einfuegen(t, e));
    QCOMPARE(schon_im_plan(neu, t), da);
}

QTEST_GUILESS_MAIN(TestImportabgleich)
#include "test_importabgleich.moc"
