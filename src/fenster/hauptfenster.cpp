#include "fenster/hauptfenster.h"
#include "fenster/terminfenster.h"
#include "ui_hauptfenster.h"

#include "dokument/kodierung.h"
#include "fenster/abgleichbefehle.h"
#include "fenster/anker.h"
#include "fenster/dateibefehle.h"
#include "fenster/eingabefilter.h"
#include "fenster/eingabeformular.h"
#include "fenster/eintragsliste.h"
#include "fenster/fensterplatz.h"
#include "fenster/fokusrahmen.h"
#include "fenster/kalenderbefehle.h"
#include "fenster/menuetasten.h"
#include "fenster/qtfragen.h"
#include "fenster/seitenbefehle.h"
#include "storage/ini.h"

#include <horalo/version.h>

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QProxyStyle>

#include <algorithm>
#include <utility>

namespace horalo {

namespace {

// The client area the form was laid out for, in 96-dpi pixels.
constexpr QSize entwurf(505, 389);
constexpr QSize kleinsteGroesse(470, 200);

// The day choice is only 41 pixels wide: with the style's wide arrow button
// even "Mo" would be cut, so the arrow gets the narrow button of the classic
// combo box and the text the rest.
class Tagauswahlstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        if (cc != CC_ComboBox || (sc != SC_ComboBoxArrow && sc != SC_ComboBoxEditField))
            return r;
        const QRect pfeil = QProxyStyle::subControlRect(cc, opt, SC_ComboBoxArrow, w);
        const int gewinn = std::max(0, pfeil.width() - pfeilbreite);
        if (sc == SC_ComboBoxArrow)
            return r.adjusted(gewinn, 0, 0, 0);
        return r.adjusted(0, 0, gewinn, 0);
    }

private:
    static constexpr int pfeilbreite = 13;
};

}  // namespace

Hauptfenster::Hauptfenster(QWidget* parent) : Hauptfenster(nullptr, parent) {}

Hauptfenster::Hauptfenster(std::unique_ptr<Fragen> fragen, QWidget* parent)
    : QMainWindow(parent), plan_(new Stundenplan(this)),
      fragen_(fragen ? std::move(fragen) : std::make_unique<Qtfragen>(this)), ui(new Ui::Hauptfenster)
{
    setObjectName(QStringLiteral("Form1"));
    schriftenSetzen();
    ui->setupUi(this);
    // Each step only needs the ones before it.
    steuerelementeEinrichten();
    eingabenBegrenzen();
    ankerSetzen();
    teileEinrichten();
    menueEinrichten();
    groesseSetzen();
    dateien_->anfangen();
    // "[*]" shows as "*" only while there are unsaved changes.
    setWindowTitle(QStringLiteral("Horalo v") + QLatin1String(horalo_version) + QStringLiteral("[*]"));
}

Hauptfenster::~Hauptfenster()
{
    delete ui;
}

// Set before the controls exist, so that each is laid out once, in its own
// font: setting it afterwards made every field lay out its text again.
void Hauptfenster::schriftenSetzen()
{
    QFont fensterschrift;
    // The form's fonts are Windows fonts. Elsewhere their metric twins come
    // first: a family that is not installed costs a fontconfig search for its
    // substitutes at every start.
#ifdef Q_OS_WIN
    fensterschrift.setFamilies({QStringLiteral("MS Sans Serif")});
#else
    fensterschrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
#endif
    fensterschrift.setStyleHint(QFont::SansSerif);
    fensterschrift.setPixelSize(11);
    setFont(fensterschrift);
}

