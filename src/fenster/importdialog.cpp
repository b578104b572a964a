#include "fenster/importdialog.h"

#include "dokument/kalenderlesen.h"
#include "dokument/kodierung.h"
#include "kalender/importabgleich.h"
#include "model/zeile.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace horalo {

namespace {

QString termine_text(int n)
{
    return n == 1 ? QStringLiteral("1 Termin") : QStringLiteral("%1 Termine").arg(n);
}

QString kopf_text(std::size_t n, std::size_t da)
{
    if (n == 0)
        return QStringLiteral("Die Datei enthält keine Vorlesung, die jede Woche oder jede zweite "
                              "Woche stattfindet.");
    QString text = n == 1 ? QStringLiteral("1 Vorlesung gefunden") : QStringLiteral("%1 Vorlesungen gefunden").arg(n);
    if (da == n)
        text += n == 1 ? QStringLiteral(", sie steht schon im Stundenplan.")
                       : QStringLiteral(", alle stehen schon im Stundenplan.");
    else if (da > 0)
        text += QStringLiteral(", %1 davon %2 schon im Stundenplan.").arg(da).arg(da == 1 ? "steht" : "stehen");
    else
        text += QLatin1Char('.');
    return text + QStringLiteral(" Die angekreuzten kommen in den Stundenplan:");
}

// Lines the list of what is not taken shows without scrolling, at least.
constexpr int weggelassenZeilen = 8;

}  // namespace

Importdialog::Importdialog(const importergebnis& ergebnis, const plantabelle& vorhanden,
                           const QFont& listenschrift, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(QStringLiteral("Kalender importieren"));

    std::vector<plantype> neu;
    for (const importeintrag& e : ergebnis.eintraege)
        neu.push_back(e.eintrag);
    const std::vector<bool> da = schon_im_plan(neu, vorhanden);
    const auto schonDa = static_cast<std::size_t>(std::count(da.begin(), da.end(), true));

    auto* kopf = new QLabel(kopf_text(ergebnis.eintraege.size(), schonDa), this);
    kopf->setObjectName(QStringLiteral("importKopf"));
    kopf->setWordWrap(true);

    liste_ = new QTreeWidget(this);
    liste_->setObjectName(QStringLiteral("importListe"));
    liste_->setAccessibleName(QStringLiteral("Gefundene Vorlesungen"));
    liste_->setHeaderLabels({QStringLiteral("Eintrag"), QStringLiteral("Termine"), QStringLiteral("Woche"),
                             QStringLiteral("Stundenplan")});
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setSelectionMode(QAbstractItemView::NoSelection);
    kopf->setBuddy(liste_);
    for (const importeintrag& e : ergebnis.eintraege) {
        eintraege_.push_back(e.eintrag);
        auto* zeile_ = new QTreeWidgetItem(liste_);
        zeile_->setText(0, von1252(zeile(e.eintrag)));
        zeile_->setText(1, termine_text(e.termine));
        zeile_->setText(2, QString::fromLatin1(wochenart_text(e.eintrag.Woche)));
        zeile_->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        zeile_->setFont(0, listenschrift);
        // In the colour the list will show it in.
        if (e.eintrag.Farbe != 0)
            zeile_->setForeground(0, farbe_zu_qcolor(e.eintrag.Farbe));
        zeile_->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // What the timetable holds already stays out unless the user wants
        // it twice.
        const bool schon = da[eintraege_.size() - 1];
        zeile_->setCheckState(0, schon ? Qt::Unchecked : Qt::Checked);
        if (schon)
            zeile_->setText(3, QStringLiteral("schon vorhanden"));
    }
    for (int spalte = 0; spalte < liste_->columnCount(); ++spalte)
        liste_->resizeColumnToContents(spalte);
    liste_->header()->setStretchLastSection(true);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(kopf);
    spalte->addWidget(liste_, 3);

    if (!ergebnis.ausgelassen.empty()) {
        auto* ueber = new QLabel(QStringLiteral("&Nicht übernommen (%1):").arg(ergebnis.ausgelassen.size()),
                                 this);
        auto* weg = new QListWidget(this);
        weg->setObjectName(QStringLiteral("weggelassenListe"));
        weg->setAccessibleName(QStringLiteral("Nicht übernommene Termine"));
        for (const ausgelassenes& a : ergebnis.ausgelassen)
            weg->addItem(ausgelassen_text(a));
        ueber->setBuddy(weg);
        // Eight lines at least before it scrolls (fewer when there are
        // fewer), and it grows with the dialog.
        const int zeilen = std::min(weggelassenZeilen, weg->count());
        weg->setMinimumHeight(zeilen * weg->sizeHintForRow(0) + 2 * weg->frameWidth());
        spalte->addWidget(ueber);
        spalte->addWidget(weg, 2);
    }
    if (const QString hinweis = zeitzonen_hinweis(ergebnis); !hinweis.isEmpty()) {
        auto* zone = new QLabel(hinweis, this);
        zone->setObjectName(QStringLiteral("zeitzonenHinweis"));
        zone->setWordWrap(true);
        spalte->addWidget(zone);
    }

    auto* knoepfe = new QDialogButtonBox(this);
    importieren_ = knoepfe->addButton(QStringLiteral("&Importieren"), QDialogButtonBox::AcceptRole);
    importieren_->setObjectName(QStringLiteral("importierenKnopf"));
    QPushButton* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    abbrechen->setObjectName(QStringLiteral("abbrechenKnopf"));
    importieren_->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);

    connect(liste_, &QTreeWidget::itemChanged, this, &Importdialog::pruefen);
    pruefen();
    const int breite = liste_->header()->length() + 2 * liste_->frameWidth() + 40;
    resize(std::max(breite, 560), std::max(420, sizeHint().height()));
}

std::vector<plantype> Importdialog::gewaehlt() const
{
    std::vector<plantype> aus;
    for (int i = 0; i < liste_->topLevelItemCount(); ++i)
        if (liste_->topLevelItem(i)->checkState(0) == Qt::Checked)
            aus.push_back(eintraege_[static_cast<std::size_t>(i)]);
    return aus;
}

void Importdialog::pruefen()
{
    importieren_->setEnabled(!gewaehlt().empty());
}

}  // namespace horalo
