// The safe writer every file of the program goes through, on its own: what a
// replaced file keeps, and what a new one gets; and the rule by which every
// command that writes a file adds its extension.
#include "dokument/dateien.h"

#include "fenstertest.h"

#include <QtTest>

#include <string>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/xattr.h>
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
    void schreibschutz_data();
    void schreibschutz();
    void erweiterteAttribute();
    void endungErgaenzen_data();
    void endungErgaenzen();

private:
    QString pfad(const QString& name) const { return tmp->filePath(name); }
    // Owns the current row's folder. Assigning a new one in init() destroys the previous
    // QTemporaryDir, which deletes its folder with the contents.
    std::unique_ptr<QTemporaryDir> tmp;
};

void TestDateien::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    // When init() fails, Qt Test does not run the test function, so no row works with paths below
    // a folder that was not created.
    QVERIFY(tmp->isValid());
}

void TestDateien::rechteUndBesitzer_data()
{
    QTest::addColumn<int>("maske");     // the umask while writing
    QTest::addColumn<int>("altmodus");  // -1: no file there yet
    QTest::addColumn<bool>("fremd");    // the old file belongs to someone else
    QTest::addColumn<int>("modus");     // the written file's mode

    // The literals are octal. A new file starts from 0666 and loses the umask's bits: 0666 without
    // 022 is 0644, without 077 it is 0600.
    QTest::newRow("new file, umask 022") << 022 << -1 << false << 0644;
    QTest::newRow("new file, umask 077") << 077 << -1 << false << 0600;
    QTest::newRow("new file, umask 0") << 0 << -1 << false << 0666;
    QTest::newRow("old file's mode kept") << 022 << 0640 << false << 0640;
    // Under umask 077 a plainly created file could have 0600 at most. The expected 0604 needs the
    // mode to be set explicitly after creation.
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
        // chmod ignores the umask, so the old file has exactly the mode from the table, whatever
        // the process was started with.
        QVERIFY(::chmod(name.constData(), mode_t(altmodus)) == 0);
        if (fremd) {
            if (::geteuid() != 0)
                QSKIP("only root can give a file to someone else");
            QVERIFY(::chown(name.constData(), fremderNutzer, fremdeGruppe) == 0);
        }
    }
    // The umask belongs to the whole process. It is put back before QVERIFY, because a failing
    // QVERIFY returns at once and would leave the row's mask to later tests.
    const mode_t vorher = ::umask(mode_t(maske));
    const bool ok = sicher_schreiben(QFile::decodeName(name), "neu\r\n");
    ::umask(vorher);
    QVERIFY(ok);

    QCOMPARE(lesen(QFile::decodeName(name)), QByteArray("neu\r\n"));
    struct stat st {};
    QVERIFY(::stat(name.constData(), &st) == 0);
    // 07777 cuts off the file type bits and keeps the permissions together with the setuid, setgid
    // and sticky bits, so an unexpected special bit fails too.
    QCOMPARE(int(st.st_mode & 07777), modus);
    QCOMPARE(st.st_uid, fremd ? fremderNutzer : ::geteuid());
    QCOMPARE(st.st_gid, fremd ? fremdeGruppe : ::getegid());
    // One single name in the folder: the writer left no temporary file beside the target.
    QCOMPARE(bestand(tmp->path()).keys(), QStringList{QStringLiteral("plan.ini")});
}

void TestDateien::verknuepfungen_data()
{
    // Selects the setup in verknuepfungen(). The last value, insNichts, has no comparison of its
    // own there and is handled by the final else.
    QTest::addColumn<QString>("fall");
    QTest::newRow("through a symbolic link: the file it names") << "symbolisch";
    QTest::newRow("a hard link keeps the old text") << "hart";
    QTest::newRow("a link into nowhere: the file it names is made") << "insLeere";
    QTest::newRow("a relative link into nowhere, through a second link") << "kette";
    QTest::newRow("a link into a missing folder: refused, nothing left") << "insNichts";
}

