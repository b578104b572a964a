#pragma once
// The harness of the tests that drive the real window: the window fixture
// (its questions answered by a script, or by the real dialogs where they are
// the point), the command driver, the disk-full helper, what the window
// shows, and file helpers.

#include "fenster/farbfeld.h"
#include "fenster/hauptfenster.h"
#include "fragenskript.h"
#include "model/plan.h"
#include "storage/plandatei.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMessageBox>
#include <QMimeData>
#include <QObject>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fenstertest {

// How long a test waits for what is sure to come (a window shown or made
// active, a resize delivered, a folder read in the background): only a hang
// ends such a wait, never a slow machine. CTest stops a test program after
// 300 s; child processes are waited for without any limit of their own.
inline constexpr int ohneFrist = 240 * 1000;

// The object names of the window's questions: unsaved changes, a file about
// to be replaced, and the current file changed on disk by someone else.
inline const QString aenderungenFrage = QStringLiteral("aenderungenFrage");
inline const QString ersetzenFrage = QStringLiteral("ersetzenFrage");
inline const QString veraendertFrage = QStringLiteral("veraendertFrage");

inline bool istFrage(const QObject* dialog)
{
    return dialog->objectName() == aenderungenFrage || dialog->objectName() == ersetzenFrage
           || dialog->objectName() == veraendertFrage;
}

// For the tests whose point is a real dialog (its file type shown, its
// default button, Escape, its folder): runs `tun` on the next visible modal
// dialog of type T as soon as it is shown, so a command that blocks in
// exec() can be driven from inside. With `name` only the dialog of that
// object name; without it any dialog but the window's questions, which a
// test answers on purpose, by name. No two drivers alive at once may take
// the same dialog. Every other test answers through the script
// (fragenskript.h) and waits for nothing.
template <class T>
class Dialogfahrer {
public:
    explicit Dialogfahrer(std::function<void(T*)> tun, QString name = QString())
        : tun_(std::move(tun)), name_(std::move(name))
    {
        QObject::connect(&takt_, &QTimer::timeout, [this] {
            T* dialog = nimmt(QApplication::activeModalWidget());
            if (!dialog)
                return;
            takt_.stop();
            gesehen_ = true;
            tun_(dialog);
        });
        takt_.start(5);
    }
    Dialogfahrer(const Dialogfahrer&) = delete;
    Dialogfahrer& operator=(const Dialogfahrer&) = delete;

    bool gesehen() const { return gesehen_; }

private:
    T* nimmt(QWidget* w) const
    {
        auto* dialog = qobject_cast<T*>(w);
        if (!dialog || !dialog->isVisible())
            return nullptr;
        if (name_.isEmpty() ? istFrage(dialog) : dialog->objectName() != name_)
            return nullptr;
        return dialog;
    }

    std::function<void(T*)> tun_;
    QString name_;
    QTimer takt_;
    bool gesehen_ = false;
};

inline horalo::plantype eintrag(const char* tag, int beginn, const char* vorlesung,
                                std::int32_t farbe = 0, int dauer = 90, const char* saal = "HS 1")
{
    horalo::plantype e;
    e.Tag = tag;
    e.Beginn = beginn;
    e.Dauer = dauer;
    e.Vorlesung = vorlesung;
    e.Typ = "V";
    e.Trennzeichen = "/";
    e.Hoersaal = saal;
    e.Farbe = farbe;
    return e;
}

// A dark colour scheme as desktops ship it (Breeze Dark's colours of lists
// and dialogs).
inline QPalette dunklePalette()
{
    QPalette p;
    p.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Text, QColor(0xFC, 0xFC, 0xFC));
    p.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    p.setColor(QPalette::HighlightedText, QColor(0xFC, 0xFC, 0xFC));
    p.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3B));
    p.setColor(QPalette::WindowText, QColor(0xFC, 0xFC, 0xFC));
    p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3B));
    p.setColor(QPalette::ButtonText, QColor(0xFC, 0xFC, 0xFC));
    return p;
}

inline horalo::plantabelle tabelleAus(std::initializer_list<horalo::plantype> eintraege)
{
    horalo::plantabelle t;
    for (const horalo::plantype& e : eintraege)
        if (!horalo::einfuegen(t, e))
            qFatal("table full");
    return t;
}

