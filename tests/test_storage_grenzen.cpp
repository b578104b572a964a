// Huge lines: the timetable reader reads them right and keeps only a bounded
// part of them. The program's allocations are counted, so this test has a
// program of its own.
#include "storage/plandatei.h"

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace horalo;

namespace {

// Counts the bytes alive while `zaehlen` is on, and their peak.
std::atomic<bool> zaehlen{false};
std::atomic<long long> lebendig{0};
std::atomic<long long> spitze{0};

// Room in front of each block for its size. Using the strictest fundamental alignment keeps the
// address handed out as well aligned as the one malloc gave: if it is 16, a request for 100 bytes
// takes 116 and returns p + 16.
constexpr std::size_t kopfgroesse = alignof(std::max_align_t);

// The size goes into the header even while counting is off, so that freigeben can read it from any
// block, whenever that was allocated.
void* anfordern(std::size_t n)
{
    auto* p = static_cast<unsigned char*>(std::malloc(n + kopfgroesse));
    if (!p)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(p) = n;
    if (zaehlen) {
        const long long jetzt = lebendig += static_cast<long long>(n);
        long long alt = spitze;
        // A failed exchange reloads alt with the current peak, so the loop ends once the peak is
        // stored or another thread has set one at least as high.
        while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) {
        }
    }
    return p + kopfgroesse;
}

void freigeben(void* q)
{
    if (!q)
        return;
    auto* p = static_cast<unsigned char*>(q) - kopfgroesse;
    if (zaehlen)
        lebendig -= static_cast<long long>(*reinterpret_cast<std::size_t*>(p));
    std::free(p);
}

}  // namespace

// These replace the operators for the whole program. Array and sized forms must go through the
// same pair, because the pointers handed out lie kopfgroesse past what malloc returned and only
// freigeben shifts them back. Direct malloc calls are not counted.
void* operator new(std::size_t n) { return anfordern(n); }
void* operator new[](std::size_t n) { return anfordern(n); }
void operator delete(void* p) noexcept { freigeben(p); }
void operator delete[](void* p) noexcept { freigeben(p); }
void operator delete(void* p, std::size_t) noexcept { freigeben(p); }
void operator delete[](void* p, std::size_t) noexcept { freigeben(p); }

namespace {

constexpr qsizetype mb = 1024 * 1024;

QByteArray bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Junk without line ends, "=" or "]".
QByteArray muell(qsizetype n)
{
    QByteArray out(n, Qt::Uninitialized);
    // The fixed seed makes the junk the same on every run.
    quint32 x = 7;
    for (qsizetype i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        char c = static_cast<char>(x >> 24);
        if (c == '\r' || c == '\n' || c == '=' || c == ']')
            c = 'x';
        out[i] = c;
    }
    return out;
}

}  // namespace

class TestStorageGrenzen : public QObject {
    Q_OBJECT

private slots:
    void riesigeZeilen_data();
    void riesigeZeilen();
};

void TestStorageGrenzen::riesigeZeilen_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QByteArray>("vorlesung");

    const QByteArray kopf("[0]\r\n");
    // A long value is expected to keep its first 2047 bytes.
    QTest::newRow("10 MB value cut")
        << kopf + "Vorlesung=" + QByteArray(10 * mb, 'v') + "\r\n" << 1 << QByteArray(2047, 'v');
    QTest::newRow("10 MB quoted value")
        << kopf + "Vorlesung=\"" + QByteArray(10 * mb, 'q') + "\"" << 1 << QByteArray(2047, 'q');
    QTest::newRow("10 MB of blanks before =")
        << kopf + "Vorlesung" + QByteArray(10 * mb, ' ') + "=ok" << 1 << QByteArray("ok");
    QTest::newRow("10 MB key")
        << kopf + QByteArray(10 * mb, 'k') + "=v\r\nVorlesung=danach" << 1 << QByteArray("danach");
    // The junk holds no "]", so the one after the tabs stays the last on its line and the trimmed
    // name is "0".
    QTest::newRow("10 MB of blanks around a section name")
        << "[" + QByteArray(5 * mb, ' ') + "0" + QByteArray(5 * mb, '\t') + "]" + muell(mb)
               + "\r\nVorlesung=ok"
        << 1 << QByteArray("ok");
    // The name runs to the second "]", so it is not "0" and no entry counts. The empty text is
    // then never compared.
    QTest::newRow("10 MB section name up to its last ]")
        << "[0" + QByteArray(5 * mb, ' ') + "]" + QByteArray(5 * mb, ' ') + "]\r\nVorlesung=nie" << 0
        << QByteArray();
    QTest::newRow("10 MB comment") << kopf + ";" + muell(10 * mb) + "\r\nVorlesung=ok" << 1
                                   << QByteArray("ok");
    // The section has a Tag but no Vorlesung, so the expected text is the default.
    QTest::newRow("10 MB of junk, no line end") << kopf + "Tag=Mo\r\n" + muell(10 * mb) << 1
                                                << QByteArray("Diffnum");
    // The first of the repeated keys must win over the 500000 later ones.
    QTest::newRow("10 MB of short lines")
        << kopf + "Vorlesung=erste\r\n" + QByteArray("Vorlesung=spaeter\r\n").repeated(500000) << 1
        << QByteArray("erste");
    QTest::newRow("10 MB of line ends") << QByteArray(10 * mb, '\n') + kopf + "Vorlesung=ok" << 1
                                        << QByteArray("ok");
}

void TestStorageGrenzen::riesigeZeilen()
{
    QFETCH(QByteArray, text);
    QFETCH(int, anzahl);
    QFETCH(QByteArray, vorlesung);

    planleser leser;
    // Reset after leser is built, so the peak covers only what the lesen calls allocate.
    lebendig = 0;
    spitze = 0;
    zaehlen = true;
    // Pieces as the window reads them.
    constexpr qsizetype stueck = 64 * 1024;
    // A 10 MB text arrives in 160 or more pieces, so a line spans many calls; std::min shortens
    // the last piece.
    for (qsizetype i = 0; i < text.size(); i += stueck)
        leser.lesen(std::string_view(text.constData() + i,
                                     static_cast<std::size_t>(std::min(stueck, text.size() - i))));
    // Counting stops before fertig, which keeps the building of the result out of the peak.
    zaehlen = false;
    const long long beim_lesen = spitze;
    const geladener_plan g = leser.fertig();

    QCOMPARE(g.tabelle.anzahl, anzahl);
    if (anzahl > 0)
        QCOMPARE(bytes(g.tabelle.plan[0].Vorlesung), vorlesung);
    // A few values of at most 2 KiB, nowhere near the size of a line.
    QVERIFY2(beim_lesen < 64 * 1024, qPrintable(QString::number(beim_lesen)));
}

QTEST_GUILESS_MAIN(TestStorageGrenzen)
#include "test_storage_grenzen.moc"