void TestDateien::verknuepfungen()
{
    QFETCH(QString, fall);

    // The real file lies one folder below the link, so a file put beside the wrong one of the two
    // shows up under a different path.
    QVERIFY(QDir(tmp->path()).mkdir(QStringLiteral("echt")));
    const QString datei = pfad(QStringLiteral("echt/plan.ini"));
    const QString zweiter = pfad(QStringLiteral("verweis.ini"));
    const QByteArray a = QFile::encodeName(datei);
    const QByteArray b = QFile::encodeName(zweiter);
    // The listing bestand() should give after the write: path below the folder, mapped to the
    // file's text, to "<dir>" or to "<link to target>".
    QMap<QString, QByteArray> erwartet;
    erwartet.insert(QStringLiteral("echt"), "<dir>");
    bool ok = true;
    if (fall == "symbolisch" || fall == "hart") {
        QVERIFY(schreiben(datei, "alt"));
        // Both calls take the existing name first and the new name second, so verweis.ini is
        // created in either case.
        QVERIFY((fall == "symbolisch" ? ::symlink(a.constData(), b.constData())
                                      : ::link(a.constData(), b.constData())) == 0);
        if (fall == "symbolisch") {
            // The link stays a link, its file has the new text, nothing beside it.
            erwartet.insert(QStringLiteral("echt/plan.ini"), "neu");
            erwartet.insert(QStringLiteral("verweis.ini"), "<link to " + a + '>');
        } else {
            // Replacing gives the name a new file; the other name keeps the old.
            erwartet.insert(QStringLiteral("echt/plan.ini"), "alt");
            erwartet.insert(QStringLiteral("verweis.ini"), "neu");
        }
    } else if (fall == "insLeere") {
        QVERIFY(::symlink(a.constData(), b.constData()) == 0);
        erwartet.insert(QStringLiteral("echt/plan.ini"), "neu");
        erwartet.insert(QStringLiteral("verweis.ini"), "<link to " + a + '>');
    } else if (fall == "kette") {
        // verweis.ini -> echt/mitte.ini -> plan.ini, relative to echt/.
        QVERIFY(::symlink("plan.ini", QFile::encodeName(pfad(QStringLiteral("echt/mitte.ini"))).constData()) == 0);
        // A relative target counts from the folder of the link that holds it. Resolving "plan.ini"
        // from verweis.ini's folder would create a file beside verweis.ini instead of
        // echt/plan.ini, and the listing would differ.
        QVERIFY(::symlink("echt/mitte.ini", b.constData()) == 0);
        // The link was made with a relative text, but bestand() reports its target as an absolute
        // path.
        erwartet.insert(QStringLiteral("echt/mitte.ini"), "<link to " + a + '>');
        erwartet.insert(QStringLiteral("echt/plan.ini"), "neu");
        erwartet.insert(QStringLiteral("verweis.ini"), "<link to " + QFile::encodeName(pfad(QStringLiteral("echt/mitte.ini"))) + '>');
    } else {
        QVERIFY(::symlink("fehlt/plan.ini", b.constData()) == 0);
        // Taken after the link exists and before the write, this replaces the map begun above: a
        // refused write must leave the folder as it is.
        erwartet = bestand(tmp->path());
        ok = false;
    }

    QCOMPARE(sicher_schreiben(zweiter, "neu"), ok);
    QCOMPARE(bestand(tmp->path()), erwartet);
}

void TestDateien::schreibschutz_data()
{
    QTest::addColumn<bool>("verweis");
    QTest::newRow("a write-protected file") << false;
    QTest::newRow("a link to a write-protected file") << true;
}

// A file the user may not write is not replaced, though the folder would
// let the rename through.
void TestDateien::schreibschutz()
{
    QFETCH(bool, verweis);

    const QString datei = pfad(QStringLiteral("plan.ini"));
    QVERIFY(schreiben(datei, "alt"));
    // 0444 takes the write permission from the owner as well, while the text stays readable for
    // the listings below.
    QVERIFY(::chmod(QFile::encodeName(datei).constData(), 0444) == 0);
    const QString ziel = verweis ? pfad(QStringLiteral("verweis.ini")) : datei;
    if (verweis)
        QVERIFY(::symlink("plan.ini", QFile::encodeName(ziel).constData()) == 0);
    // The state after chmod and symlink. Comparing with it later proves that neither the text nor
    // the link was touched and nothing was added.
    const QMap<QString, QByteArray> vorher = bestand(tmp->path());
    bool ok = true;
    {
        // Root is not held back by permission bits, so the write runs under this guard. The block
        // ends it before the folder is listed again.
        const fenstertest::AlsNiemand niemand(tmp->path());
        ok = sicher_schreiben(ziel, "neu");
    }
    QVERIFY(!ok);
    QCOMPARE(bestand(tmp->path()), vorher);
}

