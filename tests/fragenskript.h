#pragma once
// The window's questions answered from a script: a Hauptfenster made with a
// Skriptfragen asks it instead of showing a dialog, so a test says the
// answers before the command runs and reads afterwards what was asked, in
// order, without waiting for any dialog.

#include "fenster/fragen.h"
#include "fenster/qtfragen.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace fenstertest {

class Skriptfragen : public horalo::Fragen {
public:
    // When set, the real dialogs answer instead (a test whose point is a
    // real dialog), but for the commands' own dialogs while `dialog` is set.
    std::unique_ptr<horalo::Qtfragen> echt;

    // The answer to each question, by its name ("aenderungenFrage"); a
    // question without one gets its escape button, the answer that changes
    // nothing, as Escape would give.
    QMap<QString, QMessageBox::StandardButton> antwort;
    // The names the file choices take, in order; once they are used up, a
    // choice is cancelled. An empty name cancels that one. A choice of a
    // file to save (to open) takes from `speichernAls` (`oeffnenAls`) first.
    QStringList dateien;
    QStringList speichernAls;
    QStringList oeffnenAls;
    // The same for the colour dialog; an invalid colour cancels.
    QList<QColor> farben;
    // Plays the user in a command's own dialog (the calendar period, the
    // import preview, print): sets it up and returns its result. Without it
    // the dialog is rejected.
    std::function<int(QDialog&)> dialog;
    // Runs as each message comes, for what the window shows at that moment.
    std::function<void(const horalo::meldung&)> beiMeldung;

    // What was asked, in order.
    QList<horalo::frage> fragen_;
    QList<horalo::meldung> meldungen;
    QList<horalo::dateiwahl> wahlen;
    QList<QColor> farbwahlen;
    QStringList dialoge;  // the dialogs' object names

    // The questions' names, and the messages' texts, in order.
    QStringList fragenamen() const
    {
        QStringList out;
        for (const horalo::frage& f : fragen_)
            out << f.name;
        return out;
    }
    QStringList meldetexte() const
    {
        QStringList out;
        for (const horalo::meldung& m : meldungen)
            out << m.text;
        return out;
    }
    bool gefragt(const QString& name) const { return fragenamen().contains(name); }
    // How many choices of a file to open or to save came.
    int gewaehlt(horalo::dateiwahl::art wozu) const
    {
        int n = 0;
        for (const horalo::dateiwahl& w : wahlen)
            n += w.wozu == wozu;
        return n;
    }
    // Forgets what was asked, for the next command.
    void vergessen()
    {
        fragen_.clear();
        meldungen.clear();
        wahlen.clear();
        farbwahlen.clear();
        dialoge.clear();
    }

    QMessageBox::StandardButton fragen(const horalo::frage& f) override
    {
        if (echt)
            return echt->fragen(f);
        fragen_ << f;
        return antwort.value(f.name, f.flucht);
    }
    void melden(const horalo::meldung& m) override
    {
        if (echt)
            return echt->melden(m);
        meldungen << m;
        if (beiMeldung)
            beiMeldung(m);
    }
    std::optional<QString> dateiWaehlen(const horalo::dateiwahl& w) override
    {
        if (echt)
            return echt->dateiWaehlen(w);
        wahlen << w;
        QStringList& eigene = w.wozu == horalo::dateiwahl::speichern ? speichernAls : oeffnenAls;
        QStringList& liste = eigene.isEmpty() ? dateien : eigene;
        const QString name = liste.isEmpty() ? QString() : liste.takeFirst();
        if (name.isEmpty())
            return std::nullopt;
        return name;
    }
    std::optional<QColor> farbeWaehlen(const QColor& jetzt) override
    {
        if (echt)
            return echt->farbeWaehlen(jetzt);
        farbwahlen << jetzt;
        const QColor farbe = farben.isEmpty() ? QColor() : farben.takeFirst();
        if (!farbe.isValid())
            return std::nullopt;
        return farbe;
    }
    int dialogZeigen(QDialog& d) override
    {
        if (echt && !dialog)
            return echt->dialogZeigen(d);
        dialoge << d.objectName();
        return dialog ? dialog(d) : int(QDialog::Rejected);
    }
};

// Plays the user in the command's own dialog of type T while it lives: `tun`
// gets the dialog, set up by the command but not shown, and decides with
// accept() or reject() (or a button's click), as the user would.
template <class T>
class Dialogskript {
public:
    Dialogskript(Skriptfragen* fragen, std::function<void(T*)> tun) : fragen_(fragen)
    {
        fragen_->dialog = [this, tun](QDialog& d) {
            auto* dialog = qobject_cast<T*>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            gesehen_ = true;
            d.setResult(QDialog::Rejected);
            tun(dialog);
            return d.result();
        };
    }
    ~Dialogskript() { fragen_->dialog = nullptr; }
    Dialogskript(const Dialogskript&) = delete;
    Dialogskript& operator=(const Dialogskript&) = delete;
    bool gesehen() const { return gesehen_; }

private:
    Skriptfragen* fragen_;
    bool gesehen_ = false;
};

}  // namespace fenstertest
