// The main window, driven through its real widgets found by object name.
#include "dokument/kodierung.h"
#include "fenster/eingabefilter.h"
#include "fenster/farbfeld.h"
#include "fenster/hauptfenster.h"
#include "zeichnung/farbkontrast.h"
#include "model/plan.h"
#include "model/zeile.h"
#include "programm/sprache.h"
#include "storage/ini.h"

#include "fenstertest.h"

#include <horalo/version.h>

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <memory>

using namespace horalo;
using namespace fenstertest;

namespace {

// Operates a real TForm1 through its child widgets and compares three views of one timetable: the
// input fields, the list lines and the stored table. init builds a new window for each data row
// and cleanup destroys it, so no row inherits entries from another. Input goes through
// setzeFelder, klick and klickeZeile; felder, zeilen and auswahl read the result back, and
// listeStimmt holds the lines against the table. Where a test needs a prepared table, it loads one
// through stundenplan().laden instead of clicking. A test that meets a modal dialog creates its
// Dialogfahrer before the click or key that opens it.
const QString startzeile = QStringLiteral("Mo 08:15-09:45 (90 min)  Vorlesung Typ / Hörsaal");

// The texts of seven input fields as they are shown, before conversion to numbers. The members are
// all QString, so two swapped values in a brace list still compile; the order is day, begin,
// duration, lecture, type, separator, room. The week choice and the colour are not in it and are
// checked through their own widgets.
struct Felder {
    QString tag, beginn, dauer, vorlesung, typ, trenn, saal;
};

// QCOMPARE needs this to compare two sets of fields. A member added to Felder has to be added here
// and in toString too, otherwise a difference in it goes unnoticed or unreported.
bool operator==(const Felder& a, const Felder& b)
{
    return a.tag == b.tag && a.beginn == b.beginn && a.dauer == b.dauer
           && a.vorlesung == b.vorlesung && a.typ == b.typ && a.trenn == b.trenn
           && a.saal == b.saal;
}

}  // namespace

class TestFenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startzustand();
    void steuerelemente_data();
    void steuerelemente();
    void aussehen();
    void menue();
    void menueZugang();
    void menueTasten_data();
    void menueTasten();

    void hinzufuegenMitStartwerten();
    void hinzufuegenSchreibtZurueck_data();
    void hinzufuegenSchreibtZurueck();
    void aendernNachFreitag();
    void wochenwahl_data();
    void wochenwahl();
    void aendernBehaeltBeginn_data();
    void aendernBehaeltBeginn();
    void loeschenWaehlt_data();
    void loeschenWaehlt();
    void ohneAuswahlNichts_data();
    void ohneAuswahlNichts();
    void auswahlBleibt_data();
    void auswahlBleibt();
    void benutzerwahlZeigt_data();
    void benutzerwahlZeigt();
    void befehlZeigtGenauEinmal_data();
    void befehlZeigtGenauEinmal();
    void tabelleErsetzen_data();
    void tabelleErsetzen();
    void modellvertrag_data();
    void modellvertrag();

    void farbdialog_data();
    void farbdialog();

    void tabulatorreihenfolge();
    void anker_data();
    void anker();
    void kleinsteGroesse();

    void malen_data();
    void malen();

    void zeichensatz_data();
    void zeichensatz();
    void hinweisLaesstKlickDurch_data();
    void hinweisLaesstKlickDurch();
    void volleTabelle();
    void aendernInVollerTabelle();

private:
    // Finds a child of the window by object name and type at any depth. A wrong name or a wrong
    // type ends the whole run through qFatal, so callers use the result without a null check. The
    // default type QWidget is enough where geometry, tool tip or focus is tested; menueZugang also
    // uses it for QAction and QMenu.
    template <class T = QWidget>
    T* kind(const char* name) const
    {
        T* w = fenster->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit* feld(const char* name) const { return kind<QLineEdit>(name); }
    QListView* liste() const { return kind<QListView>("eintragListe"); }

    QStringList zeilen() const;
    int auswahl() const;
    Felder felder() const;
    void setzeFelder(const Felder& f);
    void klick(const char* button);
    void klickeZeile(int zeile, Qt::KeyboardModifiers mod = Qt::NoModifier);
    void hinzu(const char* tag, const char* beginn, const char* vorlesung);
    // The list shows the table: as many lines as entries, line i from plan[i].
    bool listeStimmt() const;

    std::unique_ptr<Hauptfenster> fenster;
    Skriptfragen* fragen = nullptr;
    // Checks every change of the list against Qt's model contract, in every
    // test; a broken promise ends the test run.
    std::unique_ptr<QAbstractItemModelTester> vertrag;
};

// A command given to the window in a test row.
using Fensterbefehl = std::function<void(TestFenster&)>;
// Lets Qt's meta type system carry the std::function, so that addColumn can declare a column of it
// and QFETCH can take it out of the row again.
Q_DECLARE_METATYPE(Fensterbefehl)

void TestFenster::initTestCase()
{
    // Has to happen before a window or dialog exists. farbdialog expects "Abbrechen" on a button
    // whose text comes from Qt's own dialog, not from this program. If this check fails, QTest
    // skips the test functions, and the message names the missing package instead of a wrong
    // button text.
    QVERIFY2(deutsch_einrichten(*QCoreApplication::instance()),
             "Qt's German translation (qt6-translations-l10n) is missing");
}

void TestFenster::init()
{
    // The real dialogs, through a script a test may take them from.
    auto skript = std::make_unique<Skriptfragen>();
    fragen = skript.get();
    fenster = std::make_unique<Hauptfenster>(std::move(skript));
    fragen->echt = std::make_unique<Qtfragen>(fenster.get());
    vertrag = std::make_unique<QAbstractItemModelTester>(
        liste()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get(), ohneFrist));
}

// Also runs after a failed row. A tool tip is a top-level window that can outlast its row, and
// hinweisLaesstKlickDurch looks at the visible top-level windows, so it is hidden here. The tester
// goes before the window, so it does not watch the list being torn down.
void TestFenster::cleanup()
{
    QToolTip::hideText();
    vertrag.reset();
    fenster.reset();
}

// Reads the lines from the model and not from the screen, so lines scrolled out of view are
// included. What is painted is tested in malen.
QStringList TestFenster::zeilen() const
{
    QStringList out;
    const QAbstractItemModel* m = liste()->model();
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->index(i, 0).data().toString();
    return out;
}

// Gives the row of the first selected index, or -1 if none is selected. It asks the selection
// model; the view's current index is a separate state, and auswahlBleibt compares both.
int TestFenster::auswahl() const
{
    const QModelIndexList gewaehlt = liste()->selectionModel()->selectedIndexes();
    return gewaehlt.isEmpty() ? -1 : gewaehlt.first().row();
}

// Reads the fields in the member order of Felder. The texts are taken as shown, so "815" and
// "0815" count as different.
Felder TestFenster::felder() const
{
    return {kind<QComboBox>("tagFeld")->currentText(), feld("beginnFeld")->text(),
            feld("dauerFeld")->text(), feld("vorlesungFeld")->text(), feld("typFeld")->text(),
            feld("trennzeichenFeld")->text(), feld("hoersaalFeld")->text()};
}

// Writes the fields from the program, past the checks that typed or pasted input meets;
// zeichensatz covers those. The day has to be one of the five in the box, because findText gives
// -1 for an unknown text and the box would then show no day. The week and the colour keep their
// previous values.
void TestFenster::setzeFelder(const Felder& f)
{
    auto* tag = kind<QComboBox>("tagFeld");
    tag->setCurrentIndex(tag->findText(f.tag));
    feld("beginnFeld")->setText(f.beginn);
    feld("dauerFeld")->setText(f.dauer);
    feld("vorlesungFeld")->setText(f.vorlesung);
    feld("typFeld")->setText(f.typ);
    feld("trennzeichenFeld")->setText(f.trenn);
    feld("hoersaalFeld")->setText(f.saal);
}

// Sends the click straight to the button, at its centre. A widget lying on top would not catch it,
// so hinweisLaesstKlickDurch sends its click to the window instead.
void TestFenster::klick(const char* button)
{
    QTest::mouseClick(kind<QPushButton>(button), Qt::LeftButton);
}

// The rectangle of a line outside the visible part lies outside the viewport, so the line is
// scrolled into view before its place is asked for. The click goes to the viewport because
// visualRect counts in its coordinates and item views take their mouse events there. The modifier
// allows a Ctrl+click.
void TestFenster::klickeZeile(int zeile, Qt::KeyboardModifiers mod)
{
    const QModelIndex index = liste()->model()->index(zeile, 0);
    liste()->scrollTo(index);
    QTest::mouseClick(liste()->viewport(), Qt::LeftButton, mod, liste()->visualRect(index).center());
}

// Adds through the real button, with the duration, type, separator and room fixed. The added entry
// is the selected line afterwards, wherever the sort order puts it, and the fields show it. Begin
// is in hhmm as typed, "815" for 8:15, while eintrag takes minutes.
void TestFenster::hinzu(const char* tag, const char* beginn, const char* vorlesung)
{
    setzeFelder({tag, beginn, "90", vorlesung, "V", "/", "HS"});
    klick("hinzufuegenKnopf");
}

// The sizes are compared first because the loop indexes both sides with the same i. The table
// holds Windows-1252 bytes, so the line built from an entry is converted to Unicode before the
// comparison. The selection is not looked at.
bool TestFenster::listeStimmt() const
{
    const plantabelle& t = fenster->tabelle();
    const QStringList z = zeilen();
    if (z.size() != t.anzahl)
        return false;
    for (int i = 0; i < t.anzahl; ++i)
        if (z[i] != von1252(zeile(t.plan[static_cast<std::size_t>(i)])))
            return false;
    return true;
}