void Hauptfenster::steuerelementeEinrichten()
{
    // The menu keeps the system's menu font, as menus do. Where that is the
    // application's font, it is set as QFont() itself: the copy
    // QApplication::font() gives misses the font cache, and loading the font
    // a second time costs about a tenth of the start.
    const QFont menueschrift = QApplication::font(menuBar());
    menuBar()->setFont(menueschrift == QFont() ? QFont() : menueschrift);
    ui->eintragListe->setFont(listenschrift());

    // Parented to the window, so it outlives the combo box.
    auto* tagstil = new Tagauswahlstil();
    tagstil->setParent(this);
    ui->tagFeld->setStyle(tagstil);
    // The week choice sits in the narrow gap between two buttons: its
    // texts need the room as much.
    ui->wocheFeld->setStyle(tagstil);
    // A choice's name on Linux is its current line; a screen reader says
    // what it is from the label the choice is labelled by. The form shows
    // no such labels, so they are there for the screen reader only.
    for (const auto& [wahl, text] : {std::pair{ui->tagFeld, QStringLiteral("Tag")},
                                     std::pair{ui->wocheFeld, QStringLiteral("Woche")}}) {
        auto* beschriftung = new QLabel(text, ui->centralwidget);
        beschriftung->setObjectName(wahl->objectName() + QStringLiteral("Beschriftung"));
        beschriftung->setBuddy(wahl);
        beschriftung->hide();
    }

    // The focus plain to see on the buttons, on any colour scheme.
    auto* fokus = new Fokusrahmen();
    fokus->setParent(this);
    for (QPushButton* knopf : {ui->textfarbeKnopf, ui->loeschenKnopf, ui->aendernKnopf, ui->hinzufuegenKnopf})
        knopf->setStyle(fokus);

    QPalette aqua = ui->textfarbeKnopf->palette();
    aqua.setColor(QPalette::ButtonText, QColor(0x00, 0xFF, 0xFF));
    ui->textfarbeKnopf->setPalette(aqua);

    // Labels size themselves to their text, as the form's labels do.
    for (QLabel* beschriftung : {ui->beginnBeschriftung, ui->dauerBeschriftung})
        beschriftung->resize(beschriftung->size().expandedTo(beschriftung->sizeHint()));

    listenmodell_ = new Eintragsliste(*plan_, this);
    ui->eintragListe->setModel(listenmodell_);
    ui->eintragListe->setItemDelegate(new Zeilenmaler(ui->eintragListe));
}

void Hauptfenster::eingabenBegrenzen()
{
    // In the free strip between the list and the row of fields, where it
    // covers nothing; it moves with the fields (anchored in ankerSetzen).
    hinweis_ = new Hinweiszeile(ui->centralwidget);
    hinweis_->setGeometry(16, 306, 473, 13);
    // The note that a begin or duration gave the default: in the same strip,
    // from the begin field on, until the next edit.
    hinweiszugang_einrichten();
    vorgabe_ = new Hinweiszeile(ui->centralwidget);
    vorgabe_->setObjectName(QStringLiteral("vorgabeHinweis"));
    vorgabe_->setGeometry(ui->beginnFeld->x(), 306, 489 - ui->beginnFeld->x(), 13);
    for (QLineEdit* feld : {ui->titel, ui->beginnFeld, ui->dauerFeld, ui->vorlesungFeld, ui->typFeld, ui->trennzeichenFeld,
                            ui->hoersaalFeld}) {
        // What a timetable file reads back of a value.
        feld->setMaxLength(static_cast<int>(ini_wertlaenge));
        new Eingabefilter(feld, hinweis_);
    }
}

void Hauptfenster::ankerSetzen()
{
    auto* anker = new Ankerlayout(ui->centralwidget, entwurf);
    const Qt::Edges links = Qt::LeftEdge, oben = Qt::TopEdge, rechts = Qt::RightEdge,
                    unten = Qt::BottomEdge;
    anker->verankern(ui->titel, links | oben | rechts);
    anker->verankern(ui->eintragListe, links | oben | rechts | unten);
    anker->verankern(ui->tagFeld, links | unten);
    anker->verankern(ui->beginnFeld, links | unten);
    anker->verankern(ui->dauerFeld, links | unten);
    anker->verankern(ui->vorlesungFeld, links | rechts | unten);
    anker->verankern(ui->typFeld, rechts | unten);
    anker->verankern(ui->trennzeichenFeld, rechts | unten);
    anker->verankern(ui->hoersaalFeld, rechts | unten);
    anker->verankern(ui->textfarbeKnopf, links | unten);
    // Between a button kept left and one kept right: it gives way as the
    // lecture field does, so the two never cover it, and keeps its designed
    // width beside Textfarbe as the window grows, as the form's fixed
    // controls do.
    ui->wocheFeld->setMaximumWidth(ui->wocheFeld->width());
    anker->verankern(ui->wocheFeld, links | rechts | unten);
    anker->verankern(ui->loeschenKnopf, rechts | unten);
    anker->verankern(ui->aendernKnopf, rechts | unten);
    anker->verankern(ui->hinzufuegenKnopf, rechts | unten);
    anker->verankern(ui->beginnBeschriftung, links | unten);
    anker->verankern(ui->dauerBeschriftung, links | unten);
    anker->verankern(ui->farbfeld, links | unten);
    anker->verankern(hinweis_, links | rechts | unten);
    anker->verankern(vorgabe_, links | rechts | unten);
}