inline QByteArray lesen(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline bool schreiben(const QString& name, const QByteArray& inhalt)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// What a path is that is neither a file, a folder nor a link; never opened,
// so a pipe cannot block the test.
inline QByteArray art(const QString& pfad)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(pfad).constData(), &st) == 0) {
        if (S_ISFIFO(st.st_mode))
            return "<pipe>";
        if (S_ISSOCK(st.st_mode))
            return "<socket>";
        if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            return "<device>";
    }
#endif
    return "<other>";
}

// Everything below `wurzel`, relative, with file contents: a failed command
// must leave all of it as it was, with no temporary file beside it. Links
// are listed as links (with their target), never followed.
inline QMap<QString, QByteArray> bestand(const QString& wurzel)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(wurzel, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QFileInfo info(pfad);
        QByteArray was;
        if (info.isSymLink())
            was = "<link to " + QFile::encodeName(info.symLinkTarget()) + '>';
        else if (info.isDir())
            was = "<dir>";
        else if (info.isFile())
            was = lesen(pfad);
        else
            was = art(pfad);
        out.insert(QDir(wurzel).relativeFilePath(pfad), was);
    }
    return out;
}

// What the window shows: list lines, selection, fields, colour, title, and
// the whole table as Save would write it.
struct Anblick {
    QStringList zeilen;
    int auswahl = -1;
    QStringList felder;  // day, then beginnFeld, dauerFeld, vorlesungFeld, typFeld, trennzeichenFeld, hoersaalFeld
    std::int32_t farbe = 0;
    QString woche;  // the week choice
    QString titel;
    QByteArray tabelle;

    bool operator==(const Anblick& o) const
    {
        return zeilen == o.zeilen && auswahl == o.auswahl && felder == o.felder
               && farbe == o.farbe && woche == o.woche && titel == o.titel && tabelle == o.tabelle;
    }
};

inline Anblick anblick(const horalo::Hauptfenster& fenster)
{
    Anblick a;
    const auto* liste = fenster.findChild<QListView*>(QStringLiteral("eintragListe"));
    for (int i = 0; i < liste->model()->rowCount(); ++i)
        a.zeilen << liste->model()->index(i, 0).data().toString();
    const QModelIndexList gewaehlt = liste->selectionModel()->selectedIndexes();
    a.auswahl = gewaehlt.isEmpty() ? -1 : gewaehlt.first().row();
    a.felder << fenster.findChild<QComboBox*>(QStringLiteral("tagFeld"))->currentText();
    for (const char* name : {"beginnFeld", "dauerFeld", "vorlesungFeld", "typFeld", "trennzeichenFeld", "hoersaalFeld"})
        a.felder << fenster.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    a.farbe = fenster.findChild<horalo::Farbfeld*>(QStringLiteral("farbfeld"))->farbe();
    a.woche = fenster.findChild<QComboBox*>(QStringLiteral("wocheFeld"))->currentText();
    a.titel = fenster.titelText();
    a.tabelle = QByteArray::fromStdString(horalo::plan_schreiben("", fenster.tabelle()));
    return a;
}

// The file type the dialog's type box shows the user.
inline QString filteranzeige(QFileDialog* d)
{
    auto* typen = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    return typen ? typen->currentText() : QStringLiteral("(no type box)");
}

// What one command showed: its file dialog as the command set it up, whether
// the dialog took the name, and the message box, if one came. Through the
// script only what the command asked for is known (dialog, genommen,
// dialogname, titel, filter, the message and the questions); the rest is the
// real dialog's.
struct Ausgang {
    bool dialog = false;
    bool genommen = false;
    QString dialogname;
    QString titel;
    QString vorgewaehlt;
    QStringList filter;
    QString filteranzeige;  // the file type as the dialog shows it
    QString endung = QStringLiteral("?");
    int modus = -1;
    int art = -1;
    bool ohneRueckfrage = false;
    bool eigenerDialog = false;

    bool gezeigt = false;
    int symbol = -1;
    QString text;

    // The window's questions, by object name, in the order they came, and
    // their texts.
    QStringList fragen;
    QStringList fragetexte;
};

// How the command driver answers the window's questions. A question is
// recorded either way; unless told otherwise the driver answers it the way
// that changes nothing.
struct Antworten {
    QMessageBox::StandardButton aenderungen = QMessageBox::Cancel;
    QMessageBox::StandardButton ersetzen = QMessageBox::No;
    QMessageBox::StandardButton veraendert = QMessageBox::No;
};