namespace QTest {
// Gives QCOMPARE the text for a failed comparison; without it the message would not show the two
// values. QTest frees the result with delete[], which matches the new[] in qstrdup. The
// specialisation has to stand before the first QCOMPARE of two Felder, since that would
// instantiate the general template.
template <>
char* toString(const Felder& f)
{
    return qstrdup(QStringList{f.tag, f.beginn, f.dauer, f.vorlesung, f.typ, f.trenn, f.saal}
                       .join(QStringLiteral(" | "))
                       .toUtf8()
                       .constData());
}
}  // namespace QTest

void TestFenster::startzustand()
{
    QCOMPARE(fenster->objectName(), QStringLiteral("Form1"));
    // The title bar shows "Horalo v0.3"; the placeholder shows "*" only while
    // there are unsaved changes.
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Horalo v") + QLatin1String(horalo_version) + "[*]");
    QCOMPARE(fenster->windowHandle()->title(), QStringLiteral("Horalo v") + QLatin1String(horalo_version));
    QVERIFY(!fenster->isWindowModified());
    QCOMPARE(fenster->tabelle().anzahl, 0);
    QCOMPARE(zeilen(), QStringList());
    QCOMPARE(auswahl(), -1);
    QCOMPARE(felder(), (Felder{"Mo", "815", "90", "Vorlesung", "Typ", "/", "Hörsaal"}));
    QCOMPARE(fenster->titelText(), QStringLiteral("Persönlicher Stundenplan"));
    QCOMPARE(kind<Farbfeld>("farbfeld")->farbe(), 0);

    auto* tag = kind<QComboBox>("tagFeld");
    QVERIFY(!tag->isEditable());
    QStringList tage;
    for (int i = 0; i < tag->count(); ++i)
        tage << tag->itemText(i);
    QCOMPARE(tage, (QStringList{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}));

    auto* woche = kind<QComboBox>("wocheFeld");
    QVERIFY(!woche->isEditable());
    QStringList wochen;
    for (int i = 0; i < woche->count(); ++i)
        wochen << woche->itemText(i);
    QCOMPARE(wochen, (QStringList{"jede Woche", "A-Woche", "B-Woche"}));
    QCOMPARE(woche->currentIndex(), 0);

    // Client area under the menu bar, at the designed place on the screen.
    QCOMPARE(fenster->centralWidget()->size(), QSize(505, 389));
    QCOMPARE(fenster->centralWidget()->mapTo(fenster.get(), QPoint(0, 0)),
             QPoint(0, fenster->menuBar()->height()));
    QCOMPARE(fenster->pos(), QPoint(290, 173));
}

// Places are relative to the central widget, which begins under the menu bar. An empty text stands
// for a control that has no caption of its own, such as the list.
void TestFenster::steuerelemente_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hinweis");

    QTest::newRow("titel") << "titel" << QRect(16, 8, 473, 21) << "Persönlicher Stundenplan" << "";
    QTest::newRow("eintragListe") << "eintragListe" << QRect(16, 40, 473, 265) << "" << "";
    QTest::newRow("tagFeld") << "tagFeld" << QRect(16, 320, 41, 21) << "Mo" << "Tag";
    QTest::newRow("beginnFeld") << "beginnFeld" << QRect(104, 320, 33, 21) << "815"
                           << "von (hhmm z.B. 1315 anstatt 13:15)";
    QTest::newRow("dauerFeld") << "dauerFeld" << QRect(176, 320, 33, 21) << "90" << "Dauer (min)";
    QTest::newRow("vorlesungFeld") << "vorlesungFeld" << QRect(224, 320, 105, 21) << "Vorlesung" << "Vorlesung";
    QTest::newRow("typFeld") << "typFeld" << QRect(336, 320, 49, 21) << "Typ" << "Typ (V, Ü, S, ...)";
    QTest::newRow("trennzeichenFeld") << "trennzeichenFeld" << QRect(392, 320, 17, 21) << "/" << "Trennzeichen";
    QTest::newRow("hoersaalFeld") << "hoersaalFeld" << QRect(416, 320, 73, 21) << "Hörsaal" << "Hörsaal";
    QTest::newRow("textfarbeKnopf") << "textfarbeKnopf" << QRect(32, 352, 75, 25) << "Textfarbe" << "";
    QTest::newRow("loeschenKnopf") << "loeschenKnopf" << QRect(224, 352, 75, 25) << "Löschen" << "";
    QTest::newRow("aendernKnopf") << "aendernKnopf" << QRect(320, 352, 75, 25) << "Ändern" << "";
    QTest::newRow("hinzufuegenKnopf") << "hinzufuegenKnopf" << QRect(416, 352, 75, 25) << "Hinzufügen" << "";
    // The swatch covers x from 16 to 80 and "Textfarbe" starts at 32, so a strip of 16 pixels, 16
    // to 31, stays visible. aussehen probes on both sides of that edge.
    QTest::newRow("farbfeld") << "farbfeld" << QRect(16, 352, 65, 25) << "" << "";
    // In the gap between "Textfarbe" and "Löschen", 8 pixels from each.
    QTest::newRow("wocheFeld") << "wocheFeld" << QRect(115, 354, 101, 21) << "jede Woche" << "Woche";
    // Labels size themselves to their text; only their place is fixed.
    QTest::newRow("beginnBeschriftung") << "beginnBeschriftung" << QRect(64, 324, -1, -1) << "Beginn" << "";
    QTest::newRow("dauerBeschriftung") << "dauerBeschriftung" << QRect(144, 324, -1, -1) << "Dauer" << "";
}

void TestFenster::steuerelemente()
{
    QFETCH(QString, name);
    QFETCH(QRect, ort);
    QFETCH(QString, text);
    QFETCH(QString, hinweis);

    QWidget* w = kind(name.toLatin1().constData());
    if (ort.width() < 0) {
        QCOMPARE(w->pos(), ort.topLeft());
        QVERIFY2(w->width() >= w->sizeHint().width(), "label text cut off");
    } else {
        QCOMPARE(w->geometry(), ort);
    }
    QCOMPARE(w->toolTip(), hinweis);

    // Stays empty for a widget that is none of the types below. The list and the swatch end up
    // there, and their rows expect an empty text.
    QString istText;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        istText = e->text();
        // Ties the length limit of the text fields to the constant in storage/ini.h: if one
        // changes without the other, this fails. The cast gives both sides the same type, as
        // QCOMPARE requires.
        QCOMPARE(e->maxLength(), int(ini_wertlaenge));
        QVERIFY(e->validator());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        istText = b->text();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        istText = l->text();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        istText = c->currentText();
    }
    QCOMPARE(istText, text);

    // A screen reader names every field by its label or hint.
    if (!qobject_cast<QLabel*>(w))
        QVERIFY2(!w->accessibleName().isEmpty(), "no accessible name");
}

void TestFenster::aussehen()
{
    // QFontInfo names the font that was really found, not the one asked for. Several families are
    // therefore accepted, while the pixel size has to match exactly.
    const QFontInfo liste(kind<QListView>("eintragListe")->font());
    QVERIFY2(liste.family() == "Courier New" || liste.family() == "Liberation Mono",
             qPrintable(liste.family()));
    // The columns of a list line are made with blanks, such as "(90 min)" with two blanks behind
    // it and "(120 min)" with one. They line up only if all characters have the same width.
    QVERIFY(liste.fixedPitch());
    QCOMPARE(liste.pixelSize(), 13);

    const QFontInfo schrift(feld("vorlesungFeld")->font());
    QCOMPARE(schrift.pixelSize(), 11);
    QVERIFY2(QStringList({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}).contains(schrift.family()),
             qPrintable(schrift.family()));

    // The narrow day and week choices still show each choice whole beside
    // the arrow (the label is drawn one pixel inside the text field on each
    // side).
    for (const char* name : {"tagFeld", "wocheFeld"}) {
        auto* wahl = kind<QComboBox>(name);
        // The box's own initStyleOption is protected, so the test fills in what the style needs to
        // work out the rectangles: the widget's state and size, that it is not editable, and all
        // its parts.
        QStyleOptionComboBox option;
        option.initFrom(wahl);
        option.editable = false;
        option.subControls = QStyle::SC_All;
        const QRect textfeld =
            wahl->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, wahl);
        const QRect pfeil =
            wahl->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, wahl);
        QVERIFY(textfeld.right() < pfeil.left());
        for (int i = 0; i < wahl->count(); ++i) {
            const qreal breite = QFontMetricsF(wahl->font()).boundingRect(wahl->itemText(i)).width();
            // The width is rounded up, since a text of 20.3 pixels needs 21. With the two pixels
            // of inner margin the edit field would then have to be at least 23 wide.
            QVERIFY2(textfeld.width() - 2 >= std::ceil(breite), qPrintable(wahl->itemText(i)));
        }
    }

    auto* knopf = kind<QPushButton>("textfarbeKnopf");
    QCOMPARE(knopf->palette().color(QPalette::ButtonText), QColor(0, 255, 255));

    // The swatch shows to the left of the button and lies under it.
    QWidget* mitte = fenster->centralWidget();
    QCOMPARE(mitte->childAt(20, 364), kind("farbfeld"));
    QCOMPARE(mitte->childAt(40, 364), static_cast<QWidget*>(knopf));
    // The same rectangle as the swatch, so pixel (8, 12) of the image is (24, 364) of the central
    // widget. That lies in the strip left of the button, and black is colour 0, the start value.
    const QImage bild = mitte->grab(QRect(16, 352, 65, 25)).toImage();
    QCOMPARE(bild.pixelColor(8, 12), QColor(Qt::black));
}