void Hauptfenster::teileEinrichten()
{
    const eingabefelder felder{ui->titel, ui->eintragListe, ui->tagFeld, ui->beginnFeld,
                               ui->dauerFeld, ui->vorlesungFeld, ui->typFeld, ui->trennzeichenFeld,
                               ui->hoersaalFeld, ui->farbfeld, ui->wocheFeld, ui->hinzufuegenKnopf,
                               ui->aendernKnopf, ui->loeschenKnopf, ui->textfarbeKnopf, vorgabe_};
    formular_ = new Eingabeformular(*plan_, *listenmodell_, felder, *fragen_, this);
    // What the window starts with and New goes back to.
    dateien_ = new Dateibefehle(*plan_, *fragen_, this, standardtitel(), this);
    seiten_ = new Seitenbefehle(*plan_, *ui->eintragListe->selectionModel(), *fragen_, this,
                                ui->eintragListe, this);
    kalender_ = new Kalenderbefehle(*plan_, *fragen_, this, this);
    abgleich_ = new Abgleichbefehle(*plan_, *fragen_, this, this);

    connect(formular_, &Eingabeformular::auswahlGezeigt, this, &Hauptfenster::auswahlGezeigt);
    connect(dateien_, &Dateibefehle::angefangen, formular_, &Eingabeformular::zuruecksetzen);
    connect(dateien_, &Dateibefehle::kalenderGebracht, kalender_,
            &Kalenderbefehle::kalenderdateiImportieren);
    connect(seiten_, &Seitenbefehle::eintragGewaehlt, formular_, &Eingabeformular::eintragZeigen);
    connect(plan_, &Stundenplan::ungespeichertGeaendert, this, &QWidget::setWindowModified);

    // The fields would take a dropped file's name as text.
    dateien_->ablageAnnehmen(this);
    for (QLineEdit* feld : centralWidget()->findChildren<QLineEdit*>())
        dateien_->ablageAnnehmen(feld);
}

template <class Teil, class Befehl>
void Hauptfenster::aktion(const QString& text, const QString& name, Teil* teil, Befehl befehl,
                          const QKeySequence& taste)
{
    auto* a = new QAction(text, menue_);
    a->setObjectName(name);
    a->setShortcut(taste);
    connect(a, &QAction::triggered, teil, befehl);
    menue_->addAction(a);
}

