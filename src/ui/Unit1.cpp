#include "ui/Unit1.h"
#include "ui_Unit1.h"

#include "model/zahltext.h"
#include "storage/ini.h"
#include "ui/anker.h"
#include "ui/eingabefilter.h"
#include "ui/eintragsliste.h"
#include "ui/farbfeld.h"
#include "ui/kodierung.h"
#include "ui/zuletzt.h"

#include <horalo/version.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QProxyStyle>
#include <QScopedValueRollback>

#include <algorithm>

namespace horalo {

namespace {

// The client area the form was laid out for, in 96-dpi pixels.
constexpr QSize entwurf(505, 389);
constexpr QSize kleinsteGroesse(470, 200);

std::string text1252(const QLineEdit* feld)
{
    return nach1252(feld->text());
}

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

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(new Ui::TForm1)
{
    setObjectName(QStringLiteral("Form1"));
    schriftenSetzen();
    ui->setupUi(this);
    einrichten();
    FormCreate();
}

TForm1::~TForm1()
{
    delete Drucker;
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
    // "delete" is a C++ keyword, so the form names the member delete_.
    ui->delete_->setObjectName(QStringLiteral("delete"));

    // The menu keeps the system's menu font, as menus do.
    menuBar()->setFont(QApplication::font(menuBar()));
    ui->ListBox1->setFont(listenschrift());

    // Parented to the window, so it outlives the combo box.
    auto* tagstil = new Tagauswahlstil();
    tagstil->setParent(this);
    ui->ComboBox1->setStyle(tagstil);

    QPalette aqua = ui->Button3->palette();
    aqua.setColor(QPalette::ButtonText, QColor(0x00, 0xFF, 0xFF));
    ui->Button3->setPalette(aqua);

    // Labels size themselves to their text, as the form's labels always did.
    for (QLabel* beschriftung : {ui->Label1, ui->Label2})
        beschriftung->resize(beschriftung->size().expandedTo(beschriftung->sizeHint()));
}

void TForm1::listeEinrichten()
{
    liste_ = new Eintragsliste(tabelle_, this);
    ui->ListBox1->setModel(liste_);
    ui->ListBox1->setItemDelegate(new Zeilenmaler(ui->ListBox1));
    connect(ui->ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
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
                CheckListBox1Click();
            });
}

void TForm1::eingabenBegrenzen()
{
    // In the free strip between the list and the row of fields, where it
    // covers nothing; it moves with the fields (anchored in ankerSetzen).
    hinweis_ = new Hinweiszeile(ui->centralwidget);
    hinweis_->setGeometry(16, 306, 473, 13);
    for (QLineEdit* feld : {ui->titel, ui->Edit4, ui->Edit5, ui->Edit1, ui->Edit2, ui->Edit6,
                            ui->Edit3}) {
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
    anker->verankern(ui->ListBox1, links | oben | rechts | unten);
    anker->verankern(ui->ComboBox1, links | unten);
    anker->verankern(ui->Edit4, links | unten);
    anker->verankern(ui->Edit5, links | unten);
    anker->verankern(ui->Edit1, links | rechts | unten);
    anker->verankern(ui->Edit2, rechts | unten);
    anker->verankern(ui->Edit6, rechts | unten);
    anker->verankern(ui->Edit3, rechts | unten);
    anker->verankern(ui->Button3, links | unten);
    anker->verankern(ui->delete_, rechts | unten);
    anker->verankern(ui->Button2, rechts | unten);
    anker->verankern(ui->Button1, rechts | unten);
    anker->verankern(ui->Label1, links | unten);
    anker->verankern(ui->Label2, links | unten);
    anker->verankern(ui->Shape1, links | unten);
    anker->verankern(hinweis_, links | rechts | unten);
}

// The form's own items (Öffnen, Speichern, the two exports) stay first, with
// their texts and access keys; the program's further commands follow them.
void TForm1::menueEinrichten()
{
    // The separator is no action of the form file; it gets its name here.
    QAction* n1 = ui->Datei->insertSeparator(ui->portrait);
    n1->setObjectName(QStringLiteral("N1"));
    portrait_ = ui->portrait;
    landscape_ = ui->landscape;
    ui->laden1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ui->speichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    seitenbefehleEinrichten();
    kalender1_ = ui->Datei->addAction(QStringLiteral("&Kalender exportieren (iCalendar)..."));
    kalender1_->setObjectName(QStringLiteral("kalender1"));

    // These stay last: every further command goes above them.
    ui->Datei->addSeparator()->setObjectName(QStringLiteral("N2"));
    zuletzt_ = ui->Datei->addMenu(QStringLiteral("Zuletzt geöffnet"));
    zuletzt_->setObjectName(QStringLiteral("zuletzt"));
    zuletzt_->menuAction()->setObjectName(QStringLiteral("zuletzt"));
    ui->Datei->addSeparator()->setObjectName(QStringLiteral("N3"));
    beenden_ = ui->Datei->addAction(QStringLiteral("&Beenden"));
    beenden_->setObjectName(QStringLiteral("beenden1"));
    beenden_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TForm1::befehleVerbinden()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->delete_, &QPushButton::clicked, this, &TForm1::deleteClick);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->laden1, &QAction::triggered, this, &TForm1::laden1Click);
    connect(ui->speichern1, &QAction::triggered, this, &TForm1::speichern1Click);
    connect(portrait_, &QAction::triggered, this, &TForm1::portraitClick);
    connect(landscape_, &QAction::triggered, this, &TForm1::portraitClick);
    connect(kalender1_, &QAction::triggered, this, &TForm1::kalender1Click);
    connect(pdf_, &QAction::triggered, this, &TForm1::pdfClick);
    connect(drucken_, &QAction::triggered, this, &TForm1::druckenClick);
    connect(seitenansicht_, &QAction::triggered, this, &TForm1::seitenansichtClick);
    connect(wochenansicht_, &QAction::triggered, this, &TForm1::wochenansichtClick);
    connect(beenden_, &QAction::triggered, this, &TForm1::beendenClick);
    // Built when it opens, so the start reads no settings.
    connect(zuletzt_, &QMenu::aboutToShow, this, &TForm1::zuletztFuellen);

