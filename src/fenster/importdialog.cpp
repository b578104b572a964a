#include "fenster/importdialog.h"

#include "dokument/kalenderlesen.h"
#include "dokument/kodierung.h"
#include "kalender/importabgleich.h"
#include "model/zeile.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace horalo {

namespace {

QString termine_text(int n)
{
    return n == 1 ? QStringLiteral("1 Termin") : QStringLiteral("%1 Termine").arg(n);
}

// The free area (without panels and docks) of the screen the dialog opens
// on: its parent's, else the primary one.
QRect freie_flaeche(const QWidget* fenster)
{
    const QScreen* bildschirm = fenster ? fenster->screen() : QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 800, 600);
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
    // The free area of the screen the dialog opens on bounds it and every
    // text in it, at any scale: a text beyond is cut with "…" and shown
    // whole as its tool tip.
    const QRect frei = freie_flaeche(parent);
    const int textbreite = std::max(200, frei.width() * 3 / 4);
    const auto gekuerzt = [textbreite](const QString& text, const QFont& schrift) {
        return QFontMetrics(schrift).elidedText(text, Qt::ElideRight, textbreite);
    };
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
    // The entry's line is cut where the other columns would leave the
    // dialog's greatest width.
    int andere = 0;
    for (int spalte = 1; spalte < liste_->columnCount(); ++spalte) {
        liste_->resizeColumnToContents(spalte);
        andere += liste_->columnWidth(spalte);
    }
    // As the dialog's width is reckoned below (the check box and the cell's
    // margins take about 40 pixels of the column), but never below what an
    // ordinary line needs: on a narrow screen the list scrolls instead.
    const int ersteBreite =
        std::max(QFontMetrics(listenschrift).horizontalAdvance(QString(64, QLatin1Char('M'))),
                 frei.width() * 9 / 10 - andere - 2 * liste_->frameWidth() - 40 - 40);
    for (int i = 0; i < liste_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* z = liste_->topLevelItem(i);
        const QString ganz = z->text(0);
        z->setText(0, QFontMetrics(listenschrift).elidedText(ganz, Qt::ElideRight, ersteBreite));
        if (z->text(0) != ganz)
            z->setToolTip(0, ganz);
    }
    liste_->resizeColumnToContents(0);
    liste_->header()->setStretchLastSection(true);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(kopf);
    spalte->addWidget(liste_, 3);

    // Sittings on one date each (an exam, a moved sitting, the days of a
    // block course), in their own group with why.
    if (!ergebnis.termine.empty()) {
        auto* ueber = new QLabel(QStringLiteral("&Einzelne Termine (%1), die angekreuzten kommen in die Termine:")
                                     .arg(ergebnis.termine.size()),
                                 this);
        terminliste_ = new QTreeWidget(this);
        terminliste_->setObjectName(QStringLiteral("importTermine"));
        terminliste_->setAccessibleName(QStringLiteral("Einzelne Termine"));
        terminliste_->setHeaderLabels({QStringLiteral("Termin"), QStringLiteral("Grund"), QStringLiteral("Stundenplan")});
        terminliste_->setRootIsDecorated(false);
        terminliste_->setUniformRowHeights(true);
        terminliste_->setSelectionMode(QAbstractItemView::NoSelection);
        for (const importtermin& t : ergebnis.termine) {
            termine_.push_back(t.termin);
            auto* z = new QTreeWidgetItem(terminliste_);
            const QString ganz = von1252(terminzeile(t.termin));
            z->setText(0, gekuerzt(ganz, listenschrift));
            if (z->text(0) != ganz)
                z->setToolTip(0, ganz);
            z->setText(1, von1252(t.grund));
            z->setFont(0, listenschrift);
            if (t.termin.Farbe != 0)
                z->setForeground(0, farbe_zu_qcolor(t.termin.Farbe));
            z->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // A sitting the timetable holds already stays out, as an entry does.
            const termintype& s = t.termin;
            const bool schon = std::any_of(vorhanden.termine.begin(), vorhanden.termine.end(), [&s](const termintype& x) {
                return x.Datum == s.Datum && x.Beginn == s.Beginn && x.Dauer == s.Dauer && x.Vorlesung == s.Vorlesung
                       && x.Typ == s.Typ && x.Hoersaal == s.Hoersaal;
            });
            z->setCheckState(0, schon ? Qt::Unchecked : Qt::Checked);
            if (schon)
                z->setText(2, QStringLiteral("schon vorhanden"));
        }
        for (int k = 0; k < terminliste_->columnCount(); ++k)
            terminliste_->resizeColumnToContents(k);
        terminliste_->header()->setStretchLastSection(true);
        ueber->setBuddy(terminliste_);
        spalte->addWidget(ueber);
        spalte->addWidget(terminliste_, 2);
        connect(terminliste_, &QTreeWidget::itemChanged, this, &Importdialog::pruefen);
    }