// Clicks `knopf` of a question, as the user does.
inline void antworten(QMessageBox* frage, QMessageBox::StandardButton knopf)
{
    if (QAbstractButton* b = frage->button(knopf)) {
        b->click();
        return;
    }
    qWarning("question %s has no such button", qPrintable(frage->objectName()));
    frage->reject();
}

// Triggers the menu item `befehl` of a window with real dialogs; its file
// dialog gets `datei` typed in as a whole path, as a user may, and accepted
// (an empty `datei` cancels). With `erzwingen` the dialog is closed as
// accepted even where it would refuse the name itself (a folder, which it
// would open instead). Any message box is read and closed; the questions get
// `antwort` (answering "Speichern" would show a second file dialog, which
// this driver does not take).
inline Ausgang ausfuehren(horalo::Hauptfenster& fenster, const char* befehl, const QString& datei,
                          bool erzwingen = false, const Antworten& antwort = {})
{
    Ausgang a;
    const auto frage = [&](QMessageBox::StandardButton knopf) {
        return [&a, knopf](QMessageBox* b) {
            a.fragen << b->objectName();
            a.fragetexte << b->text();
            antworten(b, knopf);
        };
    };
    Dialogfahrer<QMessageBox> aenderungen(frage(antwort.aenderungen), aenderungenFrage);
    Dialogfahrer<QMessageBox> ersetzen(frage(antwort.ersetzen), ersetzenFrage);
    Dialogfahrer<QMessageBox> veraendert(frage(antwort.veraendert), veraendertFrage);
    Dialogfahrer<QMessageBox> box([&](QMessageBox* b) {
        a.gezeigt = true;
        a.text = b->text();
        a.symbol = b->icon();
        b->accept();
    });
    Dialogfahrer<QFileDialog> dialog([&](QFileDialog* d) {
        a.dialog = true;
        a.dialogname = d->objectName();
        a.titel = d->windowTitle();
        a.vorgewaehlt = d->selectedFiles().value(0);
        a.filter = d->nameFilters();
        a.filteranzeige = filteranzeige(d);
        a.endung = d->defaultSuffix();
        a.modus = d->acceptMode();
        a.art = d->fileMode();
        a.ohneRueckfrage = d->testOption(QFileDialog::DontConfirmOverwrite);
        a.eigenerDialog = d->testOption(QFileDialog::DontUseNativeDialog);
        if (datei.isEmpty()) {
            d->reject();
            return;
        }
        // selectFile() leaves the name field alone while it has the focus.
        auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!feld) {
            qWarning("file dialog without a name field");
            d->reject();
            return;
        }
        // Typed into the focused field, as a user types: only then does the
        // dialog drop the list's selection of the name it offered before.
        QApplication::setActiveWindow(d);
        feld->setFocus(Qt::OtherFocusReason);
        if (!feld->hasFocus())
            qWarning("the file dialog's name field got no focus");
        feld->setText(datei);
        if (erzwingen)
            static_cast<QDialog*>(d)->done(QDialog::Accepted);
        else
            static_cast<QDialog*>(d)->accept();  // QFileDialog::accept(), as the OK button
        a.genommen = !d->isVisible();
        if (!a.genommen) {
            qWarning("file dialog did not take %s", qPrintable(datei));
            d->reject();
        }
    });
    auto* aktion = fenster.findChild<QAction*>(QString::fromLatin1(befehl));
    if (!aktion)
        qFatal("no menu item %s", befehl);
    aktion->trigger();
    if (!dialog.gesehen())
        qWarning("no file dialog for %s", befehl);
    return a;
}