    // Every change of the table shows in the list, so the list tells when
    // there is something to save; Open and Save clear the mark again.
    connect(liste_, &QAbstractItemModel::rowsInserted, this, &TForm1::geaendert);
    connect(liste_, &QAbstractItemModel::rowsRemoved, this, &TForm1::geaendert);
    connect(liste_, &QAbstractItemModel::dataChanged, this, &TForm1::geaendert);
    connect(ui->titel, &QLineEdit::textChanged, this, &TForm1::geaendert);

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
    move(290, 173);
}

void TForm1::FormCreate()
{
    zuruecksetzen(tabelle_);
    listeNeuFuellen();
    ui->ComboBox1->setCurrentIndex(0);
    // "[*]" shows as "*" only while there are unsaved changes.
    setWindowTitle(QStringLiteral("Horalo v") + QLatin1String(horalo_version) + QStringLiteral("[*]"));
}

QString TForm1::titelText() const
{
    return ui->titel->text();
}

void TForm1::tabelleErsetzen(const QString& titel, const plantabelle& neu)
{
    tabelle_ = neu;
    programmtext_setzen(ui->titel, titel);
    listeNeuFuellen();
    auswaehlen(tabelle_.anzahl > 0 ? 0 : -1);
    CheckListBox1Click();
    setWindowModified(false);
    emit tabelleGeaendert();
}

void TForm1::eintragZeigen(int i)
{
    if (i < 0 || i >= liste_->rowCount())
        return;
    auswaehlen(i);
    CheckListBox1Click();
}

int TForm1::auswahl() const
{
    const QModelIndexList zeilen = ui->ListBox1->selectionModel()->selectedIndexes();
    return zeilen.isEmpty() ? -1 : zeilen.first().row();
}

void TForm1::auswaehlen(int i)
{
    QScopedValueRollback<bool> programm(programmwahl_, true);
    QItemSelectionModel* wahl = ui->ListBox1->selectionModel();
    if (i < 0 || i >= liste_->rowCount()) {
        wahl->clear();
        return;
    }
    const QModelIndex zeile = liste_->index(i);
    wahl->setCurrentIndex(zeile, QItemSelectionModel::ClearAndSelect);
    ui->ListBox1->scrollTo(zeile);
}

void TForm1::loeschen(int i)
{
    QScopedValueRollback<bool> programm(programmwahl_, true);
    horalo::loeschen(tabelle_, i);
    liste_->zeileEntfernen(i);
}

void TForm1::listeNeuFuellen()
{
    QScopedValueRollback<bool> programm(programmwahl_, true);
    liste_->neuFuellen();
}

