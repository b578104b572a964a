#include "fenster/kalenderdialog.h"

#include "dokument/vorschlaege.h"
#include "dokument/kodierung.h"
#include "fenster/erinnerungsfeld.h"
#include "zeichnung/farbkontrast.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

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
    // calendarWidget() returns a widget only once the popup is switched on, so this has to come
    // before the two calls on it below.
    feld->setCalendarPopup(true);
    feld->calendarWidget()->setLocale(deutsch);
    feld->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    const vorlesungstage grenzen = moegliche_tage();
    feld->setDateRange(grenzen.von, grenzen.bis);
    return feld;
}

// A label for a warning, empty until a check fills it. The dark red is moved in lightness where it
// would not reach 4.5:1 against the window colour, as on a dark scheme.
QLabel* hinweiszeile(QWidget* eltern, const QString& name)
{
    auto* zeile = new QLabel(eltern);
    zeile->setObjectName(name);
    QPalette rot = zeile->palette();
    rot.setColor(QPalette::WindowText,
                 lesbar(QColor(0xB0, 0x00, 0x00), rot.color(QPalette::Window), kontrast_hinweis));
    zeile->setPalette(rot);
    return zeile;
}

// Each line of the list carries its two dates as data under these roles, so freie never has to
// parse the text shown.
constexpr int vonRolle = Qt::UserRole;
constexpr int bisRolle = Qt::UserRole + 1;

}  // namespace

Kalenderdialog::Kalenderdialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KalenderDialog1"));
    setWindowTitle(QStringLiteral("Kalender exportieren"));

    von_ = datumsfeld(this, QStringLiteral("ersterVorlesungstag"),
                      QStringLiteral("Erster Vorlesungstag"));
    bis_ = datumsfeld(this, QStringLiteral("letzterVorlesungstag"),
                      QStringLiteral("Letzter Vorlesungstag"));

    land_ = new QComboBox(this);
    land_->setObjectName(QStringLiteral("bundeslandFeld"));
    land_->setAccessibleName(QStringLiteral("Bundesland"));
    land_->setAccessibleDescription(QStringLiteral("Seine Feiertage fallen aus"));
    land_->addItem(QStringLiteral("kein Bundesland (nur bundesweite Feiertage)"));
    for (const landeseintrag& l : bundeslaender())
        land_->addItem(von1252(std::string(l.name)), static_cast<int>(l.land));

    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("&Erster Vorlesungstag:"), von_);
    felder->addRow(QStringLiteral("&Letzter Vorlesungstag:"), bis_);
    // Right under the period it speaks of.
    hinweis_ = hinweiszeile(this, QStringLiteral("zeitraumHinweis"));
    felder->addRow(hinweis_);
    felder->addRow(QStringLiteral("&Bundesland:"), land_);
    erinnerung_ = erinnerungsfeld(this);
    felder->addRow(QStringLiteral("E&rinnerung:"), erinnerung_);

    auto* frei = new QGroupBox(QStringLiteral("Vorlesungsfreie Zeiten"), this);
    frei->setObjectName(QStringLiteral("vorlesungsfrei"));
    freiVon_ = datumsfeld(frei, QStringLiteral("freiVon"), QStringLiteral("Vorlesungsfrei von"));
    freiBis_ = datumsfeld(frei, QStringLiteral("freiBis"), QStringLiteral("Vorlesungsfrei bis"));
    hinzufuegen_ = new QPushButton(QStringLiteral("&Hinzufügen"), frei);
    hinzufuegen_->setObjectName(QStringLiteral("freiHinzufuegen"));
    hinzufuegen_->setAccessibleName(QStringLiteral("Vorlesungsfreie Zeit hinzufügen"));
    hinzufuegen_->setAutoDefault(false);
    entfernen_ = new QPushButton(QStringLiteral("E&ntfernen"), frei);
    entfernen_->setObjectName(QStringLiteral("freiEntfernen"));
    entfernen_->setAccessibleName(QStringLiteral("Vorlesungsfreie Zeit entfernen"));
    entfernen_->setAutoDefault(false);
    freie_ = new QListWidget(frei);
    freie_->setObjectName(QStringLiteral("freieZeiten"));
    freie_->setAccessibleName(QStringLiteral("Vorlesungsfreie Zeiten"));
    freiHinweis_ = hinweiszeile(frei, QStringLiteral("freiHinweis"));

    auto* vonLabel = new QLabel(QStringLiteral("v&on"), frei);
    vonLabel->setBuddy(freiVon_);
    auto* bisLabel = new QLabel(QStringLiteral("b&is"), frei);
    bisLabel->setBuddy(freiBis_);
    auto* eingabe = new QHBoxLayout;
    eingabe->addWidget(vonLabel);
    eingabe->addWidget(freiVon_);
    eingabe->addWidget(bisLabel);
    eingabe->addWidget(freiBis_);
    eingabe->addWidget(hinzufuegen_);
    auto* unten = new QHBoxLayout;
    unten->addWidget(freiHinweis_, 1);
    unten->addWidget(entfernen_);
    auto* freiSpalte = new QVBoxLayout(frei);
    freiSpalte->addLayout(eingabe);
    freiSpalte->addWidget(freie_);
    freiSpalte->addLayout(unten);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = knoepfe->button(QDialogButtonBox::Ok);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addWidget(frei);
    spalte->addWidget(knoepfe);

    connect(von_, &QDateEdit::dateChanged, this, &Kalenderdialog::zeitraumGeaendert);
    connect(bis_, &QDateEdit::dateChanged, this, &Kalenderdialog::zeitraumGeaendert);
    connect(freiVon_, &QDateEdit::dateChanged, this, &Kalenderdialog::freiPruefen);
    connect(freiBis_, &QDateEdit::dateChanged, this, &Kalenderdialog::freiPruefen);
    connect(hinzufuegen_, &QPushButton::clicked, this, &Kalenderdialog::freiHinzufuegen);
    connect(entfernen_, &QPushButton::clicked, this, &Kalenderdialog::freiEntfernen);
    connect(freie_, &QListWidget::itemSelectionChanged, this, &Kalenderdialog::freiPruefen);
    pruefen();
    freiPruefen();
}

