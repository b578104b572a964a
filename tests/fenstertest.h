#pragma once
// Helpers shared by the tests that drive the real window and its dialogs.

#include "model/plan.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace fenstertest {

// Runs `tun` on the next visible modal dialog of type T as soon as it is
// shown, so a command that blocks in exec() can be driven from inside.
template <class T>
class Dialogfahrer {
public:
    explicit Dialogfahrer(std::function<void(T*)> tun) : tun_(std::move(tun))
    {
        QObject::connect(&takt_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            takt_.stop();
            gesehen_ = true;
            tun_(dialog);
        });
        takt_.start(5);
    }
    bool gesehen() const { return gesehen_; }

private:
    std::function<void(T*)> tun_;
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

inline horalo::plantabelle tabelleAus(std::initializer_list<horalo::plantype> eintraege)
{
    horalo::plantabelle t;
    for (const horalo::plantype& e : eintraege)
        if (!horalo::einsortieren(t, e))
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

// Everything below `wurzel`, relative, with file contents: a failed command
// must leave all of it as it was, with no temporary file beside it.
inline QMap<QString, QByteArray> bestand(const QString& wurzel)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(wurzel, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QFileInfo info(pfad);
        out.insert(QDir(wurzel).relativeFilePath(pfad),
                   info.isFile() ? lesen(pfad) : QByteArray(info.isDir() ? "<dir>" : "<other>"));
    }
    return out;
}

}  // namespace fenstertest