// The replacing file keeps the old one's extended attributes.
void TestDateien::erweiterteAttribute()
{
    const QString datei = pfad(QStringLiteral("plan.ini"));
    QVERIFY(schreiben(datei, "alt"));
    const QByteArray name = QFile::encodeName(datei);
    // 10 is the length of "Semester 3" without its terminating NUL; the value is stored as plain
    // bytes.
    if (::setxattr(name.constData(), "user.horalo.herkunft", "Semester 3", 10, 0) != 0)
        QSKIP(qPrintable(QStringLiteral("no user attributes on the file system of %1: %2")
                             .arg(tmp->path(), QString::fromLocal8Bit(std::strerror(errno)))));
    // An attribute that exists with an empty value. Copying that takes length 0 for "not there"
    // would lose it.
    QVERIFY(::setxattr(name.constData(), "user.horalo.leer", "", 0, 0) == 0);
    struct stat alt {};
    QVERIFY(::stat(name.constData(), &alt) == 0);

    QVERIFY(sicher_schreiben(datei, "neu"));

    struct stat neu {};
    QVERIFY(::stat(name.constData(), &neu) == 0);
    // Old and new file exist side by side until the rename, so their inode numbers cannot be the
    // same by chance.
    QVERIFY(neu.st_ino != alt.st_ino);  // a new file, not the old one written again
    QCOMPARE(lesen(datei), QByteArray("neu"));
    char wert[64] = {};
    // getxattr returns the value's length, or -1 when the attribute is missing. That is how the 0
    // expected for the empty attribute below differs from a lost one.
    QCOMPARE(::getxattr(name.constData(), "user.horalo.herkunft", wert, sizeof wert), ssize_t(10));
    QCOMPARE(QByteArray(wert, 10), QByteArray("Semester 3"));
    QCOMPARE(::getxattr(name.constData(), "user.horalo.leer", wert, sizeof wert), ssize_t(0));
}

// The extension is added unless the last path component ends in exactly it:
// compared with case, from its last "." on.
void TestDateien::endungErgaenzen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("no extension") << "/d/plan" << ".ini" << "/d/plan.ini";
    QTest::newRow("its own extension") << "/d/plan.ini" << ".ini" << "/d/plan.ini";
    QTest::newRow("its own in capitals is another") << "/d/plan.INI" << ".ini" << "/d/plan.INI.ini";
    QTest::newRow("its own, mixed case") << "/d/plan.Ini" << ".ini" << "/d/plan.Ini.ini";
    QTest::newRow("another extension") << "/d/plan.txt" << ".ini" << "/d/plan.txt.ini";
    QTest::newRow("its own inside the name") << "/d/plan.ini.alt" << ".ini" << "/d/plan.ini.alt.ini";
    QTest::newRow("its own in the folder only") << "/d/ordner.ini/plan" << ".ini" << "/d/ordner.ini/plan.ini";
    QTest::newRow("ends in a dot") << "/d/plan." << ".ps" << "/d/plan..ps";
    QTest::newRow("PostScript in capitals") << "/d/plan.PS" << ".ps" << "/d/plan.PS.ps";
    QTest::newRow("PDF kept") << "/d/plan.pdf" << ".pdf" << "/d/plan.pdf";
    QTest::newRow("a PDF's name for PostScript") << "/d/plan.pdf" << ".ps" << "/d/plan.pdf.ps";
    QTest::newRow("calendar in capitals") << "/d/plan.ICS" << ".ics" << "/d/plan.ICS.ics";
    QTest::newRow("a name that is the extension alone") << "/d/.ics" << ".ics" << "/d/.ics";
}

void TestDateien::endungErgaenzen()
{
    QFETCH(QString, name);
    QFETCH(QString, endung);
    QTEST(endung_ergaenzen(name, endung), "ergebnis");
}

// The Q_OBJECT class is defined in this source file, so the output of moc has to be included here,
// behind the class.
QTEST_MAIN(TestDateien)
#include "test_dateien.moc"
