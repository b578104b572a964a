#pragma once
// Every calendar from outside is read by a process of its own,
// horalo-kalenderleser: libical is a C library that recurses and expands,
// and no one can prove it safe on every file. The reader runs with limits on
// its address space and CPU time, against a deadline on the clock, and
// hands back a small plain answer (leserantwort.h). Whatever becomes of it,
// the program that started it goes on as it was.

#include "dokument/kalenderlesen.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

namespace horalo {

struct leserschranken {
    qint64 speicher = qint64{2} * 1024 * 1024 * 1024;  // bytes of address space
    int rechenzeit = 10;                                // seconds of CPU time
    int frist = 20000;                                  // milliseconds on the clock
};

// The reader beside the program (so in the build tree), else where the
// installation puts it, relative to the program.
QString leserprogramm();

// "Der Kalender konnte nicht gelesen werden: …" with what became of the reader.
QString leserfehler_meldung(const QString& warum);

class Kalenderleser : public QObject {
    Q_OBJECT

public:
    explicit Kalenderleser(QObject* eltern = nullptr);
    ~Kalenderleser() override;

    // Another reader program, for a test's reader that misbehaves.
    void setProgramm(const QString& programm) { programm_ = programm; }
    void setSchranken(const leserschranken& schranken) { schranken_ = schranken; }

    // Starts the reader on `name`; fertig follows once, unless abbrechen
    // comes first.
    void lesen(const QString& name);
    // Waits up to `ms` milliseconds without the event loop, as a short read
    // is over before a progress dialog would be worth showing; true when
    // fertig came.
    bool warten(int ms);
    // Ends the reader; fertig does not follow.
    void abbrechen();
    bool liest() const { return prozess_ != nullptr; }
    // The reader's process id while it reads, else 0.
    qint64 prozessnummer() const { return prozess_ ? prozess_->processId() : 0; }

signals:
    void fertig(const horalo::kalendereinlesung& gelesen);

private:
    void beendet(int code, QProcess::ExitStatus art);
    void melden(kalendereinlesung gelesen);
    void fehler(const QString& warum);

    QString programm_;
    leserschranken schranken_;
    QProcess* prozess_ = nullptr;
    QTimer frist_;
    QByteArray antwort_;
};

// Reads `name` through the reader and waits for it, the event loop running:
// the command line, and the window where it need not show progress.
kalendereinlesung kalender_einlesen(const QString& name, const leserschranken& schranken);

}  // namespace horalo
