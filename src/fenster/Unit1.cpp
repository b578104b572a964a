#include "fenster/Unit1.h"
#include "ui_Unit1.h"

#include "dokument/kodierung.h"
#include "dokument/zuletzt.h"
#include "fenster/anker.h"
#include "fenster/eingabefilter.h"
#include "fenster/eintragsliste.h"
#include "fenster/fensterplatz.h"
#include "fenster/farbfeld.h"
#include "model/eingabezeit.h"
#include "model/zahltext.h"
#include "storage/ini.h"

#include <horalo/version.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProxyStyle>
#include <QScopedValueRollback>

#include <algorithm>
#include <iterator>

namespace horalo {

namespace {

// The client area the form was laid out for, in 96-dpi pixels.
constexpr QSize entwurf(505, 389);
constexpr QSize kleinsteGroesse(470, 200);

std::string text1252(const QLineEdit* feld)
{
    return nach1252(feld->text());
}

// The week choice's lines, in the order of wochenart.
constexpr wochenart wochenarten[] = {wochenart::jede, wochenart::A, wochenart::B};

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

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), plan_(new Stundenplan(this)), ui(new Ui::TForm1)
{
    setObjectName(QStringLiteral("Form1"));
    schriftenSetzen();
    ui->setupUi(this);
    einrichten();
    FormCreate();
}

TForm1::~TForm1()
{
    delete drucker_;
    delete ui;
}

// Set before the controls exist, so that each is laid out once, in its own
// font: setting it afterwards made every field lay out its text again.
void TForm1::schriftenSetzen()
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

QFont TForm1::listenschrift()
{
    QFont schrift;
#ifdef Q_OS_WIN
    schrift.setFamilies({QStringLiteral("Courier New")});
#else
    schrift.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
#endif
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    schrift.setPixelSize(13);
    return schrift;
}

// Set-up, in the order the constructor runs it; each step only needs the
// ones before it.
void TForm1::einrichten()
{
    steuerelementeEinrichten();
    listeEinrichten();
    eingabenBegrenzen();
    ankerSetzen();
    menueEinrichten();
    befehleVerbinden();
    groesseSetzen();
}

void TForm1::steuerelementeEinrichten()
{
    // The menu keeps the system's menu font, as menus do.
    menuBar()->setFont(QApplication::font(menuBar()));
    ui->eintragListe->setFont(listenschrift());

    // Parented to the window, so it outlives the combo box.
    auto* tagstil = new Tagauswahlstil();
    tagstil->setParent(this);
    ui->tagFeld->setStyle(tagstil);
    // The week choice sits in the narrow gap between two buttons: its
    // texts need the room as much.
    ui->wocheFeld->setStyle(tagstil);

    QPalette aqua = ui->textfarbeKnopf->palette();
    aqua.setColor(QPalette::ButtonText, QColor(0x00, 0xFF, 0xFF));
    ui->textfarbeKnopf->setPalette(aqua);

    // Labels size themselves to their text, as the form's labels always did.
    for (QLabel* beschriftung : {ui->beginnBeschriftung, ui->dauerBeschriftung})
        beschriftung->resize(beschriftung->size().expandedTo(beschriftung->sizeHint()));
}

void TForm1::listeEinrichten()
{
    listenmodell_ = new Eintragsliste(*plan_, this);
    ui->eintragListe->setModel(listenmodell_);
    ui->eintragListe->setItemDelegate(new Zeilenmaler(ui->eintragListe));
    connect(ui->eintragListe->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection&, const QItemSelection& abgewaehlt) {
                if (programmwahl_)
                    return;
                // The user cannot clear the selection (a Ctrl+click on the
                // selected line, a click below the lines): the line stays
                // selected and the fields as they are, so Change and Delete
                // still have their line.
                if (auswahl() < 0 && !abgewaehlt.isEmpty()) {
                    auswaehlen(abgewaehlt.indexes().first().row());
                    return;
                }
                auswahlZeigen();
            });
}

