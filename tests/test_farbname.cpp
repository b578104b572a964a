// The colour swatch's colour as a screen reader says it: the German word
// people use for it, for the colours the program and its users choose.
#include "model/farbname.h"

#include <QStringDecoder>
#include <QtTest>

using namespace horalo;

class TestFarbname : public QObject {
    Q_OBJECT

private slots:
    void name_data();
    void name();
};

void TestFarbname::name_data()
{
    QTest::addColumn<qint64>("farbe");  // 0x00BBGGRR
    QTest::addColumn<QString>("name");

    QTest::newRow("black, the form's start") << qint64(0) << QStringLiteral("Schwarz");
    QTest::newRow("white") << qint64(0x00FFFFFF) << QStringLiteral("Weiß");
    QTest::newRow("red is the low byte") << qint64(0x000000FF) << QStringLiteral("Rot");
    QTest::newRow("blue is the high byte") << qint64(0x00FF0000) << QStringLiteral("Blau");
    QTest::newRow("CSS darkblue") << qint64(0x008B0000) << QStringLiteral("Dunkelblau");
    QTest::newRow("CSS green") << qint64(0x00008000) << QStringLiteral("Grün");
    QTest::newRow("CSS lime") << qint64(0x0000FF00) << QStringLiteral("Leuchtgrün");
    QTest::newRow("the button's aqua") << qint64(0x00FFFF00) << QStringLiteral("Cyan");
    QTest::newRow("yellow") << qint64(0x0000FFFF) << QStringLiteral("Gelb");
    QTest::newRow("grey") << qint64(0x00808080) << QStringLiteral("Grau");
    QTest::newRow("pink") << qint64(0x00CBC0FF) << QStringLiteral("Rosa");
    QTest::newRow("saddle brown") << qint64(0x0013458B) << QStringLiteral("Braun");
    // The import's eight colours, each a name of its own.
    QTest::newRow("import blue") << qint64(0x009C4E1F) << QStringLiteral("Königsblau");
    QTest::newRow("import red") << qint64(0x002222B2) << QStringLiteral("Dunkelrot");
    QTest::newRow("import green") << qint64(0x00327D2E) << QStringLiteral("Grün");
    QTest::newRow("import purple") << qint64(0x00AA248E) << QStringLiteral("Lila");
    QTest::newRow("import orange") << qint64(0x000054D3) << QStringLiteral("Orange");
    QTest::newRow("import teal") << qint64(0x008F8300) << QStringLiteral("Petrol");
    QTest::newRow("import brown") << qint64(0x00414C6D) << QStringLiteral("Dunkelbraun");
    QTest::newRow("import magenta") << qint64(0x005B18C2) << QStringLiteral("Pink");
    // A file may bring any 32 bits; the top byte is no colour.
    QTest::newRow("top byte ignored") << qint64(std::int32_t(0xFF0000FF)) << QStringLiteral("Rot");
    QTest::newRow("-1 is white") << qint64(-1) << QStringLiteral("Weiß");
}

void TestFarbname::name()
{
    QFETCH(qint64, farbe);
    QFETCH(QString, name);
    const std::string_view n = farbname(static_cast<std::int32_t>(farbe));
    QStringDecoder dec("windows-1252");
    QCOMPARE(QString(dec.decode(QByteArrayView(n.data(), static_cast<qsizetype>(n.size())))), name);
}

QTEST_GUILESS_MAIN(TestFarbname)
#include "test_farbname.moc"
