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
#include <QMenuBar>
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
    liste_ = new Eintragsliste(*plan_, this);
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
                auswahlZeigen();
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

void TForm1::befehleVerbinden()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::hinzufuegen);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::aendern);
    connect(ui->delete_, &QPushButton::clicked, this, &TForm1::loeschen);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::textfarbeWaehlen);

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
    move(290, 173);
}

void TForm1::FormCreate()
{
    // The form's title is the new timetable's, and nothing is unsaved yet.
    plan_->laden(ui->titel->text(), plantabelle{}, QString());
    ui->ComboBox1->setCurrentIndex(0);
    // "[*]" shows as "*" only while there are unsaved changes.
    setWindowTitle(QStringLiteral("Horalo v") + QLatin1String(horalo_version) + QStringLiteral("[*]"));
}

void TForm1::eintragZeigen(int i)
{
    if (i < 0 || i >= liste_->rowCount())
        return;
    auswaehlen(i);
    auswahlZeigen();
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

plantype TForm1::eingabe() const
{
    plantype e;
    e.Tag = nach1252(ui->ComboBox1->currentText());
    const QString beginnFeld = ui->Edit4->text();
    e.Beginn = !beginnText_.isNull() && beginnFeld == beginnText_ ? beginnMinuten_
                                                                  : beginn_aus_text(nach1252(beginnFeld));
    e.Dauer = dauer_aus_text(text1252(ui->Edit5));
    e.Vorlesung = text1252(ui->Edit1);
    e.Typ = text1252(ui->Edit2);
    e.Hoersaal = text1252(ui->Edit3);
    e.Trennzeichen = text1252(ui->Edit6);
    e.Farbe = ui->Shape1->farbe();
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
        QMessageBox::critical(this, QStringLiteral("Horalo"),
                              QStringLiteral("Der Stundenplan ist voll: er fasst höchstens %1 Einträge.")
                                  .arg(plangroesse));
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

void TForm1::textfarbeWaehlen()
{
    QColorDialog* dialog = farbdialog();
    dialog->setCurrentColor(farbe_zu_qcolor(ui->Shape1->farbe()));
    if (dialog->exec() == QDialog::Accepted)
        ui->Shape1->setFarbe(qcolor_zu_farbe(dialog->selectedColor()));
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
