#include "fenster/ladedialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

#include <memory>
#include <utility>

namespace horalo {

namespace {

// How often the dialog gets the events of the program, in milliseconds.
constexpr qint64 ereignisse_alle = 20;

}  // namespace

Ladeuhr* Ladeuhr::aktiv_ = nullptr;

Ladeuhr::Ladeuhr(std::function<qint64()> uhr) : uhr_(std::move(uhr)), vorige_(aktiv_)
{
    aktiv_ = this;
}

Ladeuhr::~Ladeuhr()
{
    aktiv_ = vorige_;
}

qint64 Ladeuhr::jetzt(const QElapsedTimer& echt)
{
    return aktiv_ ? aktiv_->uhr_() : echt.elapsed();
}

ladeergebnis plan_laden_mit_fortschritt(const QString& name, QWidget* fenster, qint64 nach)
{
    QElapsedTimer uhr;
    uhr.start();
    qint64 zuletzt = 0;
    std::unique_ptr<QProgressDialog> dialog;
    return plan_laden(name, [&](qint64 gelesen, qint64 groesse) {
        const qint64 jetzt = Ladeuhr::jetzt(uhr);
        if (!dialog) {
            if (jetzt < nach)
                return true;
            // Modal to the whole program: while it reads, nothing may change
            // the window that the result is to replace.
            dialog = std::make_unique<QProgressDialog>(
                QStringLiteral("Stundenplan wird ge\u00f6ffnet \u2026"), QStringLiteral("Abbrechen"), 0,
                1000, fenster);
            dialog->setWindowTitle(QStringLiteral("Horalo"));
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setAutoReset(false);
            dialog->setAutoClose(false);
            dialog->setMinimumDuration(0);
            dialog->show();
        } else if (jetzt - zuletzt < ereignisse_alle) {
            return !dialog->wasCanceled();
        }
        zuletzt = jetzt;
        if (groesse > 0 && gelesen <= groesse) {
            dialog->setValue(static_cast<int>(gelesen * 1000 / groesse));
        } else if (dialog->maximum() != 0) {
            // Grown beyond its size at the start: no end in sight.
            dialog->setRange(0, 0);
        }
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    });
}

}  // namespace horalo