void TForm1::eingabenBegrenzen()
{
    // In the free strip between the list and the row of fields, where it
    // covers nothing; it moves with the fields (anchored in ankerSetzen).
    hinweis_ = new Hinweiszeile(ui->centralwidget);
    hinweis_->setGeometry(16, 306, 473, 13);
    for (QLineEdit* feld : {ui->titel, ui->beginnFeld, ui->dauerFeld, ui->vorlesungFeld, ui->typFeld, ui->trennzeichenFeld,
                            ui->hoersaalFeld}) {
        // What a timetable file reads back of a value.
        feld->setMaxLength(static_cast<int>(ini_wertlaenge));
        new Eingabefilter(feld, hinweis_);
    }
}

void TForm1::ankerSetzen()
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
    // lecture field does, so the two never cover it.
    anker->verankern(ui->wocheFeld, links | rechts | unten);
    anker->verankern(ui->loeschenKnopf, rechts | unten);
    anker->verankern(ui->aendernKnopf, rechts | unten);
    anker->verankern(ui->hinzufuegenKnopf, rechts | unten);
    anker->verankern(ui->beginnBeschriftung, links | unten);
    anker->verankern(ui->dauerBeschriftung, links | unten);
    anker->verankern(ui->farbfeld, links | unten);
    anker->verankern(hinweis_, links | rechts | unten);
}

void TForm1::befehleVerbinden()
{
    connect(ui->hinzufuegenKnopf, &QPushButton::clicked, this, &TForm1::hinzufuegen);
    connect(ui->aendernKnopf, &QPushButton::clicked, this, &TForm1::aendern);
    connect(ui->loeschenKnopf, &QPushButton::clicked, this, &TForm1::loeschen);
    connect(ui->textfarbeKnopf, &QPushButton::clicked, this, &TForm1::textfarbeWaehlen);

    connect(plan_, &Stundenplan::ungespeichertGeaendert, this, &QWidget::setWindowModified);
    // A timetable replaced as a whole shows its first entry, as after Open.
    connect(plan_, &Stundenplan::tabelleGekommen, this,
            [this] { zeigenNachBefehl(plan_->anzahl() > 0 ? 0 : -1); });
    connect(ui->titel, &QLineEdit::textChanged, plan_, &Stundenplan::titelSetzen);
    connect(plan_, &Stundenplan::titelGeaendert, this, [this](const QString& titel) {
        // The program's own text, as a file held it.
        if (ui->titel->text() != titel)
            programmtext_setzen(ui->titel, titel);
    });

    setAcceptDrops(true);
    // The fields would take a dropped file's name as text.
    for (QLineEdit* feld : centralWidget()->findChildren<QLineEdit*>())
        feld->installEventFilter(this);
}

void TForm1::kleinsteGroesseNachRahmen()
{
    const QSize rahmen = frameGeometry().size() - geometry().size();
    const QSize innen = (kleinsteGroesse - rahmen).expandedTo(QSize(0, 0));
    if (innen != minimumSize())
        setMinimumSize(innen);
}

bool TForm1::event(QEvent* ereignis)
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

void TForm1::groesseSetzen()
{
    // The client area below the menu bar gets the designed size.
    setMinimumSize(kleinsteGroesse);
    resize(entwurf.width(), entwurf.height() + menuBar()->sizeHint().height());
    // Its designed place where it fits into the screen's free area.
    hauptfenster_platzieren(*this, QPoint(290, 173));
}

void TForm1::FormCreate()
{
    // What New goes back to.
    starttitel_ = ui->titel->text();
    for (QLineEdit* feld : {ui->beginnFeld, ui->dauerFeld, ui->vorlesungFeld, ui->typFeld,
                            ui->trennzeichenFeld, ui->hoersaalFeld})
        startfelder_.append({feld, feld->text()});
    startfarbe_ = ui->farbfeld->farbe();
    anfangen();
    // "[*]" shows as "*" only while there are unsaved changes.
    setWindowTitle(QStringLiteral("Horalo v") + QLatin1String(horalo_version) + QStringLiteral("[*]"));
}