// The same for a window that asks `fragen`: the file choice gets `datei` (an
// empty one cancels, a folder is taken as chosen), the questions `antwort`;
// what the command asked is read from the script. Only what the command
// asked for is known: the title and filter it gave, and the dialog named by
// the kind of choice (Open's or Save's); how a real dialog shows them is for
// the tests that drive one.
inline Ausgang ausfuehren(horalo::Hauptfenster& fenster, Skriptfragen& fragen, const char* befehl,
                          const QString& datei, const Antworten& antwort = {})
{
    fragen.vergessen();
    // No button stands for Escape: the question's escape button.
    const auto setzen = [&fragen](const QString& name, QMessageBox::StandardButton knopf) {
        if (knopf == QMessageBox::NoButton)
            fragen.antwort.remove(name);
        else
            fragen.antwort[name] = knopf;
    };
    setzen(aenderungenFrage, antwort.aenderungen);
    setzen(ersetzenFrage, antwort.ersetzen);
    setzen(veraendertFrage, antwort.veraendert);
    fragen.dateien = QStringList{datei};
    auto* aktion = fenster.findChild<QAction*>(QString::fromLatin1(befehl));
    if (!aktion)
        qFatal("no menu item %s", befehl);
    aktion->trigger();
    fragen.dateien.clear();

    Ausgang a;
    if (!fragen.wahlen.isEmpty()) {
        const horalo::dateiwahl& w = fragen.wahlen.first();
        a.dialog = true;
        a.genommen = !datei.isEmpty();
        a.dialogname = w.wozu == horalo::dateiwahl::speichern ? QStringLiteral("SaveDialog1")
                                                              : QStringLiteral("OpenDialog1");
        a.titel = w.titel;
        a.filter = QStringList{w.filter};
    } else {
        qWarning("no file dialog for %s", befehl);
    }
    if (!fragen.meldungen.isEmpty()) {
        a.gezeigt = true;
        a.text = fragen.meldungen.first().text;
        a.symbol = fragen.meldungen.first().symbol;
    }
    for (const horalo::frage& f : fragen.fragen_) {
        a.fragen << f.name;
        a.fragetexte << f.text;
    }
    return a;
}

#ifdef Q_OS_UNIX
// Files of this process may grow to `bytes` only while it lives: a write past
// that fails as on a full disk (SIGXFSZ ignored, so write() reports EFBIG
// instead of ending the process). Limit and signal disposition are restored.
class Plattenplatz {
public:
    explicit Plattenplatz(rlim_t bytes)
    {
        behandler_ = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &alt_) != 0)
            return;
        gemerkt_ = true;
        rlimit eng = alt_;
        eng.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &eng) == 0;
    }
    ~Plattenplatz()
    {
        if (gemerkt_)
            setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, behandler_);
    }
    Plattenplatz(const Plattenplatz&) = delete;
    Plattenplatz& operator=(const Plattenplatz&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit alt_{};
    void (*behandler_)(int) = SIG_DFL;
    bool gemerkt_ = false;
    bool ok_ = false;
};
#endif

#ifdef Q_OS_UNIX
struct niemand {
    uid_t uid;
    gid_t gid;
};
inline niemand niemand_von()
{
    const passwd* p = ::getpwnam("nobody");
    return p ? niemand{p->pw_uid, p->pw_gid} : niemand{65534, 65534};
}

// Root may read and write any file whatever its mode: while this lives, a
// test run as root acts as the user "nobody" (real and effective ids, so
// access() asks as nobody too, without root's groups), and `ordner` is open
// to everyone so nobody can work in it. The saved id stays root's, so the
// destructor goes back. Run as another user, nothing changes: the modes
// already bind that user.
class AlsNiemand {
public:
    explicit AlsNiemand(const QString& ordner)
    {
        ::chmod(QFile::encodeName(ordner).constData(), 0777);
        if (::geteuid() != 0)
            return;
        const niemand n = niemand_von();
        gruppen_.resize(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
        gruppen_.resize(static_cast<std::size_t>(
            std::max(0, ::getgroups(static_cast<int>(gruppen_.size()), gruppen_.data()))));
        gewechselt_ = ::setgroups(0, nullptr) == 0 && ::setresgid(n.gid, n.gid, 0) == 0
                      && ::setresuid(n.uid, n.uid, 0) == 0;
        if (!gewechselt_)
            qFatal("cannot act as nobody");
    }
    ~AlsNiemand()
    {
        if (gewechselt_ && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0
                            || ::setgroups(gruppen_.size(), gruppen_.data()) != 0))
            qFatal("cannot be root again");
    }
    AlsNiemand(const AlsNiemand&) = delete;
    AlsNiemand& operator=(const AlsNiemand&) = delete;

private:
    std::vector<gid_t> gruppen_;
    bool gewechselt_ = false;
};

// The same for a child process, for good, before it runs a program: for
// QProcess::setChildProcessModifier.
inline std::function<void()> kindAlsNiemand()
{
    if (::geteuid() != 0)
        return [] {};
    const niemand n = niemand_von();
    return [n] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(n.gid) != 0 || ::setuid(n.uid) != 0)
            ::_exit(127);
    };
}
#endif