void TestFenster::menue()
{
    const QList<QMenu*> menues = fenster->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(menues.size(), 1);
    QMenu* datei = menues.first();
    QCOMPARE(datei->objectName(), QStringLiteral("Datei"));
    QCOMPARE(datei->title(), QStringLiteral("&Stundenplan"));
    QCOMPARE(fenster->menuBar()->actions(), QList<QAction*>{datei->menuAction()});

    // Shortcut keys where users expect them, on no other item.
    const QMap<QString, QString> tasten{{"Ö&ffnen...", "Ctrl+O"}, {"Spei&chern", "Ctrl+S"},
                                        {"&Drucken...", "Ctrl+P"}, {"&Neu", "Ctrl+N"},
                                        {"&Beenden", "Ctrl+Q"}};
    QStringList namen, texte;
    for (QAction* a : datei->actions()) {
        namen << a->objectName();
        texte << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(a->shortcut().toString(), tasten.value(a->text()));
    }
    // The form's own items come first, as they always were.
    QCOMPARE(namen.mid(0, 5), (QStringList{"laden1", "speichern1", "N1", "portrait", "landscape"}));
    QCOMPARE(texte.mid(0, 5), (QStringList{"Ö&ffnen...", "&Speichern...", "-",
                                           "&Exportieren (ps, &Hochformat)...",
                                           "&Exportieren (ps, &Querformat)..."}));
    // The week page's commands right behind the exports.
    QCOMPARE(namen.mid(5, 4), (QStringList{"pdf", "drucken", "seitenansicht", "wochenansicht"}));
    // The program's further commands follow them, in this order.
    const QStringList folge{"Als &PDF exportieren...", "&Drucken...", "Seiten&ansicht...",
                            "&Wochenansicht", "Als Bi&ld exportieren...", "&Kalender exportieren (iCalendar)...",
                            "Kalender &importieren (iCalendar)...", "Kalender s&ynchronisieren...",
                            "&Termine...", "Spei&chern", "&Neu",
                            "&Zuletzt geöffnet", "&Beenden"};
    QStringList weitere = texte.mid(5);
    weitere.removeAll(QStringLiteral("-"));
    for (const QString& text : folge)
        QVERIFY2(weitere.contains(text), qPrintable(text));
    // New is the last command before the recent files.
    QCOMPARE(namen.at(namen.size() - 5), QStringLiteral("neu1"));
    // The import right behind the export, with an access key of its own.
    const qsizetype kalender = namen.indexOf(QStringLiteral("kalender1"));
    QCOMPARE(namen.value(kalender + 1), QStringLiteral("kalenderimport"));
    QCOMPARE(texte.value(kalender + 1), QStringLiteral("Kalender &importieren (iCalendar)..."));
    for (const QString& text : texte) {
        const qsizetype taste = text.indexOf(QLatin1Char('&'));
        if (text != texte.value(kalender + 1) && taste >= 0)
            QVERIFY2(text.at(taste + 1).toLower() != QLatin1Char('i'), qPrintable(text));
    }
    qsizetype davor = -1;
    for (const QString& text : weitere) {
        const qsizetype stelle = folge.indexOf(text);
        QVERIFY2(stelle > davor, qPrintable(text));
        davor = stelle;
    }
    // Behind a separator the recent files, behind another "Beenden" (Ctrl+Q),
    // whatever else comes between.
    QCOMPARE(namen.mid(namen.size() - 4), (QStringList{"N2", "zuletzt", "N3", "beenden1"}));
    QCOMPARE(texte.mid(texte.size() - 4), (QStringList{"-", "&Zuletzt geöffnet", "-", "&Beenden"}));
    QVERIFY(datei->actions().at(datei->actions().size() - 3)->menu());
}

// Every item's spoken name is its caption without access marks, and each
// underlined letter belongs to one item, but for the "E" of both PostScript
// exports.
void TestFenster::menueZugang()
{
    auto* datei = kind<QMenu>("Datei");
    QAccessibleInterface* menue = QAccessible::queryAccessibleInterface(datei);
    QVERIFY(menue);
    const QMap<QString, QString> gesprochen{
        {"laden1", "Öffnen..."},
        {"speichern1", "Speichern..."},
        {"speichern", "Speichern"},
        {"portrait", "Exportieren (ps, Hochformat)..."},
        {"landscape", "Exportieren (ps, Querformat)..."},
        {"pdf", "Als PDF exportieren..."},
        {"drucken", "Drucken..."},
        {"seitenansicht", "Seitenansicht..."},
        {"wochenansicht", "Wochenansicht"},
        {"kalender1", "Kalender exportieren (iCalendar)..."},
        {"neu1", "Neu"},
        {"zuletzt", "Zuletzt geöffnet"},
        {"beenden1", "Beenden"}};
    const QRegularExpression zeichen(QStringLiteral("&(.)"));
    QMap<QChar, QStringList> buchstaben;
    QStringList gesehen;
    QCOMPARE(menue->childCount(), datei->actions().size());
    for (int i = 0; i < menue->childCount(); ++i) {
        QAction* a = datei->actions().at(i);
        QAccessibleInterface* punkt = menue->child(i);
        QVERIFY(punkt);
        QCOMPARE(punkt->object(), a);
        if (a->isSeparator())
            continue;
        const QString name = punkt->text(QAccessible::Name);
        QVERIFY2(!name.contains(QLatin1Char('&')), qPrintable(name));
        QCOMPARE(name, gesprochen.value(a->objectName(), QString(a->text()).remove(QLatin1Char('&'))));
        gesehen << a->objectName();
        QStringList eigene;
        for (const QRegularExpressionMatch& m : zeichen.globalMatch(a->text())) {
            eigene << m.captured(1).toUpper();
            buchstaben[m.captured(1).toUpper().at(0)] << a->objectName();
        }
        QVERIFY2(!eigene.isEmpty(), qPrintable(a->text()));
    }
    for (const QString& name : gesprochen.keys())
        QVERIFY2(gesehen.contains(name), qPrintable(name));
    for (auto it = buchstaben.cbegin(); it != buchstaben.cend(); ++it) {
        const QStringList erwartet = it.key() == QLatin1Char('E') ? QStringList{"portrait", "landscape"}
                                                                   : QStringList{it.value().first()};
        QVERIFY2(it.value() == erwartet, qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(it.value().join(", "))));
    }
    // The key that chooses an export alone is the one a screen reader tells.
    const auto taste = [&](const char* name) {
        QAccessibleInterface* punkt = QAccessible::queryAccessibleInterface(kind<QAction>(name));
        return punkt ? punkt->text(QAccessible::Accelerator) : QStringLiteral("(none)");
    };
    QCOMPARE(taste("portrait"), QStringLiteral("Alt+H"));
    QCOMPARE(taste("landscape"), QStringLiteral("Alt+Q"));
}

void TestFenster::menueTasten_data()
{
    QTest::addColumn<QString>("tasten");  // typed into the open menu; "\r" is Return
    QTest::addColumn<QString>("ausgeloest");
    QTest::addColumn<QString>("dialog");  // the title of the dialog it opened
    QTest::addColumn<QString>("hervorgehoben");  // the item marked while the menu stays open

    QTest::newRow("H: portrait export") << "h" << "portrait" << "Exportieren" << "";
    QTest::newRow("Q: landscape export") << "q" << "landscape" << "Exportieren" << "";
    QTest::newRow("E marks the first export") << "e" << "" << "" << "portrait";
    QTest::newRow("E, E marks the second") << "ee" << "" << "" << "landscape";
    QTest::newRow("E, Return: portrait") << "e\r" << "portrait" << "Exportieren" << "";
    QTest::newRow("E, E, Return: landscape") << "ee\r" << "landscape" << "Exportieren" << "";
    QTest::newRow("E three times goes round") << "eee\r" << "portrait" << "Exportieren" << "";
    QTest::newRow("E, then H") << "eh" << "portrait" << "Exportieren" << "";
    QTest::newRow("P: PDF") << "p" << "pdf" << "Als PDF exportieren" << "";
    QTest::newRow("A: page preview") << "a" << "seitenansicht" << "Seitenansicht" << "";
    QTest::newRow("K: calendar") << "k" << "kalender1" << "Kalender exportieren" << "";
    QTest::newRow("W: week window") << "w" << "wochenansicht" << "" << "";
    QTest::newRow("L: the week as a picture") << "l" << "bild" << "Als Bild exportieren" << "";
    QTest::newRow("N: New") << "n" << "neu1" << "" << "";
    QTest::newRow("C: Save, without a file through its dialog") << "c" << "speichern" << "Speichern unter" << "";
    QTest::newRow("Z: recent files open") << "z" << "" << "" << "zuletzt";
    QTest::newRow("a letter of no item") << "x" << "" << "" << "";
}

// The real menu, opened as a click on the menu bar opens it, and keys typed
// into it.
void TestFenster::menueTasten()
{
    QFETCH(QString, tasten);
    QFETCH(QString, ausgeloest);
    QFETCH(QString, dialog);
    QFETCH(QString, hervorgehoben);

    auto* datei = kind<QMenu>("Datei");
    QStringList ausgeloeste;
    // Listens to all items of the menu, not just the expected one, so a key that triggers a second
    // item makes the list too long and fails.
    for (QAction* a : datei->actions())
        connect(a, &QAction::triggered, this, [&ausgeloeste, a] { ausgeloeste << a->objectName(); });
    QString titel;
    // A dialog runs its own event loop inside the key press that opens it, so the driver has to be
    // ready beforehand. It notes the title and rejects the dialog; the key press can then return,
    // and nothing is exported or printed.
    Dialogfahrer<QDialog> fahrer([&](QDialog* d) {
        titel = d->windowTitle();
        d->reject();
    });

    fenster->menuBar()->setActiveAction(datei->menuAction());
    QVERIFY(QTest::qWaitForWindowExposed(datei, ohneFrist));
    for (const QChar c : tasten) {
        if (c == QLatin1Char('\r'))
            QTest::keyClick(datei, Qt::Key_Return);
        else
            QTest::keyClick(datei, c.toLatin1());
    }

    // Compares whole lists, so triggering nothing, the wrong item, or the right item twice all
    // fail.
    QCOMPARE(ausgeloeste, ausgeloest.isEmpty() ? QStringList() : QStringList{ausgeloest});
    QCOMPARE(titel, dialog);
    if (ausgeloest.isEmpty()) {
        QVERIFY(datei->isVisible());
        QCOMPARE(datei->activeAction() ? datei->activeAction()->objectName() : QString(), hervorgehoben);
    } else {
        QVERIFY(!datei->isVisible());
    }
}