void TForm1::anfangen()
{
    // The form's title is the new timetable's, and nothing is unsaved yet.
    // Without a file, the first Save asks for a name and treats any file
    // there as another's.
    plan_->laden(starttitel_, plantabelle{}, QString());
    dateistand_ = dateistand{};
    // The last export belonged to the timetable before: the first export of
    // this one asks before it replaces a file.
    letztesExportziel_.clear();
    ui->tagFeld->setCurrentIndex(0);
    ui->wocheFeld->setCurrentIndex(0);
    for (const auto& [feld, text] : startfelder_)
        programmtext_setzen(feld, text);
    ui->farbfeld->setFarbe(startfarbe_);
    beginnText_ = QString();
}

void TForm1::neuBefehl()
{
    if (aenderungenSichern())
        anfangen();
}

void TForm1::eintragZeigen(int i)
{
    if (i >= 0 && i < listenmodell_->rowCount())
        zeigenNachBefehl(i);
}

int TForm1::auswahl() const
{
    const QModelIndexList zeilen = ui->eintragListe->selectionModel()->selectedIndexes();
    return zeilen.isEmpty() ? -1 : zeilen.first().row();
}

void TForm1::auswaehlen(int i)
{
    QScopedValueRollback<bool> programm(programmwahl_, true);
    QItemSelectionModel* wahl = ui->eintragListe->selectionModel();
    if (i < 0 || i >= listenmodell_->rowCount()) {
        wahl->clear();
        return;
    }
    const QModelIndex zeile = listenmodell_->index(i);
    wahl->setCurrentIndex(zeile, QItemSelectionModel::ClearAndSelect);
    ui->eintragListe->scrollTo(zeile);
}

plantype TForm1::eingabe() const
{
    plantype e;
    e.Tag = nach1252(ui->tagFeld->currentText());
    const QString beginnFeld = ui->beginnFeld->text();
    e.Beginn = !beginnText_.isNull() && beginnFeld == beginnText_ ? beginnMinuten_
                                                                  : beginn_eingabe(nach1252(beginnFeld)).minuten;
    e.Dauer = dauer_eingabe(text1252(ui->dauerFeld)).minuten;
    e.Vorlesung = text1252(ui->vorlesungFeld);
    e.Typ = text1252(ui->typFeld);
    e.Hoersaal = text1252(ui->hoersaalFeld);
    e.Trennzeichen = text1252(ui->trennzeichenFeld);
    e.Farbe = ui->farbfeld->farbe();
    e.Woche = wochenarten[std::clamp(ui->wocheFeld->currentIndex(), 0, 2)];
    return e;
}

void TForm1::zeigenNachBefehl(int i)
{
    auswaehlen(i);
    auswahlZeigen();
}

void TForm1::hinzufuegen()
{
    std::optional<int> i;
    {
        QScopedValueRollback<bool> programm(programmwahl_, true);
        i = plan_->hinzufuegen(eingabe());
    }
    if (!i) {
        QMessageBox::critical(this, QStringLiteral("Horalo"), voll_meldung());
        return;
    }
    zeigenNachBefehl(*i);
}

void TForm1::aendern()
{
    const int i = auswahl();
    if (i < 0)
        return;
    std::optional<int> neu;
    {
        QScopedValueRollback<bool> programm(programmwahl_, true);
        neu = plan_->aendern(i, eingabe());
    }
    if (neu)
        zeigenNachBefehl(*neu);
}

void TForm1::loeschen()
{
    const int i = auswahl();
    if (i < 0)
        return;
    {
        QScopedValueRollback<bool> programm(programmwahl_, true);
        plan_->loeschen(i);
    }
    zeigenNachBefehl(i < plan_->anzahl() ? i : i - 1);
}

