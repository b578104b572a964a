// Windows-1252 at the edge of Qt against Qt's own converter (ICU's
// windows-1252), for every byte and every character.
#include "dokument/kodierung.h"

#include <QtTest>

#include <QStringDecoder>
#include <QStringEncoder>

using namespace horalo;

namespace {

QByteArray icu_nach1252(const QString& text)
{
    QStringEncoder enc("windows-1252");
    return enc.encode(text);
}

bool icu_darstellbar(const QString& text)
{
    QStringEncoder enc("windows-1252", QStringConverter::Flag::Stateless);
    const QByteArray bytes = enc.encode(text);
    return !enc.hasError() && QStringDecoder("windows-1252").decode(bytes) == text;
}

QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

class TestKodierung : public QObject {
    Q_OBJECT

private slots:
    void jedesByte();
    void jedesZeichen();
    void ersatzzeichen_data();
    void ersatzzeichen();
};

void TestKodierung::jedesByte()
{
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    const QString text = von1252(alle);
    QCOMPARE(text, QStringDecoder("windows-1252").decode(QByteArray(alle.data(), 256)));
    QCOMPARE(bytes(nach1252(text)), QByteArray(alle.data(), 256));
}

// Every UTF-16 unit alone, surrogates included.
void TestKodierung::jedesZeichen()
{
    for (int c = 0; c <= 0xFFFF; ++c) {
        const QString text(QChar(static_cast<char16_t>(c)));
        const QString mitten = QStringLiteral("a") + text + QStringLiteral("b");
        QCOMPARE(bytes(nach1252(mitten)), icu_nach1252(mitten));
        QCOMPARE(in1252_darstellbar(text), icu_darstellbar(text));
    }
}

void TestKodierung::ersatzzeichen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("an emoji") << QString::fromUcs4(U"x\U0001F600y");
    QTest::newRow("a high surrogate at the end") << QStringLiteral("x") + QChar(0xD800);
    QTest::newRow("two high surrogates") << QString(QChar(0xD800)) + QChar(0xD800) + QStringLiteral("z");
    QTest::newRow("a question mark") << QStringLiteral("?");
    QTest::newRow("a tag character") << QString::fromUcs4(U"x\U000E0041y");
    QTest::newRow("a musical format mark") << QString::fromUcs4(U"x\U0001D173y");
    QTest::newRow("beyond the ignorable ones") << QString::fromUcs4(U"x\U0001D17B\U000E1000y");
    QTest::newRow("Greek and the euro") << QStringLiteral("Ω€ß");
}

void TestKodierung::ersatzzeichen()
{
    QFETCH(QString, text);
    QCOMPARE(bytes(nach1252(text)), icu_nach1252(text));
    QCOMPARE(in1252_darstellbar(text), icu_darstellbar(text));
}

QTEST_GUILESS_MAIN(TestKodierung)
#include "test_kodierung.moc"