// 815 is read as 8 * 60 + 15 = 495 minutes, and 495 + 90 = 585 is 9:45, the end shown in
// startzeile. The room is stored in Windows-1252, where the umlaut is the single byte F6.
void TestFenster::hinzufuegenMitStartwerten()
{
    klick("hinzufuegenKnopf");
    QCOMPARE(zeilen(), QStringList{startzeile});
    QCOMPARE(auswahl(), 0);
    const plantype& e = fenster->tabelle().plan[0];
    QCOMPARE(fenster->tabelle().anzahl, 1);
    QCOMPARE(e.Beginn, 495);
    QCOMPARE(e.Dauer, 90);
    QCOMPARE(e.Farbe, 0);
    QCOMPARE(e.Hoersaal, std::string("H\xF6rsaal"));
    QCOMPARE(felder(), (Felder{"Mo", "815", "90", "Vorlesung", "Typ", "/", "Hörsaal"}));
}

void TestFenster::hinzufuegenSchreibtZurueck_data()
{
    QTest::addColumn<QString>("beginn");
    QTest::addColumn<QString>("dauer");
    QTest::addColumn<QString>("beginnDanach");
    QTest::addColumn<QString>("dauerDanach");
    QTest::addColumn<QString>("zeile");

    QTest::newRow("minutes past 59 carry") << "1375" << "90" << "1415" << "90"
                                           << "Mo 14:15-15:45 (90 min)  X       V / HS";
    QTest::newRow("letters give the defaults") << "abc" << "xyz" << "815" << "90"
                                               << "Mo 08:15-09:45 (90 min)  X       V / HS";
    QTest::newRow("blank in front is skipped") << " 900" << "" << "900" << "90"
                                               << "Mo 09:00-10:30 (90 min)  X       V / HS";
    QTest::newRow("blank behind is no number") << "900 " << "45" << "815" << "45"
                                               << "Mo 08:15-09:00 (45 min)  X       V / HS";
    QTest::newRow("hexadecimal") << "$3E8" << "0x78" << "1000" << "120"
                                 << "Mo 10:00-12:00 (120 min) X       V / HS";
    QTest::newRow("negative kept") << "-130" << "-5" << "-130" << "-5"
                                   << "Mo 0-1:0-30-0-1:0-35 (-5 min)  X       V / HS";
    QTest::newRow("typed time and minutes") << "9:30 Uhr" << "45 min" << "930" << "45"
                                            << "Mo 09:30-10:15 (45 min)  X       V / HS";
    QTest::newRow("time with a full stop") << "13.15" << "60Min." << "1315" << "60"
                                           << "Mo 13:15-14:15 (60 min)  X       V / HS";
}

// After Add the fields show the entry as stored, not the text as entered. So the fields and the
// list line have to agree on the same converted values.
void TestFenster::hinzufuegenSchreibtZurueck()
{
    QFETCH(QString, beginn);
    QFETCH(QString, dauer);
    QFETCH(QString, beginnDanach);
    QFETCH(QString, dauerDanach);
    QFETCH(QString, zeile);

    setzeFelder({"Mo", beginn, dauer, "X", "V", "/", "HS"});
    klick("hinzufuegenKnopf");
    QCOMPARE(feld("beginnFeld")->text(), beginnDanach);
    QCOMPARE(feld("dauerFeld")->text(), dauerDanach);
    QCOMPARE(zeilen(), QStringList{zeile});
    QCOMPARE(auswahl(), 0);
}

// The field shows hours * 100 + minutes, which can leave 32 bits although the minutes fit.
// 1288490188 minutes are 21474836 hours and 28 minutes, shown as 2147483628, just inside; 20
// minutes later the field shows 2147483648, one beyond the largest 32-bit value.
void TestFenster::aendernBehaeltBeginn_data()
{
    QTest::addColumn<int>("beginn");    // minutes, as a file may hold them
    QTest::addColumn<QString>("text");  // what Show selection puts into the field
    QTest::addColumn<QString>("getippt");  // typed over it before Change (empty: untouched)
    QTest::addColumn<int>("danach");    // the begin Change stores

    const QString nichts;
    QTest::newRow("8:15") << 495 << "815" << nichts << 495;
    // Guards the difference between a begin of 0 and a text that is no number, which would give
    // 8:15.
    QTest::newRow("midnight") << 0 << "0" << nichts << 0;
    QTest::newRow("one minute before midnight, negative") << -1 << "-1" << nichts << -1;
    QTest::newRow("hhmm just inside 32 bits") << 1288490188 << "2147483628" << nichts << 1288490188;
    QTest::newRow("hhmm just beyond 32 bits") << 1288490208 << "2147483648" << nichts << 1288490208;
    QTest::newRow("1300000000") << 1300000000 << "2166666640" << nichts << 1300000000;
    QTest::newRow("largest begin") << 2147483647 << "3579139407" << nichts << 2147483647;
    // Written as a subtraction because 2147483648 does not fit into an int; with a minus in front
    // the literal would have a wider type than the column. The field splits it into -35791394
    // hours and -8 minutes.
    QTest::newRow("smallest begin") << -2147483647 - 1 << "-3579139408" << nichts << -2147483647 - 1;
    // Typed text keeps its 32-bit rule: beyond it, no number, so 8:15.
    QTest::newRow("typed beyond 32 bits") << 1300000000 << "2166666640" << "2166666641" << 495;
    QTest::newRow("typed over an ordinary begin") << 495 << "815" << "1015" << 615;
}

// Whatever begin Show selection puts into the field reads back to the same
// minutes when Change follows without the field being touched.
void TestFenster::aendernBehaeltBeginn()
{
    QFETCH(int, beginn);
    QFETCH(QString, text);
    QFETCH(QString, getippt);
    QFETCH(int, danach);

    fenster->stundenplan().ersetzen("T", tabelleAus({eintrag("Mi", beginn, "Probe", 0xFF, 45)}), fenster->aktuelleDatei());
    QCOMPARE(feld("beginnFeld")->text(), text);
    if (!getippt.isEmpty()) {
        feld("beginnFeld")->selectAll();
        QTest::keyClicks(feld("beginnFeld"), getippt);
        QCOMPARE(feld("beginnFeld")->text(), getippt);
    }
    klick("aendernKnopf");

    QCOMPARE(fenster->tabelle().anzahl, 1);
    const plantype& e = fenster->tabelle().plan[0];
    QCOMPARE(e.Beginn, danach);
    QCOMPARE(QString::fromStdString(e.Tag), QStringLiteral("Mi"));
    QCOMPARE(e.Dauer, 45);
    QCOMPARE(e.Farbe, 0xFF);
    QVERIFY(listeStimmt());
    // Shown again as it is now stored.
    QCOMPARE(feld("beginnFeld")->text(), getippt.isEmpty() ? text : QString::number(minuten_zu_hhmm(danach)));
}

void TestFenster::aendernNachFreitag()
{
    hinzu("Fr", "1200", "Freitag");
    hinzu("Do", "1400", "Donnerstag");
    hinzu("Mo", "1000", "Wandert");
    hinzu("Di", "900", "Dienstag");
    hinzu("Mo", "815", "Montag");
    QCOMPARE(fenster->tabelle().plan[1].Vorlesung, std::string("Wandert"));

    klickeZeile(1);
    QCOMPARE(feld("vorlesungFeld")->text(), QStringLiteral("Wandert"));
    auto* tag = kind<QComboBox>("tagFeld");
    tag->setCurrentIndex(tag->findText("Fr"));
    klick("aendernKnopf");

    QStringList vorlesungen;
    for (int i = 0; i < fenster->tabelle().anzahl; ++i)
        vorlesungen << QString::fromStdString(fenster->tabelle().plan[i].Vorlesung);
    QCOMPARE(vorlesungen, (QStringList{"Montag", "Dienstag", "Donnerstag", "Wandert", "Freitag"}));
    QCOMPARE(auswahl(), 3);
    QVERIFY(zeilen()[3].startsWith("Fr 10:00-11:30"));
    QCOMPARE(felder(), (Felder{"Fr", "1000", "90", "Wandert", "V", "/", "HS"}));
    QVERIFY(listeStimmt());
}

// Add stores the week choice; Show selection sets it from the entry; Change
// keeps what it shows, so an A- or B-week entry stays one unless the user
// picks another kind.
void TestFenster::wochenwahl_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("gespeichert");  // the entry's kind before Change
    QTest::addColumn<int>("gewaehlt");     // chosen in the field before the click; -1: as shown
    QTest::addColumn<int>("danach");       // the kind stored
    QTest::addColumn<QString>("typ");      // the kind's text in the list line

    // Converted to int because the columns also hold -1, the mark for leaving the field as it is,
    // which is no wochenart.
    const int jede = int(wochenart::jede), a = int(wochenart::A), b = int(wochenart::B);
    QTest::newRow("Add, every week") << "hinzufuegenKnopf" << jede << jede << jede << "V";
    QTest::newRow("Add, A-week") << "hinzufuegenKnopf" << jede << a << a << "V A";
    QTest::newRow("Add, B-week") << "hinzufuegenKnopf" << jede << b << b << "V B";
    QTest::newRow("Change keeps an A-week") << "aendernKnopf" << a << -1 << a << "V A";
    QTest::newRow("Change keeps a B-week") << "aendernKnopf" << b << -1 << b << "V B";
    QTest::newRow("Change keeps every week") << "aendernKnopf" << jede << -1 << jede << "V";
    QTest::newRow("Change A-week to B-week") << "aendernKnopf" << a << b << b << "V B";
    QTest::newRow("Change B-week to every week") << "aendernKnopf" << b << jede << jede << "V";
}