// The fixture: a fresh window, shown, and an empty temporary folder for each
// test function. A test class derives from it and calls `fensterAuf()` in
// init() and `fensterZu()` in cleanup().
class Fenstertest : public QObject {
protected:
    // The window asks `fragen` instead of showing dialogs; a test whose
    // point is a real dialog starts with echteDialoge().
    void fensterAuf()
    {
        verzeichnis = std::make_unique<QTemporaryDir>();
        QVERIFY(verzeichnis->isValid());
        skript_ = true;
        neuesFenster();
    }
    void fensterZu()
    {
        fragen = nullptr;
        fenster.reset();
        verzeichnis.reset();
    }
    // Another window in place of the first, as after a restart; the folder stays.
    void neuesFenster()
    {
        fragen = nullptr;
        fenster.reset();
        auto eigene = std::make_unique<Skriptfragen>();
        fragen = eigene.get();
        fenster = std::make_unique<horalo::Hauptfenster>(std::move(eigene));
        if (!skript_)
            fragen->echt = std::make_unique<horalo::Qtfragen>(fenster.get());
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get(), ohneFrist));
    }
    QString pfad(const QString& name) const { return verzeichnis->filePath(name); }
    QAction* aktion(const char* name) const
    {
        auto* a = fenster->findChild<QAction*>(QString::fromLatin1(name));
        if (!a)
            qFatal("no menu item %s", name);
        return a;
    }
    // A control of the window by its object name.
    template <class T = QWidget>
    T* kind(const char* name) const
    {
        T* w = fenster->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // Through the script when the window has one, else through its real
    // dialogs.
    Ausgang ausfuehren(const char* befehl, const QString& datei, bool erzwingen = false,
                       const Antworten& antwort = {})
    {
        if (!fragen->echt)
            return fenstertest::ausfuehren(*fenster, *fragen, befehl, datei, antwort);
        return fenstertest::ausfuehren(*fenster, befehl, datei, erzwingen, antwort);
    }
    // For a test whose point is a real dialog: a fresh window that shows
    // them; the commands' own dialogs may still be scripted (`fragen->dialog`).
    void echteDialoge()
    {
        skript_ = false;
        neuesFenster();
    }
    Anblick anblick() const { return fenstertest::anblick(*fenster); }

    std::unique_ptr<horalo::Hauptfenster> fenster;
    std::unique_ptr<QTemporaryDir> verzeichnis;
    // The window's script; it lives as long as the window.
    Skriptfragen* fragen = nullptr;

private:
    bool skript_ = true;
};

// Drops `adressen` onto `ziel` as a file manager does, offering `aktionen`
// (Shift asks for a move); how it was taken, nothing if not.
inline std::optional<Qt::DropAction> ablegen(QWidget* ziel, const QList<QUrl>& adressen,
                                             Qt::DropActions aktionen = Qt::CopyAction,
                                             Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    QMimeData mime;
    mime.setUrls(adressen);
    // File managers offer the names as text too, which a field would take.
    QStringList namen;
    for (const QUrl& u : adressen)
        namen << u.toString();
    mime.setText(namen.join('\n'));
    const QPoint mitte = ziel->rect().center();
    QDragEnterEvent hinein(mitte, aktionen, &mime, Qt::LeftButton, tasten);
    QCoreApplication::sendEvent(ziel, &hinein);
    if (!hinein.isAccepted())
        return std::nullopt;
    if (hinein.dropAction() != Qt::CopyAction)
        qWarning("drag taken as action %d", int(hinein.dropAction()));
    QDropEvent ab(QPointF(mitte), aktionen, &mime, Qt::LeftButton, tasten);
    QCoreApplication::sendEvent(ziel, &ab);
    // The window opens a dropped file once the drop has ended, in the next
    // round of events; that round runs here, the question and Open included.
    QCoreApplication::processEvents();
    if (!ab.isAccepted())
        return std::nullopt;
    return ab.dropAction();
}

}  // namespace fenstertest

namespace QTest {
template <>
inline char* toString(const fenstertest::Anblick& a)
{
    return qstrdup(QStringLiteral("lines [%1] selected %2 fields [%3] colour %4 week %5 title %6\ntable %7")
                       .arg(a.zeilen.join(" ; "))
                       .arg(a.auswahl)
                       .arg(a.felder.join(" | "))
                       .arg(a.farbe)
                       .arg(a.woche, a.titel, QString::fromLatin1(a.tabelle))
                       .toUtf8()
                       .constData());
}
}  // namespace QTest
