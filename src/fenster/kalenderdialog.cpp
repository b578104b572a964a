#include "fenster/kalenderdialog.h"

#include "dokument/ausgaben.h"
#include "fenster/farbkontrast.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace horalo {

namespace {

QDateEdit* datumsfeld(QWidget* eltern, const QString& name, const QString& beschreibung)
{
    auto* feld = new QDateEdit(eltern);
    feld->setObjectName(name);
    feld->setAccessibleName(beschreibung);
    // The calendar's month and day names in German, weeks from Monday,
    // whatever the system's locale.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    feld->setLocale(deutsch);
    feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    feld->setCalendarPopup(true);
    feld->calendarWidget()->setLocale(deutsch);
    feld->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    const vorlesungstage grenzen = moegliche_tage();
    feld->setDateRange(grenzen.von, grenzen.bis);
    return feld;
}

}  // namespace

Kalenderdialog::Kalenderdialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KalenderDialog1"));
    setWindowTitle(QStringLiteral("Kalender exportieren"));

    von_ = datumsfeld(this, QStringLiteral("ersterVorlesungstag"),
                      QStringLiteral("Erster Vorlesungstag"));
    bis_ = datumsfeld(this, QStringLiteral("letzterVorlesungstag"),
                      QStringLiteral("Letzter Vorlesungstag"));
    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("&Erster Vorlesungstag:"), von_);
    felder->addRow(QStringLiteral("&Letzter Vorlesungstag:"), bis_);

    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("zeitraumHinweis"));
    QPalette rot = hinweis_->palette();
    rot.setColor(QPalette::WindowText,
                 lesbar(QColor(0xB0, 0x00, 0x00), rot.color(QPalette::Window), kontrast_hinweis));
    hinweis_->setPalette(rot);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = knoepfe->button(QDialogButtonBox::Ok);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addWidget(hinweis_);
    spalte->addWidget(knoepfe);

    connect(von_, &QDateEdit::dateChanged, this, &Kalenderdialog::pruefen);
    connect(bis_, &QDateEdit::dateChanged, this, &Kalenderdialog::pruefen);
    pruefen();
}

void Kalenderdialog::setzen(QDate von, QDate bis)
{
    von_->setDate(von);
    bis_->setDate(bis);
    pruefen();
}

QDate Kalenderdialog::von() const
{
    return von_->date();
}

QDate Kalenderdialog::bis() const
{
    return bis_->date();
}

void Kalenderdialog::pruefen()
{
    const bool gut = bis() >= von();
    ok_->setEnabled(gut);
    hinweis_->setText(gut ? QString()
                          : QStringLiteral("Der letzte Vorlesungstag liegt vor dem ersten."));
}

}  // namespace horalo
