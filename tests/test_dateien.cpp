// The safe writer every file of the program goes through, on its own: what a
// replaced file keeps, and what a new one gets.
#include "ui/dateien.h"

#include "fenstertest.h"

#include <QtTest>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace horalo;
using fenstertest::bestand;
using fenstertest::lesen;
using fenstertest::schreiben;

class TestDateien : public QObject {
    Q_OBJECT

private slots:
    void init();
    void rechteUndBesitzer_data();
    void rechteUndBesitzer();
    void verknuepfungen_data();
    void verknuepfungen();

private:
    QString pfad(const QString& name) const { return tmp->filePath(name); }
    std::unique_ptr<QTemporaryDir> tmp;
};

void TestDateien::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp->isValid());
}

void TestDateien::rechteUndBesitzer_data()
{
    QTest::addColumn<int>("maske");     // the umask while writing
    QTest::addColumn<int>("altmodus");  // -1: no file there yet
    QTest::addColumn<bool>("fremd");    // the old file belongs to someone else
    QTest::addColumn<int>("modus");     // the written file's mode

    QTest::newRow("new file, umask 022") << 022 << -1 << false << 0644;
    QTest::newRow("new file, umask 077") << 077 << -1 << false << 0600;
    QTest::newRow("new file, umask 0") << 0 << -1 << false << 0666;
    QTest::newRow("old file's mode kept") << 022 << 0640 << false << 0640;
    QTest::newRow("old file's mode kept whatever the umask") << 077 << 0604 << false << 0604;
    QTest::newRow("old file's owner and group kept") << 022 << 0664 << true << 0664;
}

void TestDateien::rechteUndBesitzer()
{
    QFETCH(int, maske);
    QFETCH(int, altmodus);
    QFETCH(bool, fremd);
    QFETCH(int, modus);

    const QByteArray name = QFile::encodeName(pfad(QStringLiteral("plan.ini")));
    // Somebody else's: what a file looks like that root saves for a user.
    const uid_t fremderNutzer = 4242;
    const gid_t fremdeGruppe = 4343;
    if (altmodus >= 0) {
        QVERIFY(schreiben(QFile::decodeName(name), "alt"));
        QVERIFY(::chmod(name.constData(), mode_t(altmodus)) == 0);
        if (fremd) {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to someone else");
            QVERIFY(::chown(name.constData(), fremderNutzer, fremdeGruppe) == 0);
        }
    }
    const mode_t vorher = ::umask(mode_t(maske));
    const bool ok = sicher_schreiben(QFile::decodeName(name), "neu\r\n");
    ::umask(vorher);
    QVERIFY(ok);

    QCOMPARE(lesen(QFile::decodeName(name)), QByteArray("neu\r\n"));
    struct stat st {};
    QVERIFY(::stat(name.constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), modus);
    QCOMPARE(st.st_uid, fremd ? fremderNutzer : ::geteuid());
    QCOMPARE(st.st_gid, fremd ? fremdeGruppe : ::getegid());
    QCOMPARE(bestand(tmp->path()).keys(), QStringList{QStringLiteral("plan.ini")});
}

void TestDateien::verknuepfungen_data()
{
    QTest::addColumn<bool>("symbolisch");
    QTest::newRow("through a symbolic link: the file it names") << true;
    QTest::newRow("a hard link keeps the old text") << false;
}

void TestDateien::verknuepfungen()
{
    QFETCH(bool, symbolisch);

    QVERIFY(QDir(tmp->path()).mkdir(QStringLiteral("echt")));
    const QString datei = pfad(QStringLiteral("echt/plan.ini"));
    const QString zweiter = pfad(QStringLiteral("verweis.ini"));
    QVERIFY(schreiben(datei, "alt"));
    const QByteArray a = QFile::encodeName(datei);
    const QByteArray b = QFile::encodeName(zweiter);
    QVERIFY((symbolisch ? ::symlink(a.constData(), b.constData()) : ::link(a.constData(), b.constData())) == 0);

    QVERIFY(sicher_schreiben(zweiter, "neu"));
    QMap<QString, QByteArray> erwartet;
    erwartet.insert(QStringLiteral("echt"), "<dir>");
    if (symbolisch) {
        // The link stays a link, its file has the new text, nothing beside it.
        erwartet.insert(QStringLiteral("echt/plan.ini"), "neu");
        erwartet.insert(QStringLiteral("verweis.ini"), "<link to " + a + '>');
    } else {
        // Replacing gives the name a new file; the other name keeps the old.
        erwartet.insert(QStringLiteral("echt/plan.ini"), "alt");
        erwartet.insert(QStringLiteral("verweis.ini"), "neu");
    }
    QCOMPARE(bestand(tmp->path()), erwartet);
}

QTEST_MAIN(TestDateien)
#include "test_dateien.moc"