bool TForm1::hinzufuegen()
{
    const QString beginnFeld = ui->Edit4->text();
    const std::int32_t beginn = !beginnText_.isNull() && beginnFeld == beginnText_
                                    ? beginnMinuten_
                                    : beginn_aus_text(nach1252(beginnFeld));
    const std::optional<int> i =
        einfuegen_minuten(tabelle_, nach1252(ui->ComboBox1->currentText()), beginn,
                          text1252(ui->Edit5), ui->Shape1->farbe(), text1252(ui->Edit3),
                          text1252(ui->Edit6), text1252(ui->Edit2), text1252(ui->Edit1));
    if (!i) {
        QMessageBox::critical(this, QStringLiteral("Horalo"),
                              QStringLiteral("Der Stundenplan ist voll: er fasst höchstens %1 Einträge.")
                                  .arg(plangroesse));
        return false;
    }
    {
        QScopedValueRollback<bool> programm(programmwahl_, true);
        liste_->zeileEinfuegen(*i);
    }
    auswaehlen(*i);
    CheckListBox1Click();
    return true;
}

void TForm1::Button1Click()
{
    if (hinzufuegen())
        emit tabelleGeaendert();
}

void TForm1::Button2Click()
{
    const int i = auswahl();
    if (i < 0)
        return;
    // Never full here: the old entry has just made room.
    loeschen(i);
    hinzufuegen();
    emit tabelleGeaendert();
}

void TForm1::deleteClick()
{
    const int i = auswahl();
    if (i < 0)
        return;
    loeschen(i);
    auswaehlen(i < liste_->rowCount() ? i : i - 1);
    CheckListBox1Click();
    emit tabelleGeaendert();
}

void TForm1::CheckListBox1Click()
{
    const int i = auswahl();
    const plantype* e = liste_->eintrag(i);
    if (!e)
        return;
    ui->ComboBox1->setCurrentIndex(tagindex(e->Tag));
    ui->Shape1->setFarbe(e->Farbe);
    // The program's own texts: what the file held goes back as it was.
    beginnText_ = QString::fromStdString(zahl_zu_text(minuten_zu_hhmm(e->Beginn)));
    beginnMinuten_ = e->Beginn;
    programmtext_setzen(ui->Edit4, beginnText_);
    programmtext_setzen(ui->Edit5, QString::fromStdString(zahl_zu_text(e->Dauer)));
    programmtext_setzen(ui->Edit6, von1252(e->Trennzeichen));
    programmtext_setzen(ui->Edit1, von1252(e->Vorlesung));
    programmtext_setzen(ui->Edit2, von1252(e->Typ));
    programmtext_setzen(ui->Edit3, von1252(e->Hoersaal));
    // Long texts show from their start, not scrolled to their end.
    for (QLineEdit* feld : {ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit1, ui->Edit2, ui->Edit3})
        feld->setCursorPosition(0);
    emit auswahlGezeigt(i);
}

void TForm1::Button3Click()
{
    QColorDialog* dialog = colorDialog1();
    dialog->setCurrentColor(als_qcolor(ui->Shape1->farbe()));
    if (dialog->exec() == QDialog::Accepted)
        ui->Shape1->setFarbe(als_farbe(dialog->selectedColor()));
}

QFileDialog* TForm1::saveDialog1()
{
    if (!SaveDialog1) {
        SaveDialog1 = new QFileDialog(this);
        SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
        SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
        SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
        SaveDialog1->setFileMode(QFileDialog::AnyFile);
        SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
        // Read here, on first use, so that the start reads no settings.
        if (const QString ordner = letzter_ordner(); !ordner.isEmpty())
            SaveDialog1->setDirectory(ordner);
    }
    return SaveDialog1;
}

QFileDialog* TForm1::openDialog1()
{
    if (!OpenDialog1) {
        OpenDialog1 = new QFileDialog(this);
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
        OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
        OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
        // Open accepts the name of a file that does not exist.
        OpenDialog1->setFileMode(QFileDialog::AnyFile);
        if (const QString ordner = letzter_ordner(); !ordner.isEmpty())
            OpenDialog1->setDirectory(ordner);
    }
    return OpenDialog1;
}

QColorDialog* TForm1::colorDialog1()
{
    if (!ColorDialog1) {
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
        ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
    }
    return ColorDialog1;
}

}  // namespace horalo