void TestFenster::wochenwahl()
{
    QFETCH(QString, knopf);
    QFETCH(int, gespeichert);
    QFETCH(int, gewaehlt);
    QFETCH(int, danach);
    QFETCH(QString, typ);

    // Line 0 is held every week, line 1 of the kind under test; Show
    // selection of each sets the field.
    plantype anders = eintrag("Di", 600, "Probe");
    anders.Woche = gespeichert == int(wochenart::B) ? wochenart::A : wochenart::B;
    plantype e = eintrag("Mi", 600, "Probe");
    e.Woche = static_cast<wochenart>(gespeichert);
    fenster->stundenplan().ersetzen("T", tabelleAus({anders, e}), fenster->aktuelleDatei());
    auto* woche = kind<QComboBox>("wocheFeld");
    QCOMPARE(woche->currentIndex(), int(anders.Woche));
    klickeZeile(1);
    QCOMPARE(woche->currentIndex(), gespeichert);
    if (gewaehlt >= 0)
        woche->setCurrentIndex(gewaehlt);
    feld("hoersaalFeld")->setText("HS 9");
    klick(knopf.toLatin1().constData());

    const plantabelle& t = fenster->tabelle();
    const int i = knopf == "hinzufuegenKnopf" ? 2 : 1;
    QCOMPARE(t.anzahl, knopf == "hinzufuegenKnopf" ? 3 : 2);
    QCOMPARE(auswahl(), i);
    QCOMPARE(int(t.plan[i].Woche), danach);
    QCOMPARE(t.plan[i].Hoersaal, std::string("HS 9"));
    QCOMPARE(woche->currentIndex(), danach);
    QVERIFY2(zeilen()[i].endsWith("Probe   " + typ + " / HS 9"), qPrintable(zeilen()[i]));
    QVERIFY(listeStimmt());
    // The other entry is untouched.
    QCOMPARE(t.plan[0].Woche, anders.Woche);
}

void TestFenster::loeschenWaehlt_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("danach");
    QTest::addColumn<QString>("gezeigt");

    QTest::newRow("middle: the follower") << 3 << 1 << 1 << "E2";
    QTest::newRow("first: the follower") << 3 << 0 << 0 << "E1";
    QTest::newRow("last: the new last") << 3 << 2 << 1 << "E1";
    // With no line left there is nothing to show, so the fields still hold the deleted entry.
    QTest::newRow("only: nothing, fields keep it") << 1 << 0 << -1 << "E0";
}

void TestFenster::loeschenWaehlt()
{
    QFETCH(int, anzahl);
    QFETCH(int, zeile);
    QFETCH(int, danach);
    QFETCH(QString, gezeigt);

    // Begins of 800, 900 and 1000 on the same day keep the order of adding, so entry Ei stands in
    // line i. The differing begins also make each line unique, which the search for the deleted
    // line relies on. The temporary byte arrays live until the call is done.
    for (int i = 0; i < anzahl; ++i)
        hinzu("Di", QByteArray::number(800 + 100 * i).constData(),
              QByteArray("E" + QByteArray::number(i)).constData());
    klickeZeile(zeile);
    QCOMPARE(auswahl(), zeile);
    const QString geloescht = zeilen()[zeile];
    klick("loeschenKnopf");

    QCOMPARE(fenster->tabelle().anzahl, anzahl - 1);
    QVERIFY(listeStimmt());
    QVERIFY(!zeilen().contains(geloescht));
    QCOMPARE(auswahl(), danach);
    QCOMPARE(feld("vorlesungFeld")->text(), gezeigt);
    QCOMPARE(kind<QComboBox>("tagFeld")->currentText(), QStringLiteral("Di"));
}

void TestFenster::ohneAuswahlNichts_data()
{
    QTest::addColumn<QString>("knopf");

    QTest::newRow("Ändern, empty list") << "aendernKnopf";
    QTest::newRow("Löschen, empty list") << "loeschenKnopf";
}

// Only an empty list has no selected line: the user cannot clear it.
void TestFenster::ohneAuswahlNichts()
{
    QFETCH(QString, knopf);

    // Differs from the start values in each field, so a button that reset or reloaded the fields
    // would show.
    const Felder neu{"Fr", "1700", "30", "Neu", "S", "-", "Raum"};
    setzeFelder(neu);
    const QStringList vorher = zeilen();

    klick(knopf.toLatin1().constData());
    QCOMPARE(zeilen(), vorher);
    QVERIFY(listeStimmt());
    QCOMPARE(auswahl(), -1);
    QCOMPARE(felder(), neu);
}

void TestFenster::auswahlBleibt_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("knopf");

    // Two ways of clicking with two buttons each give four rows.
    for (const char* weg : {"ctrl-click on the selected line", "click below the lines"}) {
        QTest::newRow(qPrintable(QStringLiteral("Ändern after %1").arg(weg))) << weg << "aendernKnopf";
        QTest::newRow(qPrintable(QStringLiteral("Löschen after %1").arg(weg))) << weg << "loeschenKnopf";
    }
}

// A Ctrl+click on the selected line or a click on the empty area keeps the
// line selected, fields untouched, so Change and Delete still act on it.
void TestFenster::auswahlBleibt()
{
    QFETCH(QString, weg);
    QFETCH(QString, knopf);

    hinzu("Mo", "800", "A");
    hinzu("Mi", "800", "B");
    QCOMPARE(auswahl(), 1);
    const Felder neu{"Fr", "1700", "30", "Neu", "S", "-", "Raum"};
    setzeFelder(neu);
    QSignalSpy gezeigt(fenster.get(), &Hauptfenster::auswahlGezeigt);

    if (weg.startsWith(QLatin1String("ctrl"))) {
        klickeZeile(1, Qt::ControlModifier);
    } else {
        const QRect letzte = liste()->visualRect(liste()->model()->index(1, 0));
        const QPoint darunter(letzte.center().x(), liste()->viewport()->height() - 4);
        QVERIFY(darunter.y() > letzte.bottom());
        QVERIFY(!liste()->indexAt(darunter).isValid());
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, Qt::NoModifier, darunter);
    }
    QCOMPARE(auswahl(), 1);
    QCOMPARE(liste()->currentIndex().row(), 1);
    QCOMPARE(gezeigt.count(), 0);
    QCOMPARE(felder(), neu);

    klick(knopf.toLatin1().constData());
    QVERIFY(listeStimmt());
    if (knopf == "loeschenKnopf") {
        QCOMPARE(zeilen().size(), 1);
        QVERIFY(zeilen().first().contains(QLatin1String("A")));
        QCOMPARE(auswahl(), 0);
    } else {
        QCOMPARE(fenster->tabelle().anzahl, 2);
        QCOMPARE(QString::fromStdString(fenster->tabelle().plan[1].Vorlesung), QStringLiteral("Neu"));
        QCOMPARE(QString::fromStdString(fenster->tabelle().plan[1].Tag), QStringLiteral("Fr"));
        QVERIFY(!zeilen().join(QLatin1Char('|')).contains(QLatin1String(" B ")));
        QCOMPARE(auswahl(), 1);
    }
}

void TestFenster::benutzerwahlZeigt_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<int>("zeile");

    QTest::newRow("mouse on line 2") << "maus" << 2;
    QTest::newRow("key Down") << "runter" << 1;
    QTest::newRow("key End") << "ende" << 2;
    // -1 means that nothing may be shown: the line is already selected, so the click does not
    // change the selection.
    QTest::newRow("click on the selected line changes nothing") << "gleich" << -1;
}

void TestFenster::benutzerwahlZeigt()
{
    QFETCH(QString, weg);
    QFETCH(int, zeile);

    fenster->stundenplan().ersetzen("T", tabelleAus({eintrag("Mo", 480, "E0", 0, 45),
                                              eintrag("Di", 600, "E1", 0xFF, 60),
                                              eintrag("Mi", 700, "E2", 0xFF00, 75)}), fenster->aktuelleDatei());
    QCOMPARE(auswahl(), 0);
    // Overwritten fields show whether Show selection ran.
    feld("vorlesungFeld")->setText("verändert");
    QSignalSpy gezeigt(fenster.get(), &Hauptfenster::auswahlGezeigt);

    if (weg == "maus") {
        klickeZeile(2);
    } else if (weg == "gleich") {
        klickeZeile(0);
    } else {
        liste()->setFocus();
        QTest::keyClick(liste(), weg == "runter" ? Qt::Key_Down : Qt::Key_End);
    }

    if (zeile < 0) {
        QCOMPARE(auswahl(), 0);
        QCOMPARE(gezeigt.count(), 0);
        QCOMPARE(feld("vorlesungFeld")->text(), QStringLiteral("verändert"));
        return;
    }
    QCOMPARE(auswahl(), zeile);
    QCOMPARE(gezeigt.count(), 1);
    QCOMPARE(gezeigt.first().first().toInt(), zeile);
    const plantype& e = fenster->tabelle().plan[static_cast<std::size_t>(zeile)];
    QCOMPARE(feld("vorlesungFeld")->text(), QString::fromStdString(e.Vorlesung));
    QCOMPARE(feld("vorlesungFeld")->cursorPosition(), 0);  // a long text shows from its start
    QCOMPARE(feld("dauerFeld")->text(), QString::number(e.Dauer));
    QCOMPARE(kind<Farbfeld>("farbfeld")->farbe(), e.Farbe);
}

void TestFenster::befehlZeigtGenauEinmal_data()
{
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<int>("mal");

    // Program-driven selection must not run Show selection on its own: each
    // command shows the entry exactly once, itself, or not at all.
    QTest::newRow("Hinzufügen") << "hinzufuegenKnopf" << 1;
    QTest::newRow("Ändern") << "aendernKnopf" << 1;
    QTest::newRow("Löschen with a follower") << "loeschenKnopf" << 1;
    QTest::newRow("Löschen of the last line left") << "loeschenKnopf allein" << 0;
    QTest::newRow("table replaced") << "ersetzen" << 1;
    QTest::newRow("table replaced by an empty one") << "leeren" << 0;
    // Changes of the document that no command of the form makes (an import,
    // a sync): the selection they move is theirs, and nothing is shown.
    QTest::newRow("document: the selected entry deleted") << "dokument loeschen" << 0;
    QTest::newRow("document: the selected entry changed away") << "dokument aendern" << 0;
    QTest::newRow("document: an entry added before it") << "dokument hinzufuegen" << 0;
    QTest::newRow("document: entries added in one step") << "dokument alle" << 0;
}