void Kalenderdialog::setzen(QDate von, QDate bis)
{
    // A new question: the free periods follow its period again.
    freieBearbeitet_ = false;
    // Each setDate that changes a date runs zeitraumGeaendert at once, with the other date still
    // old. If the new first day lies after the old last day, that step leaves the list alone and
    // the next one fills it.
    von_->setDate(von);
    bis_->setDate(bis);
    freiVon_->setDate(von);
    freiBis_->setDate(von);
    // dateChanged stays silent when a date is already the one set. Reopened with the same period
    // after the user edited the list, the dialog would otherwise keep the edited list.
    zeitraumGeaendert();
}

QDate Kalenderdialog::von() const
{
    return von_->date();
}

QDate Kalenderdialog::bis() const
{
    return bis_->date();
}

void Kalenderdialog::landSetzen(std::optional<bundesland> land)
{
    // A state the box does not hold gives index -1, which selects nothing, and land then reports
    // no state.
    land_->setCurrentIndex(land ? land_->findData(static_cast<int>(*land)) : 0);
}

void Kalenderdialog::erinnerungSetzen(int minuten)
{
    erinnerungWaehlen(erinnerung_, minuten);
}

int Kalenderdialog::erinnerung() const
{
    return erinnerungVon(erinnerung_);
}

std::optional<bundesland> Kalenderdialog::land() const
{
    const QVariant wert = land_->currentData();
    if (!wert.isValid())
        return std::nullopt;
    return static_cast<bundesland>(wert.toInt());
}

void Kalenderdialog::freieSetzen(const std::vector<freie_zeit>& frei)
{
    std::vector<freie_zeit> sortiert = frei;
    // std::unique drops equal neighbours only, so the order has to go by both days to bring equal
    // periods together. Of 24.12.–6.1., 1.11.–1.11. and 24.12.–6.1. two lines remain, 1.11. first.
    // Periods that merely overlap stay separate.
    std::sort(sortiert.begin(), sortiert.end(), [](const freie_zeit& a, const freie_zeit& b) {
        return a.von != b.von ? a.von < b.von : a.bis < b.bis;
    });
    sortiert.erase(std::unique(sortiert.begin(), sortiert.end()), sortiert.end());
    freie_->clear();
    for (const freie_zeit& f : sortiert) {
        auto* zeile = new QListWidgetItem(freie_zeit_text(f), freie_);
        zeile->setData(vonRolle, f.von);
        zeile->setData(bisRolle, f.bis);
    }
    // The lines are new and none is selected, so "Entfernen" has to be set again.
    freiPruefen();
}

std::vector<freie_zeit> Kalenderdialog::freie() const
{
    std::vector<freie_zeit> out;
    for (int i = 0; i < freie_->count(); ++i) {
        const QListWidgetItem* zeile = freie_->item(i);
        out.push_back({zeile->data(vonRolle).toDate(), zeile->data(bisRolle).toDate()});
    }
    return out;
}

void Kalenderdialog::pruefen()
{
    // Equal dates are fine and mean a period of one day.
    const bool gut = bis() >= von();
    ok_->setEnabled(gut);
    hinweis_->setText(gut ? QString()
                          : QStringLiteral("Der letzte Vorlesungstag liegt vor dem ersten."));
}

void Kalenderdialog::freiPruefen()
{
    const bool gut = freiBis_->date() >= freiVon_->date();
    hinzufuegen_->setEnabled(gut);
    freiHinweis_->setText(gut ? QString()
                              : QStringLiteral("Der letzte freie Tag liegt vor dem ersten."));
    entfernen_->setEnabled(!freie_->selectedItems().isEmpty());
}

void Kalenderdialog::zeitraumGeaendert()
{
    pruefen();
    // While the dates are the wrong way round the list keeps its lines; the next valid pair
    // replaces them, unless the user has edited the list.
    if (!freieBearbeitet_ && bis() >= von())
        freieSetzen(vorgeschlagene_freie_zeiten(von(), bis()));
}

void Kalenderdialog::freiHinzufuegen()
{
    const freie_zeit neu{freiVon_->date(), freiBis_->date()};
    if (neu.bis < neu.von)
        return;
    // Set even if the period turns out to be listed already: from here on a change of the dates no
    // longer replaces the list.
    freieBearbeitet_ = true;
    std::vector<freie_zeit> alle = freie();
    alle.push_back(neu);
    freieSetzen(alle);
    // Sorting may have put the new period anywhere, or merged it with an equal line, so it is
    // looked up by its dates. Making it current also selects it, which enables "Entfernen" through
    // freiPruefen.
    for (int i = 0; i < freie_->count(); ++i) {
        if (freie_->item(i)->data(vonRolle).toDate() == neu.von
            && freie_->item(i)->data(bisRolle).toDate() == neu.bis)
            freie_->setCurrentRow(i);
    }
}

void Kalenderdialog::freiEntfernen()
{
    const QList<QListWidgetItem*> gewaehlt = freie_->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    // Without this the next change of the dates would bring a removed suggestion back.
    freieBearbeitet_ = true;
    // A QListWidgetItem takes itself out of its list when deleted, so no row has to be removed
    // separately.
    qDeleteAll(gewaehlt);
    freiPruefen();
}

}  // namespace horalo