    if (!ergebnis.ausgelassen.empty() || ergebnis.ungenannt > 0) {
        auto* ueber = new QLabel(QStringLiteral("&Nicht übernommen (%1):")
                                     .arg(QLocale(QLocale::German).toString(static_cast<qulonglong>(
                                         ergebnis.ausgelassen.size() + ergebnis.ungenannt))),
                                 this);
        auto* weg = new QListWidget(this);
        weg->setObjectName(QStringLiteral("weggelassenListe"));
        weg->setAccessibleName(QStringLiteral("Nicht übernommene Termine"));
        QStringList texte;
        for (const ausgelassenes& a : ergebnis.ausgelassen)
            texte << ausgelassen_text(a);
        if (const QString weitere = ungenannt_text(ergebnis); !weitere.isEmpty())
            texte << weitere;
        for (const QString& ganz : texte) {
            auto* eintrag = new QListWidgetItem(gekuerzt(ganz, weg->font()), weg);
            if (eintrag->text() != ganz)
                eintrag->setToolTip(ganz);
        }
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
    // Inside the free area with room for the frame the window system adds;
    // where the dialog then opens, Qt keeps it inside the same area.
    const QSize hoechstens = frei.size() * 9 / 10;
    setMaximumSize(hoechstens);
    resize(std::min(std::max(breite, 560), hoechstens.width()), std::min(std::max(420, sizeHint().height()), hoechstens.height()));
}

void Importdialog::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Centred over the window it may reach past the screen's edge: it moves
    // inside the free area, frame and all.
    const QRect frei = freie_flaeche(this);
    const QRect rahmen = frameGeometry();
    QPoint ziel = rahmen.topLeft();
    ziel.setX(std::max(frei.left(), std::min(ziel.x(), frei.right() - rahmen.width() + 1)));
    ziel.setY(std::max(frei.top(), std::min(ziel.y(), frei.bottom() - rahmen.height() + 1)));
    if (ziel != rahmen.topLeft())
        move(pos() + (ziel - rahmen.topLeft()));
}

// Reads the check marks afresh on each call, so no second record of the choice has to be kept in
// step. With nothing checked the result is empty.
std::vector<plantype> Importdialog::gewaehlt() const
{
    std::vector<plantype> aus;
    for (int i = 0; i < liste_->topLevelItemCount(); ++i)
        if (liste_->topLevelItem(i)->checkState(0) == Qt::Checked)
            aus.push_back(eintraege_[static_cast<std::size_t>(i)]);
    return aus;
}

std::vector<termintype> Importdialog::gewaehlteTermine() const
{
    std::vector<termintype> aus;
    if (!terminliste_)
        return aus;
    for (int i = 0; i < terminliste_->topLevelItemCount(); ++i)
        if (terminliste_->topLevelItem(i)->checkState(0) == Qt::Checked)
            aus.push_back(termine_[static_cast<std::size_t>(i)]);
    return aus;
}

void Importdialog::pruefen()
{
    importieren_->setEnabled(!gewaehlt().empty() || !gewaehlteTermine().empty());
}

}  // namespace horalo