void TestFenster::befehlZeigtGenauEinmal()
{
    QFETCH(QString, befehl);
    QFETCH(int, mal);

    hinzu("Mo", "800", "A");
    if (befehl != "loeschenKnopf allein")
        hinzu("Di", "800", "B");
    klickeZeile(0);
    QSignalSpy gezeigt(fenster.get(), &Hauptfenster::auswahlGezeigt);

    if (befehl == "ersetzen")
        fenster->stundenplan().ersetzen("T", tabelleAus({eintrag("Mo", 480, "X"), eintrag("Di", 480, "Y")}), fenster->aktuelleDatei());
    else if (befehl == "leeren")
        fenster->stundenplan().ersetzen("T", plantabelle{}, fenster->aktuelleDatei());
    else if (befehl == "dokument loeschen")
        QVERIFY(fenster->stundenplan().loeschen(0));
    else if (befehl == "dokument aendern")
        QVERIFY(fenster->stundenplan().aendern(0, eintrag("Fr", 900, "Z")));
    else if (befehl == "dokument hinzufuegen")
        QVERIFY(fenster->stundenplan().hinzufuegen(eintrag("Mo", 420, "Frueh")));
    else if (befehl == "dokument alle")
        QCOMPARE(fenster->stundenplan().hinzufuegenAlle({eintrag("Mo", 420, "F1"), eintrag("Mo", 430, "F2")}),
                 std::size_t(2));
    else
        klick(befehl.section(' ', 0, 0).toLatin1().constData());
    QCOMPARE(gezeigt.count(), mal);
    QVERIFY(listeStimmt());
    if (befehl.startsWith("dokument")) {
        // The fields still show what was shown, and the list has a line
        // selected only where the entry is still there.
        QCOMPARE(felder().vorlesung, QStringLiteral("A"));
        if (befehl == "dokument hinzufuegen" || befehl == "dokument alle") {
            QVERIFY(auswahl() >= 0);
            QCOMPARE(fenster->tabelle().plan[std::size_t(auswahl())].Vorlesung, std::string("A"));
        }
    }
}

void TestFenster::tabelleErsetzen_data()
{
    QTest::addColumn<int>("eintraege");

    QTest::newRow("three entries") << 3;
    QTest::newRow("no entry") << 0;
}

void TestFenster::tabelleErsetzen()
{
    QFETCH(int, eintraege);

    hinzu("Fr", "1000", "Alt");
    hinzu("Fr", "1100", "Alt2");
    plantabelle neu;
    const char* namen[] = {"Zwei", "Eins", "Null"};
    for (int i = 0; i < eintraege; ++i)
        einfuegen(neu, eintrag("Do", 900 - 60 * i, namen[i], 0x123456 * i));

    fenster->stundenplan().ersetzen(QString::fromLatin1("Sommer\xE4"), neu, fenster->aktuelleDatei());
    QCOMPARE(fenster->titelText(), QString::fromLatin1("Sommer\xE4"));
    QCOMPARE(fenster->tabelle().anzahl, eintraege);
    QVERIFY(listeStimmt());
    if (eintraege == 0) {
        QCOMPARE(auswahl(), -1);
        QCOMPARE(feld("vorlesungFeld")->text(), QStringLiteral("Alt2"));
        return;
    }
    QCOMPARE(auswahl(), 0);
    QCOMPARE(felder(), (Felder{"Do", "1300", "90", "Null", "V", "/", "HS 1"}));
    QCOMPARE(kind<Farbfeld>("farbfeld")->farbe(), 0x123456 * 2);
}

void TestFenster::modellvertrag_data()
{
    // What to do to Mo 8:00 "A", Di 8:00 "B", Mi 8:00 "C", and the lines after it.
    QTest::addColumn<Fensterbefehl>("befehl");
    QTest::addColumn<QStringList>("vorlesungen");

    QTest::newRow("add at the end") << Fensterbefehl([](TestFenster& t) {
        t.hinzu("Fr", "800", "E");
    }) << QStringList{"A", "B", "C", "E"};
    QTest::newRow("add in front") << Fensterbefehl([](TestFenster& t) {
        t.hinzu("Mo", "700", "V");
    }) << QStringList{"V", "A", "B", "C"};
    QTest::newRow("add in the middle") << Fensterbefehl([](TestFenster& t) {
        t.hinzu("Di", "900", "M");
    }) << QStringList{"A", "B", "M", "C"};
    for (const auto& [name, zeile, rest] :
         {std::tuple{"delete the first", 0, QStringList{"B", "C"}},
          std::tuple{"delete the middle", 1, QStringList{"A", "C"}},
          std::tuple{"delete the last", 2, QStringList{"A", "B"}}}) {
        const int z = zeile;
        QTest::newRow(name) << Fensterbefehl([z](TestFenster& t) {
            t.klickeZeile(z);
            t.klick("loeschenKnopf");
        }) << rest;
    }
    QTest::newRow("change moves an entry down") << Fensterbefehl([](TestFenster& t) {
        t.klickeZeile(0);
        t.feld("beginnFeld")->setText(QStringLiteral("800"));
        t.kind<QComboBox>("tagFeld")->setCurrentIndex(4);
        t.klick("aendernKnopf");
    }) << QStringList{"B", "C", "A"};
    QTest::newRow("change moves an entry up") << Fensterbefehl([](TestFenster& t) {
        t.klickeZeile(2);
        t.kind<QComboBox>("tagFeld")->setCurrentIndex(0);
        t.feld("beginnFeld")->setText(QStringLiteral("700"));
        t.klick("aendernKnopf");
    }) << QStringList{"C", "A", "B"};
    QTest::newRow("open replaces the table") << Fensterbefehl([](TestFenster& t) {
        t.fenster->stundenplan().ersetzen(QStringLiteral("Neu"),
                                       tabelleAus({eintrag("Do", 600, "X"), eintrag("Fr", 600, "Y")}),
                                       QString());
    }) << QStringList{"X", "Y"};
}

void TestFenster::modellvertrag()
{
    QFETCH(Fensterbefehl, befehl);
    QFETCH(QStringList, vorlesungen);

    hinzu("Mo", "800", "A");
    hinzu("Di", "800", "B");
    hinzu("Mi", "800", "C");
    // The model tester from init watches during this call and aborts on a breach. The comparisons
    // below then check that the right entries are left, which the tester cannot know.
    befehl(*this);

    QStringList ist;
    for (int i = 0; i < fenster->tabelle().anzahl; ++i)
        ist << von1252(fenster->tabelle().plan[static_cast<std::size_t>(i)].Vorlesung);
    QCOMPARE(ist, vorlesungen);
    QVERIFY(listeStimmt());
}

void TestFenster::farbdialog_data()
{
    QTest::addColumn<bool>("bestaetigen");

    QTest::newRow("cancel changes nothing") << false;
    QTest::newRow("confirm changes only the swatch") << true;
}