// The form's own items (Öffnen, Speichern, the two exports) come first with
// their texts and access keys; the program's further commands follow them;
// the recent files and "Beenden" stay last. No two items share an access
// letter but the exports' "E", so that each underlined letter chooses its
// item.
void Hauptfenster::menueEinrichten()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    menue_ = menuBar()->addMenu(QStringLiteral("&Stundenplan"));
    menue_->setObjectName(QStringLiteral("Datei"));

    aktion(QStringLiteral("Ö&ffnen..."), QStringLiteral("laden1"), dateien_, &Dateibefehle::oeffnenBefehl,
           QKeySequence(Qt::CTRL | Qt::Key_O));
    aktion(QStringLiteral("&Speichern..."), QStringLiteral("speichern1"), dateien_,
           &Dateibefehle::speichernBefehl, {});
    menue_->addSeparator()->setObjectName(QStringLiteral("N1"));
    aktion(QStringLiteral("&Exportieren (ps, &Hochformat)..."), QStringLiteral("portrait"), seiten_,
           &Seitenbefehle::hochformatExportieren, {});
    aktion(QStringLiteral("&Exportieren (ps, &Querformat)..."), QStringLiteral("landscape"), seiten_,
           &Seitenbefehle::querformatExportieren, {});

    aktion(QStringLiteral("Als &PDF exportieren..."), QStringLiteral("pdf"), seiten_,
           &Seitenbefehle::pdfExportieren, {});
    aktion(QStringLiteral("&Drucken..."), QStringLiteral("drucken"), seiten_, &Seitenbefehle::drucken,
           QKeySequence(Qt::CTRL | Qt::Key_P));
    aktion(QStringLiteral("Seiten&ansicht..."), QStringLiteral("seitenansicht"), seiten_,
           &Seitenbefehle::seitenansicht, {});
    aktion(QStringLiteral("&Wochenansicht"), QStringLiteral("wochenansicht"), seiten_,
           &Seitenbefehle::wochenansichtZeigen, {});
    aktion(QStringLiteral("Als Bi&ld exportieren..."), QStringLiteral("bild"), seiten_,
           &Seitenbefehle::bildExportieren, {});
    aktion(QStringLiteral("&Kalender exportieren (iCalendar)..."), QStringLiteral("kalender1"), kalender_,
           &Kalenderbefehle::kalenderExportieren, {});
    aktion(QStringLiteral("Kalender &importieren (iCalendar)..."), QStringLiteral("kalenderimport"),
           kalender_, &Kalenderbefehle::kalenderImportieren, {});
    aktion(QStringLiteral("Kalender s&ynchronisieren..."), QStringLiteral("kalenderabgleich"), abgleich_,
           &Abgleichbefehle::synchronisieren, {});
    aktion(QStringLiteral("&Termine..."), QStringLiteral("termine"), this, &Hauptfenster::termineZeigen, {});
    // Ctrl+S saves without a dialog, where the form's "Speichern..." always
    // asks for the name.
    aktion(QStringLiteral("Spei&chern"), QStringLiteral("speichern"), dateien_,
           &Dateibefehle::sofortSpeichernBefehl, QKeySequence(Qt::CTRL | Qt::Key_S));
    aktion(QStringLiteral("&Neu"), QStringLiteral("neu1"), dateien_, &Dateibefehle::neuBefehl,
           QKeySequence(Qt::CTRL | Qt::Key_N));


    menue_->addSeparator()->setObjectName(QStringLiteral("N2"));
    QMenu* zuletzt = menue_->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    zuletzt->setObjectName(QStringLiteral("zuletzt"));
    zuletzt->menuAction()->setObjectName(QStringLiteral("zuletzt"));
    // Built when it opens, so the start reads no settings.
    connect(zuletzt, &QMenu::aboutToShow, dateien_, [this, zuletzt] { dateien_->zuletztFuellen(zuletzt); });
    menue_->addSeparator()->setObjectName(QStringLiteral("N3"));
    aktion(QStringLiteral("&Beenden"), QStringLiteral("beenden1"), static_cast<QWidget*>(this), &QWidget::close, QKeySequence(Qt::CTRL | Qt::Key_Q));
    zugangstasten_einrichten(menue_);
}

void Hauptfenster::termineZeigen()
{
    if (!termine_) {
        termine_ = new Terminfenster(*plan_, *fragen_, this);
        connect(formular_, &Eingabeformular::auswahlGezeigt, termine_, &Terminfenster::eintragSetzen);
    }
    termine_->eintragSetzen(formular_->auswahl());
    termine_->show();
    termine_->raise();
    termine_->activateWindow();
}

void Hauptfenster::kleinsteGroesseNachRahmen()
{
    const QSize rahmen = frameGeometry().size() - geometry().size();
    const QSize innen = (kleinsteGroesse - rahmen).expandedTo(QSize(0, 0));
    if (innen != minimumSize())
        setMinimumSize(innen);
}

bool Hauptfenster::event(QEvent* ereignis)
{
    switch (ereignis->type()) {
    // The frame is known only once the window manager has decorated the
    // window, and may change with the window's state.
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        kleinsteGroesseNachRahmen();
        break;
    default:
        break;
    }
    return QMainWindow::event(ereignis);
}

void Hauptfenster::groesseSetzen()
{
    // The client area below the menu bar gets the designed size.
    setMinimumSize(kleinsteGroesse);
    resize(entwurf.width(), entwurf.height() + menuBar()->sizeHint().height());
    // Its designed place where it fits into the screen's free area.
    hauptfenster_platzieren(*this, QPoint(290, 173));
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis)
{
    if (dateien_->aenderungenSichern())
        ereignis->accept();
    else
        ereignis->ignore();
}

void Hauptfenster::eintragZeigen(int i)
{
    formular_->eintragZeigen(i);
}

bool Hauptfenster::oeffnen(const QString& name, bool nurDateien)
{
    return dateien_->oeffnen(name, nurDateien);
}

void Hauptfenster::startdateiOeffnen(const QString& name)
{
    dateien_->startdateiOeffnen(name);
}

void Hauptfenster::kalenderdateiImportieren(const QString& name)
{
    kalender_->kalenderdateiImportieren(name);
}

}  // namespace horalo