void TForm1::auswahlZeigen()
{
    const int i = auswahl();
    const plantype* e = listenmodell_->eintrag(i);
    if (!e)
        return;
    ui->tagFeld->setCurrentIndex(tagindex(e->Tag));
    ui->farbfeld->setFarbe(e->Farbe);
    ui->wocheFeld->setCurrentIndex(static_cast<int>(
        std::find(std::begin(wochenarten), std::end(wochenarten), e->Woche) - std::begin(wochenarten)));
    // The program's own texts: what the file held goes back as it was.
    beginnText_ = QString::fromStdString(zahl_zu_text(minuten_zu_hhmm(e->Beginn)));
    beginnMinuten_ = e->Beginn;
    programmtext_setzen(ui->beginnFeld, beginnText_);
    programmtext_setzen(ui->dauerFeld, QString::fromStdString(zahl_zu_text(e->Dauer)));
    programmtext_setzen(ui->trennzeichenFeld, von1252(e->Trennzeichen));
    programmtext_setzen(ui->vorlesungFeld, von1252(e->Vorlesung));
    programmtext_setzen(ui->typFeld, von1252(e->Typ));
    programmtext_setzen(ui->hoersaalFeld, von1252(e->Hoersaal));
    // Long texts show from their start, not scrolled to their end.
    for (QLineEdit* feld : {ui->beginnFeld, ui->dauerFeld, ui->trennzeichenFeld, ui->vorlesungFeld, ui->typFeld, ui->hoersaalFeld})
        feld->setCursorPosition(0);
    emit auswahlGezeigt(i);
}

void TForm1::textfarbeWaehlen()
{
    QColorDialog* dialog = farbdialog();
    dialog->setCurrentColor(farbe_zu_qcolor(ui->farbfeld->farbe()));
    if (dialog->exec() == QDialog::Accepted)
        ui->farbfeld->setFarbe(qcolor_zu_farbe(dialog->selectedColor()));
}

QFileDialog* TForm1::speicherdialog()
{
    if (!speicherdialog_) {
        speicherdialog_ = new QFileDialog(this);
        speicherdialog_->setObjectName(QStringLiteral("SaveDialog1"));
        speicherdialog_->setOption(QFileDialog::DontUseNativeDialog);
        speicherdialog_->setAcceptMode(QFileDialog::AcceptSave);
        speicherdialog_->setFileMode(QFileDialog::AnyFile);
        speicherdialog_->setOption(QFileDialog::DontConfirmOverwrite);
        // Read here, on first use, so that the start reads no settings.
        if (const QString ordner = letzter_ordner(); !ordner.isEmpty())
            speicherdialog_->setDirectory(ordner);
    }
    return speicherdialog_;
}

QFileDialog* TForm1::oeffnendialog()
{
    if (!oeffnendialog_) {
        oeffnendialog_ = new QFileDialog(this);
        oeffnendialog_->setObjectName(QStringLiteral("OpenDialog1"));
        oeffnendialog_->setOption(QFileDialog::DontUseNativeDialog);
        oeffnendialog_->setAcceptMode(QFileDialog::AcceptOpen);
        // Open accepts the name of a file that does not exist.
        oeffnendialog_->setFileMode(QFileDialog::AnyFile);
        if (const QString ordner = letzter_ordner(); !ordner.isEmpty())
            oeffnendialog_->setDirectory(ordner);
    }
    return oeffnendialog_;
}

QColorDialog* TForm1::farbdialog()
{
    if (!farbdialog_) {
        farbdialog_ = new QColorDialog(this);
        farbdialog_->setObjectName(QStringLiteral("ColorDialog1"));
        farbdialog_->setOption(QColorDialog::DontUseNativeDialog);
    }
    return farbdialog_;
}

}  // namespace horalo