void TestFenster::farbdialog()
{
    QFETCH(bool, bestaetigen);

    const std::int32_t gruen = 0x0000C000;
    fenster->stundenplan().ersetzen("T", tabelleAus({eintrag("Mo", 480, "Grün", gruen)}), fenster->aktuelleDatei());
    const QStringList vorher = zeilen();
    QCOMPARE(kind<Farbfeld>("farbfeld")->farbe(), gruen);

    QColor vorgewaehlt;
    QString abbrechenText;
    Dialogfahrer<QColorDialog> fahrer([&](QColorDialog* d) {
        vorgewaehlt = d->currentColor();
        auto* knoepfe = d->findChild<QDialogButtonBox*>();
        abbrechenText = knoepfe->button(QDialogButtonBox::Cancel)->text();
        d->setCurrentColor(QColor(255, 0, 0));
        QTest::mouseClick(knoepfe->button(bestaetigen ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    klick("textfarbeKnopf");

    QVERIFY(fahrer.gesehen());
    QCOMPARE(vorgewaehlt, farbe_zu_qcolor(gruen));
    QCOMPARE(abbrechenText, QStringLiteral("Abbrechen"));
    QCOMPARE(kind<Farbfeld>("farbfeld")->farbe(), bestaetigen ? 0x000000FF : gruen);
    QCOMPARE(fenster->tabelle().plan[0].Farbe, gruen);
    QCOMPARE(zeilen(), vorher);
    QCOMPARE(auswahl(), 0);
}

void TestFenster::tabulatorreihenfolge()
{
    fenster->activateWindow();
    // focusWidget() gives null while no window of the program is active, so the focus can be
    // followed only after this.
    QVERIFY(QTest::qWaitForWindowActive(fenster.get(), ohneFrist));
    hinzu("Mo", "800", "A");
    feld("titel")->setFocus();

    QStringList reihe;
    // There are 14 controls in the ring; the fifteenth name shows that Tab comes back to the
    // title. The name is noted before the key is sent, and the key goes to the widget that has the
    // focus.
    for (int i = 0; i < 15; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        reihe << fokus->objectName();
        QTest::keyClick(fokus, Qt::Key_Tab);
    }
    QCOMPARE(reihe, (QStringList{"titel", "eintragListe", "tagFeld", "beginnFeld", "dauerFeld", "vorlesungFeld",
                                 "typFeld", "trennzeichenFeld", "hoersaalFeld", "textfarbeKnopf", "wocheFeld", "loeschenKnopf",
                                 "aendernKnopf", "hinzufuegenKnopf", "titel"}));
}

void TestFenster::anker_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("ort");

    // The window made 200 wider and 100 higher.
    QTest::newRow("titel stretches") << "titel" << QRect(16, 8, 673, 21);
    QTest::newRow("eintragListe grows both ways") << "eintragListe" << QRect(16, 40, 673, 365);
    QTest::newRow("tagFeld moves down") << "tagFeld" << QRect(16, 420, 41, 21);
    QTest::newRow("beginnFeld moves down") << "beginnFeld" << QRect(104, 420, 33, 21);
    QTest::newRow("dauerFeld moves down") << "dauerFeld" << QRect(176, 420, 33, 21);
    QTest::newRow("vorlesungFeld stretches") << "vorlesungFeld" << QRect(224, 420, 305, 21);
    QTest::newRow("typFeld follows the corner") << "typFeld" << QRect(536, 420, 49, 21);
    QTest::newRow("trennzeichenFeld follows the corner") << "trennzeichenFeld" << QRect(592, 420, 17, 21);
    QTest::newRow("hoersaalFeld follows the corner") << "hoersaalFeld" << QRect(616, 420, 73, 21);
    QTest::newRow("textfarbeKnopf moves down") << "textfarbeKnopf" << QRect(32, 452, 75, 25);
    QTest::newRow("delete follows the corner") << "loeschenKnopf" << QRect(424, 452, 75, 25);
    QTest::newRow("aendernKnopf follows the corner") << "aendernKnopf" << QRect(520, 452, 75, 25);
    QTest::newRow("hinzufuegenKnopf follows the corner") << "hinzufuegenKnopf" << QRect(616, 452, 75, 25);
    QTest::newRow("farbfeld moves down") << "farbfeld" << QRect(16, 452, 65, 25);
    QTest::newRow("wocheFeld keeps its size beside Textfarbe") << "wocheFeld" << QRect(115, 454, 101, 21);
    QTest::newRow("beginnBeschriftung moves down") << "beginnBeschriftung" << QRect(64, 424, -1, -1);
    QTest::newRow("dauerBeschriftung moves down") << "dauerBeschriftung" << QRect(144, 424, -1, -1);
}

void TestFenster::anker()
{
    QFETCH(QString, name);
    QFETCH(QRect, ort);

    QWidget* w = kind(name.toLatin1().constData());
    // Taken before the window grows, so that the last check compares with the real starting
    // geometry and finds any pixel lost on the way there and back.
    const QRect entwurf = w->geometry();
    fenster->resize(fenster->size() + QSize(200, 100));
    // A window system can apply a new size later, so the test waits for it: 505 + 200 by 389 +
    // 100. Reading the widget's place earlier could still give the old layout.
    QTRY_COMPARE_WITH_TIMEOUT(fenster->centralWidget()->size(), QSize(705, 489), ohneFrist);
    if (ort.width() < 0) {
        QCOMPARE(w->pos(), ort.topLeft());
        QCOMPARE(w->size(), entwurf.size());
    } else {
        QCOMPARE(w->geometry(), ort);
    }

    // And back: the designed layout returns exactly.
    fenster->resize(fenster->size() - QSize(200, 100));
    QTRY_COMPARE_WITH_TIMEOUT(fenster->centralWidget()->size(), QSize(505, 389), ohneFrist);
    QCOMPARE(w->geometry(), entwurf);
}

// The smallest outer size, the frame included: the offscreen platform reports
// a thin frame of its own; under a window manager (test_fenster_wm) its frame
// comes once the window is decorated and is waited for.
void TestFenster::kleinsteGroesse()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QTRY_VERIFY_WITH_TIMEOUT(fenster->frameGeometry().size() != fenster->size(), ohneFrist);
    const QSize rahmen = fenster->frameGeometry().size() - fenster->size();
    // Qt's minimum size is that of the window without its frame, while 470 by 200 is meant with
    // it. With a frame that adds 2 pixels in each direction the minimum would be 468 by 198.
    QCOMPARE(fenster->minimumSize(), QSize(470, 200) - rahmen);
    fenster->resize(100, 50);
    QTRY_COMPARE_WITH_TIMEOUT(fenster->frameGeometry().size(), QSize(470, 200), ohneFrist);

    // Everything still keeps its distances to the edges it is anchored to.
    const QSize mitte = fenster->centralWidget()->size();
    // bottomRight() is the last pixel inside the button. As designed that is 416 + 75 - 1 = 490
    // and 352 + 25 - 1 = 376, which is 15 and 13 less than the inside of 505 by 389; the same
    // distances have to hold here.
    QTRY_COMPARE_WITH_TIMEOUT(kind("hinzufuegenKnopf")->geometry().bottomRight(),
                 QPoint(mitte.width() - 15, mitte.height() - 13), ohneFrist);
    // 40 pixels above the list and 84 below it, 16 on either side. For the designed inside of 505
    // by 389 this gives 473 by 265, as in steuerelemente_data.
    QCOMPARE(kind("eintragListe")->geometry(),
             QRect(16, 40, mitte.width() - 32, mitte.height() - 40 - 84));
    // As much narrower as the window's inside is narrower than designed.
    QCOMPARE(kind("vorlesungFeld")->width(), 105 - (505 - mitte.width()));
    QCOMPARE(kind("tagFeld")->pos(), QPoint(16, mitte.height() - 69));
    // The week choice gives way between its buttons and covers neither.
    const QRect woche = kind("wocheFeld")->geometry();
    QCOMPARE(woche.left() - (kind("textfarbeKnopf")->geometry().right() + 1), 8);
    QCOMPARE(kind("loeschenKnopf")->geometry().left() - (woche.right() + 1), 8);
}

void TestFenster::malen_data()
{
    QTest::addColumn<int>("farbe");
    QTest::addColumn<bool>("ausgewaehlt");
    QTest::addColumn<bool>("dunkel");
    // Invalid: the palette's text colour. Where the colour has 3:1 against
    // the line's background, exactly it; where not, a colour of its hue that
    // has.
    QTest::addColumn<QColor>("schrift");

    QTest::newRow("red, not selected") << 0x000000FF << false << false << QColor(255, 0, 0);
    QTest::newRow("red, selected, a red readable on the highlight") << 0x000000FF << true << false
                                                                   << QColor(255, 0, 0);
    // Colour 0 does not mean painted in black: the entry takes the palette's colour. The invalid
    // QColor is replaced in malen by HighlightedText for a selected line and by Text otherwise.
    QTest::newRow("black, selected, highlight text") << 0 << true << false << QColor();
    QTest::newRow("black, not selected") << 0 << false << false << QColor();
    QTest::newRow("blue lives in the third byte") << 0x00FF0000 << true << false << QColor(0, 0, 255);
    // By the usual luminance formula pure blue reaches (0.0722 + 0.05) / 0.05, about 2.4 to 1,
    // even against black. On a dark background it stays below 3:1, so this row tests the lightened
    // colour.
    QTest::newRow("dark: blue, lightened") << 0x00FF0000 << false << true << QColor(0, 0, 255);
    QTest::newRow("dark: purple, lightened") << 0x00800080 << false << true << QColor(128, 0, 128);
    QTest::newRow("dark: navy, selected") << 0x00800000 << true << true << QColor(0, 0, 128);
    QTest::newRow("dark: yellow stays yellow") << 0x0000FFFF << false << true << QColor(255, 255, 0);
    QTest::newRow("dark: black, the palette's text") << 0 << false << true << QColor();
}

void TestFenster::malen()
{
    QFETCH(int, farbe);
    QFETCH(bool, ausgewaehlt);
    QFETCH(bool, dunkel);
    QFETCH(QColor, schrift);

    if (dunkel)
        liste()->setPalette(dunklePalette());
    fenster->stundenplan().ersetzen("T", tabelleAus({eintrag("Mo", 480, "Anderer"),
                                              eintrag("Di", 480, "Probe", farbe)}), fenster->aktuelleDatei());
    if (ausgewaehlt) {
        klickeZeile(1);
        QCOMPARE(auswahl(), 1);
    }
    // The focus frame is no part of the line's own painting.
    feld("titel")->setFocus();

    const QPalette pal = liste()->palette();
    const QColor grund = pal.color(QPalette::Active, ausgewaehlt ? QPalette::Highlight : QPalette::Base);
    if (!schrift.isValid())
        schrift = pal.color(QPalette::Active, ausgewaehlt ? QPalette::HighlightedText : QPalette::Text);

    const QRect zeile = liste()->visualRect(liste()->model()->index(1, 0));
    QCOMPARE(zeile.height(), 16);
    const QImage bild = liste()->viewport()->grab().toImage();
    const qreal dpr = bild.devicePixelRatio();
    auto pixel = [&](int x, int y) { return bild.pixelColor(int(x * dpr), int(y * dpr)); };

    // The whole line is filled with the background, up to its right end.
    QCOMPARE(pixel(zeile.right() - 1, zeile.top()), grund);
    QCOMPARE(pixel(zeile.right() - 1, zeile.bottom()), grund);

    // The text pixel farthest from the background has the text colour; the
    // text starts at the line's left edge.
    int abstandMax = 0, links = zeile.right();
    QColor fernste;
    for (int y = zeile.top(); y <= zeile.bottom(); ++y)
        for (int x = zeile.left(); x <= zeile.right(); ++x) {
            const QColor c = pixel(x, y);
            const int abstand = std::abs(c.red() - grund.red()) + std::abs(c.green() - grund.green())
                                + std::abs(c.blue() - grund.blue());
            if (abstand > 0)
                links = std::min(links, x);
            if (abstand > abstandMax) {
                abstandMax = abstand;
                fernste = c;
            }
        }
    QVERIFY2(abstandMax > 0, "no text painted");
    const QByteArray wie = "text pixel " + fernste.name().toLatin1() + ", entry " + schrift.name().toLatin1();
    if (kontrast(schrift, grund) >= 3) {
        const int fehler = std::abs(fernste.red() - schrift.red()) + std::abs(fernste.green() - schrift.green())
                           + std::abs(fernste.blue() - schrift.blue());
        QVERIFY2(fehler <= 60, wie);
    } else {
        QVERIFY2(kontrast(fernste, grund) >= 3, wie);
        QVERIFY2(std::abs(fernste.hslHue() - schrift.hslHue()) <= 6, wie);
    }
    QVERIFY2(links <= zeile.left() + 2, qPrintable(QString::number(links)));

    // The other line is selected exactly when the probed one is not.
    const QRect andere = liste()->visualRect(liste()->model()->index(0, 0));
    QCOMPARE(pixel(andere.right() - 1, andere.top() + 8),
             pal.color(QPalette::Active, ausgewaehlt ? QPalette::Base : QPalette::Highlight));
}

void TestFenster::zeichensatz_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("angenommen");

    QTest::newRow("title, typed l with stroke") << "titel" << "tippen" << "ł" << false;
    QTest::newRow("lecture, typed arrow") << "vorlesungFeld" << "tippen" << "→" << false;
    QTest::newRow("room, typed emoji") << "hoersaalFeld" << "tippen" << "😀" << false;
    // The good letters around the bad one are refused as well: the text stays as it was and is not
    // filtered.
    QTest::newRow("type, pasted with one bad character") << "typFeld" << "einfuegen" << "aΩb" << false;
    QTest::newRow("separator, inserted by the program path") << "trennzeichenFeld" << "insert" << "→" << false;
    // These are digits in Unicode but not in Windows-1252, so being a digit is not enough.
    QTest::newRow("begin, pasted") << "beginnFeld" << "einfuegen" << "١٢" << false;
    // In an INI file a line break would end the value, and "[0]" would stand on a line of its own
    // as a section heading.
    QTest::newRow("title, pasted line break") << "titel" << "einfuegen" << "a\r\n[0]" << false;
    QTest::newRow("lecture, pasted line feed") << "vorlesungFeld" << "einfuegen" << "x\nVorlesung=y" << false;
    QTest::newRow("room, inserted tab") << "hoersaalFeld" << "insert" << "a\tb" << false;
    // These four have codes between 128 and 159 in Windows-1252 and are missing in Latin-1, so a
    // check for Latin-1 would refuse them.
    QTest::newRow("lecture, typed Windows-1252 beyond Latin-1") << "vorlesungFeld" << "tippen" << "€„…Ÿ" << true;
    QTest::newRow("room, pasted umlauts") << "hoersaalFeld" << "einfuegen" << "äöüß" << true;
}

void TestFenster::zeichensatz()
{
    QFETCH(QString, name);
    QFETCH(QString, weg);
    QFETCH(QString, eingabe);
    QFETCH(bool, angenommen);

    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get(), ohneFrist));
    QLineEdit* e = feld(name.toLatin1().constData());
    e->setFocus();
    // Puts the cursor at the end with nothing selected. The input is then appended, which is what
    // the expected text, the old one followed by the input, assumes.
    e->end(false);
    const QString vorher = e->text();

    if (weg == "tippen") {
        // One key per character; keyClicks() would only pass Latin-1.
        for (const char32_t c : eingabe.toUcs4())
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
    } else if (weg == "einfuegen") {
        // Uses the clipboard and the real key, so the text comes in the way a user pastes it, in
        // one piece.
        QGuiApplication::clipboard()->setText(eingabe);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    } else {
        e->insert(eingabe);
    }

    const auto* hinweis = kind<QLabel>("Hinweis");
    if (angenommen) {
        QCOMPARE(e->text(), vorher + eingabe);
        QVERIFY(!hinweis->isVisible());
        // And it reaches the table whole.
        klick("hinzufuegenKnopf");
        // After Add the field shows the stored entry again, so the text has gone to Windows-1252
        // and back. The title is no part of an entry and simply has to stay.
        QCOMPARE(e->text(), vorher + eingabe);
    } else {
        QCOMPARE(e->text(), vorher);
        QVERIFY(hinweis->isVisible());
        QCOMPARE(hinweis->text(), QString::fromUtf8(zeichen_hinweis));
    }
}

void TestFenster::hinweisLaesstKlickDurch_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"titel", "beginnFeld", "dauerFeld", "vorlesungFeld", "typFeld", "trennzeichenFeld", "hoersaalFeld"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Right after a refusal the user clicks "Hinzufügen": the hint covers no
// control, and the click adds the entry instead of closing the hint.
void TestFenster::hinweisLaesstKlickDurch()
{
    QFETCH(QString, name);

    // Also where the window is larger than designed, the hint moves along.
    fenster->resize(fenster->size() + QSize(120, 90));
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get(), ohneFrist));
    QLineEdit* e = feld(name.toLatin1().constData());
    e->setFocus();
    const QString vorher = e->text();
    // One refused key makes the hint appear. The text has to be unchanged, otherwise the checks
    // below would look at a hint from something else.
    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QStringLiteral("ł"), Qt::NoModifier);
    QCOMPARE(e->text(), vorher);

    const auto* hinweis = kind<QLabel>("Hinweis");
    QVERIFY(hinweis->isVisible());
    QVERIFY(!hinweis->isWindow());
    // The mouse passes through the hint to what lies under it. Together with not being a window of
    // its own, this keeps it from swallowing a click.
    QVERIFY(hinweis->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QRect flaeche(hinweis->mapTo(fenster.get(), QPoint(0, 0)), hinweis->size());
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        // Compares the hint with its visible siblings. Parents are left out because they contain
        // it, and so are the inner parts of other controls, which lie within a sibling already
        // checked.
        if (w == hinweis || !w->isVisible() || w->isWindow() || w->parentWidget() != hinweis->parentWidget())
            continue;
        const QRect r(w->mapTo(fenster.get(), QPoint(0, 0)), w->size());
        QVERIFY2(!flaeche.intersects(r), qPrintable(w->objectName()));
    }
    // Close to its field's row: in the strip right above the fields.
    QVERIFY(flaeche.bottom() < feld("vorlesungFeld")->mapTo(fenster.get(), QPoint(0, 0)).y());
    // y plus height minus 1 is the last pixel row of the list, so the hint has to begin below it.
    QVERIFY(flaeche.top() > liste()->mapTo(fenster.get(), QPoint(0, 0)).y() + liste()->height() - 1);

    // The click as the window system delivers it: to the window, at the
    // button's place, to whatever is on top there.
    auto* knopf = kind<QPushButton>("hinzufuegenKnopf");
    const QPoint mitte = knopf->rect().center();
    QCOMPARE(fenster->childAt(knopf->mapTo(fenster.get(), mitte)), knopf);
    // No window of its own over the button (a tool tip is one).
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != fenster.get() && w->isVisible())
            QVERIFY2(!w->frameGeometry().contains(knopf->mapToGlobal(mitte)), w->metaObject()->className());
    const int anzahl = fenster->tabelle().anzahl;
    // Given to the window and not to the button, so Qt looks up the widget at that point itself,
    // as it does for a real mouse. klick would reach the button even if something covered it.
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      knopf->mapTo(fenster.get(), mitte));
    QCOMPARE(fenster->tabelle().anzahl, anzahl + 1);
    QVERIFY(listeStimmt());
}

void TestFenster::volleTabelle()
{
    plantabelle voll;
    for (int i = 0; i < plangroesse; ++i)
        QVERIFY(einfuegen(voll, eintrag("Mi", 480 + i, "Voll", i)));
    fenster->stundenplan().ersetzen("T", voll, fenster->aktuelleDatei());
    klickeZeile(5);
    const Felder neu{"Do", "1200", "60", "Zuviel", "S", "|", "Aula"};
    setzeFelder(neu);
    const QStringList vorher = zeilen();

    QString text, knopf;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    Dialogfahrer<QMessageBox> fahrer([&](QMessageBox* box) {
        text = box->text();
        symbol = box->icon();
        QAbstractButton* ok = box->buttons().value(0);
        knopf = ok->text();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    klick("hinzufuegenKnopf");

    QVERIFY(fahrer.gesehen());
    QCOMPARE(text, QStringLiteral("Der Stundenplan ist voll: er fasst höchstens %1 Einträge.").arg(plangroesse));
    QCOMPARE(symbol, QMessageBox::Critical);
    QCOMPARE(knopf, QStringLiteral("OK"));
    QCOMPARE(fenster->tabelle().anzahl, plangroesse);
    QCOMPARE(zeilen(), vorher);
    QVERIFY(listeStimmt());
    QCOMPARE(auswahl(), 5);
    QCOMPARE(felder(), neu);
    for (int i = 0; i < plangroesse; ++i)
        QCOMPARE(fenster->tabelle().plan[static_cast<std::size_t>(i)].Farbe, i);
}

void TestFenster::aendernInVollerTabelle()
{
    plantabelle voll;
    for (int i = 0; i < plangroesse; ++i)
        QVERIFY(einfuegen(voll, eintrag("Mi", 480 + i, "Voll")));
    fenster->stundenplan().ersetzen("T", voll, fenster->aktuelleDatei());
    klickeZeile(0);
    feld("vorlesungFeld")->setText("Geändert");
    feld("beginnFeld")->setText("1000");
    // Nothing to ask or say: the script would have it.
    fragen->echt.reset();
    klick("aendernKnopf");

    QCOMPARE(fragen->meldetexte(), QStringList());
    QCOMPARE(fragen->fragenamen(), QStringList());
    QCOMPARE(fragen->dialoge, QStringList());
    QCOMPARE(fenster->tabelle().anzahl, plangroesse);
    QVERIFY(listeStimmt());
    QCOMPARE(auswahl(), plangroesse - 1);
    QVERIFY(zeilen().last().contains("Geändert"));
}

// Creates the QApplication that widgets need before initTestCase runs, which hands that instance
// to deutsch_einrichten.
QTEST_MAIN(TestFenster)
#include "test_fenster.moc"
