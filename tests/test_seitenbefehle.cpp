// The week page's commands through the real window: the PDF export with its
// save dialog and safe writing, printing and its preview, and the week
// window that follows the table.
#include "dokument/kodierung.h"
#include "export/seite.h"
#include "fenster/bilddialog.h"
#include "fenster/farbfeld.h"
#include "fenster/hauptfenster.h"
#include "model/zeile.h"
#include "seite/wochenansicht.h"
#include "seite_beispiele.h"
#include "wochenpruefung.h"
#include "zeichnung/wochenausgabe.h"

#include "fenstertest.h"

#include <QtTest>
#include <QtWidgets>

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <QAccessible>
#include <QSvgRenderer>

using namespace horalo;
using namespace fenstertest;

namespace {

// The dialog's own "print to file" choice, as a user makes it, into `ziel`.
void inDateiDrucken(QPrintDialog* d, const QString& ziel)
{
    auto* drucker = d->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* datei = d->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!drucker || !datei) {
        qWarning("print dialog without its printer choice or file field");
        d->reject();
        return;
    }
    drucker->setCurrentIndex(drucker->count() - 1);  // "Print to File (PDF)" comes last
    datei->setText(ziel);
    d->accept();
}

QByteArray pdftext(const QString& datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return "<pdftotext failed>";
    return p.readAllStandardOutput();
}

// How many pixels of colour c the picture has inside `r`.
int farbpixel(const QImage& bild, const QRect& r, QColor c)
{
    int n = 0;
    const QRect b = r & bild.rect();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            const QColor p = bild.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40
                 && std::abs(p.blue() - c.blue()) < 40;
        }
    return n;
}

// Counts the paint events a widget gets.
class Malzaehler : public QObject {
public:
    explicit Malzaehler(QWidget* w) { w->installEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        anzahl += e->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

class TestSeitenbefehle : public Fenstertest {
    Q_OBJECT

private slots:
    void init() { fensterAuf(); }
    void cleanup() { fensterZu(); }

    void pdfExport();
    void pdfFehlschlagLaesstAlteDatei();
    void bildExport_data();
    void bildExport();
    void bildAbgebrochen();
    void druckenAbbrechenDrucktNichts();
    void druckenInDatei();
    void druckenNichtInDenStundenplan();
    void druckdateiname_data();
    void druckdateiname();
    void seitenansicht();

    void wochenansichtErstAufWunsch();
    void wochenansichtZeigtKaesten();
    void wochenansichtFolgtTabelle();
    void wochenansichtLesbar_data();
    void wochenansichtLesbar();
    void woerterGanz_data();
    void woerterGanz();
    void schliessen_data();
    void schliessen();
    void fokusrahmenSichtbar_data();
    void fokusrahmenSichtbar();
    void vermerkFreiVomRaster_data();
    void vermerkFreiVomRaster();
    void klickWaehltEintrag();
    void listenauswahlImRaster();
    void pfeiltasten_data();
    void pfeiltasten();
    void zugang();

private:
    Wochenansicht* wochenansicht() const
    {
        return fenster->findChild<Wochenansicht*>(QStringLiteral("Wochenansicht"));
    }
    // The week window as it shows now, and where page point p lies in it.
    QImage bild() const
    {
        const QImage b = wochenansicht()->grab().toImage();
        // HORALO_BILDER=folder keeps what the window showed.
        if (const QString ablage = qEnvironmentVariable("HORALO_BILDER"); !ablage.isEmpty())
            b.save(ablage + QStringLiteral("/wochenansicht-%1.png").arg(++bilder_));
        return b;
    }
    mutable int bilder_ = 0;
    // The week window open on `t`, shown at `groesse`.
    Wochenansicht* wocheMit(const plantabelle& t, QSize groesse = Wochenansicht::standardgroesse())
    {
        fenster->stundenplan().ersetzen(QStringLiteral("T"), t, fenster->aktuelleDatei());
        aktion("wochenansicht")->trigger();
        Wochenansicht* w = wochenansicht();
        if (!w || !QTest::qWaitForWindowExposed(w, ohneFrist))
            return nullptr;
        w->resize(groesse);
        return w;
    }
    // The box of plan[eintrag], as the window shows it now.
    static Wochenansicht::Kasten kastenVon(const Wochenansicht* w, int eintrag)
    {
        for (const Wochenansicht::Kasten& k : w->kaesten())
            if (k.eintrag == eintrag)
                return k;
        Wochenansicht::Kasten keiner;
        keiner.eintrag = -1;
        return keiner;
    }
};

// The extension rule of every command: test_dateibefehle's endungJeBefehl;
// the real dialog's file type: test_exportbefehl's speicherdialog.
void TestSeitenbefehle::pdfExport()
{
    const QString gewaehlt = QStringLiteral("plan");
    const QString datei = QStringLiteral("plan.pdf");
    fenster->stundenplan().ersetzen(QStringLiteral("Wochenplan Übung €"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    const Ausgang a = ausfuehren("pdf", pfad(gewaehlt));
    QVERIFY(a.dialog && a.genommen);
    QCOMPARE(a.dialogname, QStringLiteral("SaveDialog1"));
    QCOMPARE(a.filter, QStringList{QStringLiteral("PDF (*.pdf)")});
    QVERIFY(!a.gezeigt);
    QCOMPARE(QDir(verzeichnis->path()).entryList(QDir::Files), QStringList{datei});
    const QByteArray pdf = lesen(pfad(datei));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    const QString text = QString::fromUtf8(pdftext(pfad(datei)));
    QVERIFY2(text.contains(QStringLiteral("Wochenplan Übung €")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Kolloquium 5 €")), qPrintable(text));
}

// A write that fails keeps the old file and says so; nothing else appears.
void TestSeitenbefehle::pdfFehlschlagLaesstAlteDatei()
{
    fenster->stundenplan().ersetzen(QStringLiteral("T"), seitenbeispiele::voll(), fenster->aktuelleDatei());
    const QString name = pfad(QStringLiteral("plan.pdf"));
    QVERIFY(schreiben(name, "altes PDF"));
    const auto vorher = bestand(verzeichnis->path());
    Ausgang a;
    {
        Plattenplatz platz(2000);
        QVERIFY(platz.ok());
        // Replacing the old file is what the user agrees to.
        a = ausfuehren("pdf", name, false, {QMessageBox::Cancel, QMessageBox::Yes});
    }
    QCOMPARE(a.fragen, QStringList{ersetzenFrage});
    QVERIFY(a.genommen);
    QVERIFY(a.gezeigt);
    QCOMPARE(a.text, QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(QDir::toNativeSeparators(name)));
    QCOMPARE(a.symbol, int(QMessageBox::Critical));
    QCOMPARE(bestand(verzeichnis->path()), vorher);
}

void TestSeitenbefehle::bildExport_data()
{
    QTest::addColumn<int>("vorlage");   // in the dialog's list of sizes
    QTest::addColumn<bool>("hoch");     // portrait
    QTest::addColumn<QSize>("eigene");  // one's own size, for the last of them
    QTest::addColumn<bool>("dunkel");
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QSize>("pixel");
    QTest::newRow("phone, no extension: a PNG")
        << 0 << true << QSize() << false << "woche" << "woche.png" << QSize(1080, 2400);
    QTest::newRow("phone turned, dark") << 0 << false << QSize() << true << "woche.png" << "woche.png"
                                        << QSize(2400, 1080);
    QTest::newRow("tablet as SVG") << 1 << false << QSize() << false << "woche.svg" << "woche.svg"
                                   << QSize(2048, 1536);
    QTest::newRow("A4 upright, dark SVG")
        << 2 << true << QSize() << true << "a4.svg" << "a4.svg" << QSize(2480, 3508);
    QTest::newRow("one's own size; .PNG in capitals gets .png")
        << 3 << false << QSize(800, 600) << false << "klein.PNG" << "klein.PNG.png" << QSize(800, 600);
}

// The picture's dialog, then the file: the size chosen, PNG or SVG by the
// name, and the choice there again the next time.
void TestSeitenbefehle::bildExport()
{
    QFETCH(int, vorlage);
    QFETCH(bool, hoch);
    QFETCH(QSize, eigene);
    QFETCH(bool, dunkel);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, datei);
    QFETCH(QSize, pixel);
    fenster->stundenplan().ersetzen(QStringLiteral("Wochenplan"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    QString titel;
    fragen->dialog = [&](QDialog& d) {
        titel = d.windowTitle();
        d.findChild<QComboBox*>(QStringLiteral("groesse"))->setCurrentIndex(vorlage);
        if (eigene.isValid()) {
            d.findChild<QSpinBox*>(QStringLiteral("breite"))->setValue(eigene.width());
            d.findChild<QSpinBox*>(QStringLiteral("hoehe"))->setValue(eigene.height());
        } else {
            d.findChild<QRadioButton*>(QString::fromLatin1(hoch ? "hochformat" : "querformat"))->setChecked(true);
        }
        d.findChild<QCheckBox*>(QStringLiteral("dunkel"))->setChecked(dunkel);
        return int(QDialog::Accepted);
    };
    fragen->speichernAls << pfad(gewaehlt);
    aktion("bild")->trigger();
    QCOMPARE(titel, QStringLiteral("Als Bild exportieren"));
    QCOMPARE(fragen->dialoge, QStringList{QStringLiteral("Bilddialog")});
    QCOMPARE(fragen->wahlen.size(), 1);
    QCOMPARE(fragen->wahlen.first().titel, QStringLiteral("Als Bild exportieren"));
    QCOMPARE(fragen->wahlen.first().filter, QStringLiteral("Bilder (*.png *.svg)"));
    QVERIFY(fragen->meldungen.isEmpty());
    QCOMPARE(QDir(verzeichnis->path()).entryList(QDir::Files), QStringList{datei});
    const QByteArray bytes = lesen(pfad(datei));
    QImage bild;
    if (gewaehlt.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer leser(bytes);
        QVERIFY(leser.isValid());
        QCOMPARE(leser.defaultSize(), pixel);
        bild = QImage(pixel, QImage::Format_RGB32);
        QPainter p(&bild);
        leser.render(&p);
    } else {
        QVERIFY(bytes.startsWith("\x89PNG"));
        QVERIFY(bild.loadFromData(bytes, "PNG"));
        QCOMPARE(bild.text(QStringLiteral("Title")), QStringLiteral("Wochenplan"));
    }
    QCOMPARE(bild.size(), pixel);
    QCOMPARE(qGray(bild.pixel(2, bild.height() - 2)) < 80, dunkel);
    // The next time the dialog opens as it was left.
    Bilddialog wieder;
    QCOMPARE(wieder.pixel(), pixel);
    QCOMPARE(wieder.dunkel(), dunkel);
}

// Cancelled in its dialog, the picture asks for no file and writes none.
void TestSeitenbefehle::bildAbgebrochen()
{
    fenster->stundenplan().ersetzen(QStringLiteral("T"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    fragen->speichernAls << pfad(QStringLiteral("woche.png"));
    aktion("bild")->trigger();
    QCOMPARE(fragen->dialoge, QStringList{QStringLiteral("Bilddialog")});
    QVERIFY(fragen->wahlen.isEmpty());
    QCOMPARE(QDir(verzeichnis->path()).entryList(QDir::Files), QStringList());
}

void TestSeitenbefehle::druckenAbbrechenDrucktNichts()
{
    fenster->stundenplan().ersetzen(QStringLiteral("T"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    bool quer = false;
    QString ausgabe;
    Dialogskript<QPrintDialog> fahrer(fragen, [&](QPrintDialog* d) {
        quer = d->printer()->pageLayout().orientation() == QPageLayout::Landscape;
        // Were it printed, it would go here.
        d->printer()->setOutputFileName(pfad(QStringLiteral("gedruckt.pdf")));
        ausgabe = d->printer()->outputFileName();
        d->reject();
    });
    aktion("drucken")->trigger();
    QVERIFY(fahrer.gesehen());
    QVERIFY2(quer, "landscape is preselected");
    QVERIFY(!ausgabe.isEmpty());
    QCOMPARE(QDir(verzeichnis->path()).entryList(QDir::Files), QStringList());
}

// Printed to a PDF file through the dialog: one landscape page with the
// week's texts.
void TestSeitenbefehle::druckenInDatei()
{
    // Printing to a file is what the real print dialog does on OK.
    echteDialoge();
    fenster->stundenplan().ersetzen(QStringLiteral("Gedruckter Plan"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    const QString ziel = pfad(QStringLiteral("gedruckt.pdf"));
    QPrinter* drucker = nullptr;
    Dialogfahrer<QPrintDialog> fahrer([&](QPrintDialog* d) {
        drucker = d->printer();
        inDateiDrucken(d, ziel);
    });
    aktion("drucken")->trigger();
    QVERIFY(fahrer.gesehen());
    // Printing to a file is done when the command returns.
    QVERIFY(QFileInfo::exists(ziel));
    // The week's drawing on the printer's page: every lecture (or its start
    // and "…") on its line inside its box, read back by poppler.
    QVERIFY(drucker);
    const Wochenzeichnung w = seite_zeichnung(*drucker, fenster->tabelle(), fenster->titelText(), QStringLiteral("v"));
    const QString zusagen = wochenpruefung::alles(w, drucker);
    QVERIFY2(zusagen.isEmpty(), qPrintable(zusagen));
    QString lesefehler;
    const auto woerter = wochenpruefung::pdfwoerter(ziel, &lesefehler);
    QVERIFY2(lesefehler.isEmpty(), qPrintable(lesefehler));
    const QString imKasten = wochenpruefung::text_in_kaesten(w, woerter, 72.0 / drucker->resolution(), 1.0,
                                                             drucker->pageLayout().paintRectPoints().topLeft());
    QVERIFY2(imKasten.isEmpty(), qPrintable(imKasten));
    QCOMPARE(w.raster().von_stunde, 7);
    QCOMPARE(w.raster().bis_stunde, 20);
    const QByteArray pdf = lesen(ziel);
    QVERIFY(pdf.startsWith("%PDF-"));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {ziel});
    QVERIFY(info.waitForFinished(-1));
    const QString i = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")).match(i).hasMatch(), qPrintable(i));
    // Landscape: wider than high.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(i);
    QVERIFY2(m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble(), qPrintable(i));
    const QString text = QString::fromUtf8(pdftext(ziel));
    for (const char* soll : {"Gedruckter Plan", "Montag", "Freitag", "Tutorium", "Erstellt am"})
        QVERIFY2(text.contains(QString::fromUtf8(soll)), soll);
}

// Printing into a file that is the open timetable would put a PDF in its
// place: refused with the command line's message before anything is printed.
void TestSeitenbefehle::druckenNichtInDenStundenplan()
{
    // Printing to a file is what the real print dialog does on OK.
    echteDialoge();
    const QString plan = pfad(QStringLiteral("plan.pdf"));
    QVERIFY(schreiben(plan, "[Titel]\r\nCaption=Offen\r\n"));
    fenster->startdateiOeffnen(plan);
    QCOMPARE(fenster->aktuelleDatei(), plan);
    const QMap<QString, QByteArray> vorher = bestand(verzeichnis->path());
    Dialogfahrer<QPrintDialog> fahrer([&](QPrintDialog* d) { inDateiDrucken(d, plan); });
    QString text;
    Dialogfahrer<QMessageBox> meldung([&](QMessageBox* b) {
        text = b->text();
        b->accept();
    });
    aktion("drucken")->trigger();
    QVERIFY(fahrer.gesehen());
    QVERIFY(meldung.gesehen());
    QCOMPARE(text, QStringLiteral("%1 ist Stundenplandatei und Ausgabe zugleich.")
                       .arg(QDir::toNativeSeparators(plan)));
    QCOMPARE(bestand(verzeichnis->path()), vorher);
}

void TestSeitenbefehle::druckdateiname_data()
{
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("name");
    QTest::newRow("a slash names no folder") << QStringLiteral("Stundenplan WS 25/26")
                                             << QStringLiteral("Stundenplan WS 25-26");
    QTest::newRow("what other systems refuse") << QStringLiteral("a\\b:c*d?e\"f<g>h|i")
                                               << QStringLiteral("a-b-c-d-e-f-g-h-i");
    QTest::newRow("control characters from a file become blanks")
        << QStringLiteral("Plan\tA\x01" "B\x7f" "C\u0085") << QStringLiteral("Plan A B C");
    QTest::newRow("umlauts, euro and dots stay") << QStringLiteral("Übung € ä 25.10.")
                                                << QStringLiteral("Übung € ä 25.10.");
    QTest::newRow("no title") << QString() << QStringLiteral("Stundenplan");
    QTest::newRow("only blanks") << QStringLiteral("   ") << QStringLiteral("Stundenplan");
    QTest::newRow("only a slash") << QStringLiteral("/") << QStringLiteral("-");
    // 255 bytes of a folder entry, ".pdf" included.
    QTest::newRow("long title cut") << QString(300, u'x') << QString(251, u'x');
    QTest::newRow("long title cut by its bytes") << QString(200, u'ä') << QString(125, u'ä');
}

// The print dialog offers the document's name as the file to print to: a
// name that lies in the dialog's folder, so printing can create it.
void TestSeitenbefehle::druckdateiname()
{
    QFETCH(QString, titel);
    QFETCH(QString, name);
    fenster->stundenplan().ersetzen(titel, seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    QString drucken, vorschau;
    Dialogskript<QPrintDialog> druckfahrer(fragen, [&](QPrintDialog* d) {
        drucken = d->printer()->docName();
        d->reject();
    });
    aktion("drucken")->trigger();
    QVERIFY(druckfahrer.gesehen());
    // The preview's print button shows the print dialog with its printer.
    Dialogskript<QPrintPreviewDialog> vorschaufahrer(fragen, [&](QPrintPreviewDialog* d) {
        vorschau = d->printer()->docName();
        d->reject();
    });
    aktion("seitenansicht")->trigger();
    QVERIFY(vorschaufahrer.gesehen());
    QCOMPARE(drucken, name);
    QCOMPARE(vorschau, name);
    const QString datei = name + QStringLiteral(".pdf");
    QVERIFY(schreiben(pfad(datei), "%PDF-"));
    QCOMPARE(QDir(verzeichnis->path()).entryList(QDir::Files), QStringList{datei});
}

void TestSeitenbefehle::seitenansicht()
{
    fenster->stundenplan().ersetzen(QStringLiteral("T"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    int seiten = -1;
    QString titel;
    QImage vorschau;
    Dialogskript<QPrintPreviewDialog> fahrer(fragen, [&](QPrintPreviewDialog* d) {
        titel = d->windowTitle();
        if (auto* w = d->findChild<QPrintPreviewWidget*>()) {
            w->updatePreview();
            seiten = w->pageCount();
            vorschau = w->grab().toImage();
            if (const QString ablage = qEnvironmentVariable("HORALO_BILDER"); !ablage.isEmpty())
                vorschau.save(ablage + QStringLiteral("/seitenansicht.png"));
        }
        d->reject();
    });
    aktion("seitenansicht")->trigger();
    QVERIFY(fahrer.gesehen());
    QCOMPARE(titel, QStringLiteral("Seitenansicht"));
    QCOMPARE(seiten, 1);
    // The page shows in the preview: the boxes' colours are there.
    QVERIFY(!vorschau.isNull());
    int bunt = 0;
    for (int y = 0; y < vorschau.height(); ++y)
        for (int x = 0; x < vorschau.width(); ++x) {
            const QColor c = vorschau.pixelColor(x, y);
            bunt += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
        }
    QVERIFY2(bunt > 100, qPrintable(QString::number(bunt)));
}

void TestSeitenbefehle::wochenansichtErstAufWunsch()
{
    QVERIFY(!wochenansicht());
    aktion("wochenansicht")->trigger();
    Wochenansicht* w = wochenansicht();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w, ohneFrist));
    QVERIFY(w->isWindow());
    QVERIFY(!w->isModal());
    // Its standard size where the screen has room (here, Qt's offscreen
    // screen of 800 by 600, it has not).
    QCOMPARE(w->size(), Wochenansicht::standardgroesse().boundedTo(w->size()));
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    // The main window goes on taking input.
    QVERIFY(!QApplication::activeModalWidget());
    // The same window again, not a second one.
    aktion("wochenansicht")->trigger();
    QCOMPARE(fenster->findChildren<Wochenansicht*>().size(), 1);
}

void TestSeitenbefehle::wochenansichtZeigtKaesten()
{
    Wochenansicht* w = wocheMit(seitenbeispiele::vielfalt());
    QVERIFY(w);
    // Frühsport from 7:00 and the talk at 19:00 show whole: the hours grow.
    QCOMPARE(w->vonStunde(), 7);
    QCOMPARE(w->bisStunde(), 20);
    // Every entry but the one without a duration (6).
    QCOMPARE(w->kastenzahl(), 12);
    QCOMPARE(kastenVon(w, 6).eintrag, -1);
    const QImage b = bild();
    const QRect s = w->stundenflaeche();
    for (const int eintrag : {0, 1, 2, 4, 5, 8, 9, 11}) {
        const Wochenansicht::Kasten k = kastenVon(w, eintrag);
        QVERIFY2(k.eintrag == eintrag, qPrintable(QStringLiteral("entry %1").arg(eintrag)));
        QVERIFY(s.contains(k.rahmen));
        // Its frame in its colour at its place, nothing of it left of its column.
        const QColor farbe = farbe_zu_qcolor(fenster->tabelle().plan[std::size_t(eintrag)].Farbe);
        QVERIFY2(farbpixel(b, k.rahmen, farbe) > k.rahmen.height(),
                 qPrintable(QStringLiteral("entry %1").arg(eintrag)));
        QCOMPARE(farbpixel(b, QRect(k.rahmen.left() - 6, k.rahmen.top() + 2, 3, k.rahmen.height() - 4), farbe), 0);
    }
    // Overlapping entries side by side: Monday's three in thirds of the day.
    const int tag = (s.width() - 1) / 5;
    for (const int eintrag : {0, 1, 2})
        QVERIFY(std::abs(kastenVon(w, eintrag).rahmen.width() - tag / 3) <= 1);
    QVERIFY(kastenVon(w, 0).rahmen.right() < kastenVon(w, 1).rahmen.left());
}

void TestSeitenbefehle::wochenansichtFolgtTabelle()
{
    aktion("wochenansicht")->trigger();
    Wochenansicht* w = wochenansicht();
    QVERIFY(QTest::qWaitForWindowExposed(w, ohneFrist));
    QCOMPARE(w->kastenzahl(), 0);
    const QRect s = w->stundenflaeche();
    const auto spalte = [&](int tag) { return s.left() + int(std::lround(tag * (s.width() - 1) / 5.0)); };

    // Add: Tuesday 10:00 in black, drawn at once.
    fenster->findChild<QComboBox*>(QStringLiteral("tagFeld"))->setCurrentIndex(1);
    fenster->findChild<QLineEdit*>(QStringLiteral("beginnFeld"))->setText(QStringLiteral("1000"));
    fenster->findChild<QLineEdit*>(QStringLiteral("vorlesungFeld"))->setText(QStringLiteral("Neue Vorlesung"));
    // Whatever painting was due is done now, so a paint counted below is the Add's.
    w->repaint();
    Malzaehler maler(w);
    fenster->findChild<QPushButton*>(QStringLiteral("hinzufuegenKnopf"))->click();
    // The window paints itself again, unasked.
    QTRY_VERIFY_WITH_TIMEOUT(maler.anzahl > 0, ohneFrist);
    QCOMPARE(w->kastenzahl(), 1);
    QCOMPARE(w->rahmen(0).left(), spalte(1));
    QImage b = bild();
    QVERIFY(farbpixel(b, w->rahmen(0), Qt::black) > w->rahmen(0).height());

    // Change the title: the window's follows.
    fenster->findChild<QLineEdit*>(QStringLiteral("titel"))->setText(QStringLiteral("Neuer Titel"));
    QVERIFY(w->windowTitle().contains(QStringLiteral("Neuer Titel")));

    // Change: the entry moves to Thursday.
    fenster->findChild<QComboBox*>(QStringLiteral("tagFeld"))->setCurrentIndex(3);
    fenster->findChild<QPushButton*>(QStringLiteral("aendernKnopf"))->click();
    QCOMPARE(w->kastenzahl(), 1);
    QCOMPARE(w->rahmen(0).left(), spalte(3));
    b = bild();
    QVERIFY(farbpixel(b, w->rahmen(0), Qt::black) > w->rahmen(0).height());

    // Delete: the box goes.
    fenster->findChild<QPushButton*>(QStringLiteral("loeschenKnopf"))->click();
    QCOMPARE(w->kastenzahl(), 0);

    // Open: the whole table, which begins at 7:00.
    fenster->stundenplan().ersetzen(QStringLiteral("Geladen"), seitenbeispiele::voll(), fenster->aktuelleDatei());
    QCOMPARE(w->kastenzahl(), plangroesse);
    QCOMPARE(w->vonStunde(), 7);
    QVERIFY(w->windowTitle().contains(QStringLiteral("Geladen")));
}

// Texts at the desktop's size, horizontal, on as many lines as the box
// holds, cut with "…"; a tool tip with the whole list line.
void TestSeitenbefehle::wochenansichtLesbar_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QStringList>("analysis");  // the lines of a 90-minute box
    QTest::addColumn<bool>("gekuerzt");          // the long lecture ends in "…"
    QTest::newRow("880x640, the default") << QSize(880, 640)
                                          << QStringList{"Analysis I", "V / Audimax"} << true;
    QTest::newRow("1600x1000, full screen") << QSize(1600, 1000)
                                            << QStringList{"Analysis I", "V / Audimax"} << false;
    QTest::newRow("400x300, one line a box") << QSize(400, 300) << QStringList{} << true;
}

void TestSeitenbefehle::wochenansichtLesbar()
{
    QFETCH(QSize, groesse);
    QFETCH(QStringList, analysis);
    QFETCH(bool, gekuerzt);
    plantype lang = eintrag("Di", 615, "Einf\xFChrung in die theoretische Informatik und formale Sprachen", 0, 90,
                            "Geb\xE4ude B, Raum 12");
    Wochenansicht* w = wocheMit(tabelleAus({eintrag("Mo", 495, "Analysis I", 0, 90, "Audimax"), lang}), groesse);
    QVERIFY(w);
    const QFont kleinste = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    QVERIFY(w->schrift().pointSizeF() >= kleinste.pointSizeF());
    QCOMPARE(w->schrift().pointSizeF(), std::max(QApplication::font().pointSizeF(), kleinste.pointSizeF()));
    QFont fett = w->schrift();
    fett.setBold(true);
    for (const Wochenansicht::Kasten& k : w->kaesten()) {
        QVERIFY(!k.zeilen.isEmpty());
        // Every line fits its box across, at the size it is drawn at: the
        // window's own or a smaller one down to the smallest readable.
        QVERIFY(k.schrift.pointSizeF() <= w->schrift().pointSizeF());
        QVERIFY(k.schrift.pointSizeF() >= std::min(kleinste.pointSizeF(), w->schrift().pointSizeF()));
        QFont fett_hier = k.schrift;
        fett_hier.setBold(true);
        for (int z = 0; z < k.zeilen.size(); ++z)
            QVERIFY2(QFontMetrics(z < k.titelzeilen ? fett_hier : k.schrift).horizontalAdvance(k.zeilen[z])
                         <= k.rahmen.width(),
                     qPrintable(k.zeilen[z]));
        // Cut only where one line more would not fit.
        if (k.zeilen.join(QString()).contains(QStringLiteral("…")))
            QVERIFY((k.zeilen.size() + 1) * QFontMetrics(fett).lineSpacing() > k.rahmen.height() - 6);
    }
    const Wochenansicht::Kasten a = kastenVon(w, 0);
    if (!analysis.isEmpty())
        QCOMPARE(a.zeilen, analysis);
    QVERIFY2(a.zeilen.first().startsWith(QStringLiteral("An")), qPrintable(a.zeilen.first()));
    const Wochenansicht::Kasten e = kastenVon(w, 1);
    QVERIFY(e.zeilen.first().startsWith(QStringLiteral("Einf")));
    QCOMPARE(e.zeilen.join(QLatin1Char(' ')).contains(QStringLiteral("…")), gekuerzt);
    if (gekuerzt)
        QVERIFY(e.zeilen[e.titelzeilen - 1].endsWith(QStringLiteral("…")));
    if (e.zeilen.size() > e.titelzeilen)
        QVERIFY(e.zeilen[e.titelzeilen].startsWith(QStringLiteral("V / ")));

    // The tool tip holds the entry's whole line of the list.
    QHelpEvent tipp(QEvent::ToolTip, e.rahmen.center(), w->mapToGlobal(e.rahmen.center()));
    QApplication::sendEvent(w, &tipp);
    QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), von1252(zeile(fenster->tabelle().plan[1])), ohneFrist);
    QToolTip::hideText();
}

// A word is never broken inside: while a smaller size down to the smallest
// readable one holds it whole, the box takes that size; else its start and
// "…". Tried at many widths, so some boxes need a smaller size and some the
// cut.
void TestSeitenbefehle::woerterGanz_data()
{
    QTest::addColumn<QByteArray>("vorlesung");
    QTest::newRow("one long word") << QByteArray("Praktikumsvereinbarung");
    QTest::newRow("long words among short ones") << QByteArray("Einf\xFChrung in die Praktikumsvereinbarung");
    QTest::newRow("a word no box holds")
        << QByteArray("Donaudampfschifffahrtsgesellschaftskapit\xE4nsm\xFCtzenabzeichen");
}

void TestSeitenbefehle::woerterGanz()
{
    QFETCH(QByteArray, vorlesung);
    const plantabelle t = tabelleAus({eintrag("Mo", 600, vorlesung.constData(), 0x00C00000, 120, "Labor"),
                                      eintrag("Di", 600, "Rechnernetze", 0x000000C0, 120, "HS 2")});
    Wochenansicht* w = wocheMit(t);
    QVERIFY(w);
    // Larger than the smallest readable size, so the box has room to shrink.
    const QFont kleinste = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
    QFont gross = w->font();
    gross.setPointSizeF(kleinste.pointSizeF() * 1.6);
    w->setFont(gross);
    const QString lecture = von1252(vorlesung.toStdString());
    const QStringList woerter = lecture.split(QLatin1Char(' '));
    bool kleiner = false, gekuerzt = false;
    for (int breite = 360; breite <= 1800; breite += 60) {
        w->resize(breite, 640);
        const Wochenansicht::Kasten k = kastenVon(w, 0);
        const QString wo = QStringLiteral("%1 px: %2").arg(breite).arg(k.zeilen.join(QLatin1Char('|')));
        QVERIFY2(k.titelzeilen > 0, qPrintable(wo));
        const QStringList titel = k.zeilen.mid(0, k.titelzeilen);
        const bool cut = titel.last().endsWith(QStringLiteral("…"));
        // Every line but a cut last one holds whole words, in order.
        QStringList ganz = titel;
        if (cut)
            ganz.removeLast();
        const QStringList gesetzt = ganz.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(gesetzt == woerter.mid(0, gesetzt.size()), qPrintable(wo));
        if (cut) {
            // Cut only at the smallest readable size, and its start is the
            // lecture's start.
            QCOMPARE(k.schrift.pointSizeF(), kleinste.pointSizeF());
            QVERIFY2(lecture.startsWith(titel.join(QLatin1Char(' ')).chopped(1).trimmed()), qPrintable(wo));
            gekuerzt = true;
        } else {
            QCOMPARE(titel.join(QLatin1Char(' ')), lecture);
            kleiner = kleiner || k.schrift.pointSizeF() < gross.pointSizeF();
        }
        QVERIFY(k.schrift.pointSizeF() >= kleinste.pointSizeF());
    }
    // The rows are no trivial ones: the words did not fit at the window's
    // own size everywhere, and the last row's word nowhere.
    QVERIFY(kleiner || gekuerzt);
    if (QTest::currentDataTag() == QByteArray("a word no box holds"))
        QVERIFY(gekuerzt);
    else
        QVERIFY(kleiner);
}

void TestSeitenbefehle::schliessen_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("mit");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

// The week window closes with Esc and Ctrl+W; the main window stays.
void TestSeitenbefehle::schliessen()
{
    QFETCH(int, taste);
    QFETCH(int, mit);
    Wochenansicht* w = wocheMit(seitenbeispiele::vielfalt());
    QVERIFY(w);
    w->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(w->hasFocus(), ohneFrist);
    QTest::keyClick(w, Qt::Key(taste), Qt::KeyboardModifiers(mit));
    QVERIFY(!w->isVisible());
    QVERIFY(fenster->isVisible());
    // Shown again, the same window.
    aktion("wochenansicht")->trigger();
    QCOMPARE(wochenansicht(), w);
    QVERIFY(w->isVisible());
}

void TestSeitenbefehle::fokusrahmenSichtbar_data()
{
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("light scheme") << false;
    QTest::newRow("dark scheme") << true;
}

// The focus frame shows on the box as black dashes with a white line inside,
// whatever the scheme, selected or not.
void TestSeitenbefehle::fokusrahmenSichtbar()
{
    QFETCH(bool, dunkel);
    Wochenansicht* w = wocheMit(seitenbeispiele::vielfalt());
    QVERIFY(w);
    if (dunkel)
        w->setPalette(dunklePalette());
    w->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(w->hasFocus(), ohneFrist);
    for (const bool gewaehlt : {false, true}) {
        fenster->eintragZeigen(gewaehlt ? 9 : 0);
        if (!gewaehlt)
            QTest::keyClick(w, Qt::Key_Down);  // the focus leaves the selected box
        const QRect r = w->rahmen(w->fokus());
        const int innen = w->eintrag(w->fokus()) == w->auswahl() ? 5 : 2;
        QCOMPARE(w->eintrag(w->fokus()) == w->auswahl(), gewaehlt);
        const QImage b = bild();
        const QRect schwarz(r.left() + innen + 4, r.top() + innen, r.width() - 2 * innen - 8, 2);
        const QRect weiss(r.left() + innen + 4, r.top() + innen + 2, r.width() - 2 * innen - 8, 1);
        QVERIFY2(farbpixel(b, schwarz, Qt::black) >= schwarz.width(), qPrintable(QString::number(farbpixel(b, schwarz, Qt::black))));
        QVERIFY2(farbpixel(b, weiss, Qt::white) >= weiss.width() * 3 / 4, qPrintable(QString::number(farbpixel(b, weiss, Qt::white))));
    }
}

void TestSeitenbefehle::vermerkFreiVomRaster_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("880x640") << QSize(880, 640);
    QTest::newRow("1600x1000") << QSize(1600, 1000);
    QTest::newRow("400x300") << QSize(400, 300);
}

void TestSeitenbefehle::vermerkFreiVomRaster()
{
    QFETCH(QSize, groesse);
    Wochenansicht* w = wocheMit(tabelleAus({eintrag("Fr", 1080, "Spät", 0, 60)}), groesse);
    QVERIFY(w);
    const QRect s = w->stundenflaeche(), v = w->vermerkflaeche();
    QVERIFY2(v.top() > s.bottom() + 2, qPrintable(QStringLiteral("%1 %2").arg(v.top()).arg(s.bottom())));
    const QImage b = bild();
    // The note is drawn, and between it and the bottom grid line, below the
    // right half of the grid where the note stands, nothing is.
    QVERIFY(farbpixel(b, v, Qt::black) > 0);
    QCOMPARE(farbpixel(b, QRect(s.center().x(), s.bottom() + 1, s.right() - s.center().x(), v.top() - s.bottom() - 1),
                       Qt::black),
             0);
    QVERIFY(farbpixel(b, QRect(s.left(), s.bottom(), s.width(), 1), Qt::black) > s.width() / 2);
}

void TestSeitenbefehle::klickWaehltEintrag()
{
    Wochenansicht* w = wocheMit(seitenbeispiele::vielfalt());
    QVERIFY(w);
    int gezeigt = -1;
    connect(fenster.get(), &Hauptfenster::auswahlGezeigt, this, [&](int i) { gezeigt = i; });
    // Monday's third column: entry 2, "Tutorium"; one click is enough.
    QTest::mouseClick(w, Qt::LeftButton, {}, kastenVon(w, 2).rahmen.center());
    QCOMPARE(gezeigt, 2);
    QCOMPARE(anblick().auswahl, 2);
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("vorlesungFeld"))->text(), QStringLiteral("Tutorium"));
    QCOMPARE(w->auswahl(), 2);
    QCOMPARE(w->eintrag(w->fokus()), 2);
    // A double click as well.
    QTest::mouseDClick(w, Qt::LeftButton, {}, kastenVon(w, 9).rahmen.center());
    QCOMPARE(anblick().auswahl, 9);
    // Beside every box nothing changes.
    gezeigt = -1;
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(gezeigt, -1);
    QCOMPARE(anblick().auswahl, 9);
}

void TestSeitenbefehle::listenauswahlImRaster()
{
    Wochenansicht* w = wocheMit(seitenbeispiele::vielfalt());
    QVERIFY(w);
    auto* liste = fenster->findChild<QListView*>(QStringLiteral("eintragListe"));
    const QColor hl = w->palette().color(QPalette::Highlight);
    const auto markiert = [&](const QImage& b, int eintrag) { return farbpixel(b, kastenVon(w, eintrag).rahmen, hl); };
    // The user picks a line of the list: its box is framed in the highlight.
    liste->setCurrentIndex(liste->model()->index(9, 0));
    QCOMPARE(w->auswahl(), 9);
    QImage b = bild();
    QVERIFY(markiert(b, 9) > 2 * kastenVon(w, 9).rahmen.height());
    QCOMPARE(markiert(b, 0), 0);
    // Another line: the mark moves.
    liste->setCurrentIndex(liste->model()->index(0, 0));
    b = bild();
    QCOMPARE(markiert(b, 9), 0);
    QVERIFY(markiert(b, 0) > 2 * kastenVon(w, 0).rahmen.height());
    // Add selects the new entry in the list, and so in the week.
    fenster->findChild<QComboBox*>(QStringLiteral("tagFeld"))->setCurrentIndex(2);
    fenster->findChild<QLineEdit*>(QStringLiteral("beginnFeld"))->setText(QStringLiteral("1500"));
    fenster->findChild<QPushButton*>(QStringLiteral("hinzufuegenKnopf"))->click();
    QCOMPARE(w->auswahl(), anblick().auswahl);
    QCOMPARE(fenster->tabelle().plan[std::size_t(w->auswahl())].Beginn, 900);
    // Delete: the next line is selected, and marked.
    fenster->findChild<QPushButton*>(QStringLiteral("loeschenKnopf"))->click();
    QCOMPARE(w->auswahl(), anblick().auswahl);
}

void TestSeitenbefehle::pfeiltasten_data()
{
    // vielfalt's boxes by day: Mo 0 1 2 3 (8:00, 9:00, 10:30, 15:00), Di 4 5
    // (7:00, 18:00), Mi 7 8 (12:00, 19:00), Do 9 10 (10:00, 11:00 beside it),
    // Fr 11 12 (14:00, 14:30 beside it).
    QTest::addColumn<int>("von");
    QTest::addColumn<QList<int>>("tasten");
    QTest::addColumn<int>("nach");
    QTest::newRow("down: the next in time") << 0 << QList<int>{Qt::Key_Down} << 1;
    QTest::newRow("down twice") << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2;
    QTest::newRow("up at the day's first stays") << 0 << QList<int>{Qt::Key_Up} << 0;
    QTest::newRow("down at the day's last stays") << 3 << QList<int>{Qt::Key_Down} << 3;
    QTest::newRow("up from the column beside") << 10 << QList<int>{Qt::Key_Up} << 9;
    QTest::newRow("right: the nearest in time, morning") << 2 << QList<int>{Qt::Key_Right} << 4;
    QTest::newRow("right: the nearest in time, evening") << 3 << QList<int>{Qt::Key_Right} << 5;
    QTest::newRow("left to Tuesday") << 7 << QList<int>{Qt::Key_Left} << 4;
    QTest::newRow("right and back") << 5 << QList<int>{Qt::Key_Right, Qt::Key_Left} << 5;
    QTest::newRow("left at Monday stays") << 1 << QList<int>{Qt::Key_Left} << 1;
    QTest::newRow("right at Friday stays") << 12 << QList<int>{Qt::Key_Right} << 12;
    QTest::newRow("End, then Home") << 5 << QList<int>{Qt::Key_End} << 12;
    QTest::newRow("Home") << 9 << QList<int>{Qt::Key_Home} << 0;
}

void TestSeitenbefehle::pfeiltasten()
{
    QFETCH(int, von);
    QFETCH(QList<int>, tasten);
    QFETCH(int, nach);
    Wochenansicht* w = wocheMit(seitenbeispiele::vielfalt());
    QVERIFY(w);
    // Made active, it has the keyboard's focus.
    w->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(w->hasFocus(), ohneFrist);
    fenster->eintragZeigen(von);
    QCOMPARE(w->eintrag(w->fokus()), von);
    for (const int taste : tasten)
        QTest::keyClick(w, Qt::Key(taste));
    QCOMPARE(w->eintrag(w->fokus()), nach);
    // The list keeps its line until Return.
    QCOMPARE(anblick().auswahl, von);
    // What a screen reader asks: the box that has the focus.
    QAccessibleInterface* kind = QAccessible::queryAccessibleInterface(w)->child(w->fokus());
    QVERIFY(kind->state().focused);
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->focusChild(), kind);
    // The focus frame: a dotted line round the inside of the box, above its
    // text (inside the selection's mark where the box is selected too).
    const QRect r = w->rahmen(w->fokus());
    const int innen = w->eintrag(w->fokus()) == w->auswahl() ? 5 : 2;
    const QRect oben(r.left() + innen, r.top() + innen, r.width() - 2 * innen, 1);
    QVERIFY2(farbpixel(bild(), oben, Qt::black) >= oben.width() / 4,
             qPrintable(QString::number(farbpixel(bild(), oben, Qt::black))));

    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(anblick().auswahl, nach);
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("vorlesungFeld"))->text(),
             von1252(fenster->tabelle().plan[std::size_t(nach)].Vorlesung));
    QVERIFY(kind->state().selected);
}

void TestSeitenbefehle::zugang()
{
    const auto mit = [](plantype e, const char* typ, wochenart woche) {
        e.Typ = typ;
        e.Woche = woche;
        return e;
    };
    const plantabelle t = tabelleAus({
        mit(eintrag("Fr", 720, "Zahlentheorie", 0, 45, "R 101"), "S", wochenart::jede),
        mit(eintrag("Mo", 600, "Lineare Algebra", 0, 90, "HS 2"), "\xDC", wochenart::jede),
        mit(eintrag("Mo", 495, "Analysis I", 0, 90, "Audimax"), "V", wochenart::jede),
        mit(eintrag("Di", 840, "Programmierpraktikum", 0, 120, "PC-Pool"), "P", wochenart::A),
        mit(eintrag("Do", 540, "Repetitorium", 0, 90, "R 1"), "T", wochenart::B),
        mit(eintrag("Fr", 960, "Sprechstunde", 0, 60, ""), "Sprechst.", wochenart::jede),
    });
    Wochenansicht* w = wocheMit(t);
    QVERIFY(w);
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(w);
    QVERIFY(liste);
    QCOMPARE(liste->role(), QAccessible::List);
    QCOMPARE(liste->text(QAccessible::Name), QStringLiteral("Wochenansicht – T"));
    const auto namen = [&] {
        QStringList n;
        for (int i = 0; i < liste->childCount(); ++i)
            n << liste->child(i)->text(QAccessible::Name);
        return n;
    };
    QCOMPARE(namen(), (QStringList{
                          "Montag, 8:15 bis 9:45, Analysis I, Vorlesung, Audimax",
                          "Montag, 10:00 bis 11:30, Lineare Algebra, Übung, HS 2",
                          "Dienstag, 14:00 bis 16:00, Programmierpraktikum, Praktikum, PC-Pool, A-Woche",
                          "Donnerstag, 9:00 bis 10:30, Repetitorium, Tutorium, R 1, B-Woche",
                          "Freitag, 12:00 bis 12:45, Zahlentheorie, Seminar, R 101",
                          "Freitag, 16:00 bis 17:00, Sprechstunde, Sprechst.",
                      }));
    // Each child is a list item where its box shows, found there again.
    for (int i = 0; i < liste->childCount(); ++i) {
        QAccessibleInterface* kind = liste->child(i);
        QCOMPARE(kind->role(), QAccessible::ListItem);
        QCOMPARE(kind->parent(), liste);
        QCOMPARE(liste->indexOfChild(kind), i);
        QCOMPARE(kind->rect(), QRect(w->mapToGlobal(w->rahmen(i).topLeft()), w->rahmen(i).size()));
        QCOMPARE(liste->childAt(kind->rect().center().x(), kind->rect().center().y()), kind);
        QVERIFY(kind->state().selectable);
    }
    // The selected entry's box is selected; pressing a box selects its entry.
    fenster->eintragZeigen(4);
    QVERIFY(liste->child(4)->state().selected);
    QVERIFY(!liste->child(0)->state().selected);
    liste->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(anblick().auswahl, 1);

    // After an Add the new box is among them, in its place.
    fenster->findChild<QComboBox*>(QStringLiteral("tagFeld"))->setCurrentIndex(2);
    fenster->findChild<QLineEdit*>(QStringLiteral("beginnFeld"))->setText(QStringLiteral("1015"));
    fenster->findChild<QLineEdit*>(QStringLiteral("dauerFeld"))->setText(QStringLiteral("90"));
    fenster->findChild<QLineEdit*>(QStringLiteral("vorlesungFeld"))->setText(QStringLiteral("Diffnum"));
    fenster->findChild<QLineEdit*>(QStringLiteral("typFeld"))->setText(QStringLiteral("V"));
    fenster->findChild<QLineEdit*>(QStringLiteral("hoersaalFeld"))->setText(QStringLiteral("Audimax"));
    fenster->findChild<QPushButton*>(QStringLiteral("hinzufuegenKnopf"))->click();
    QCOMPARE(liste->childCount(), 7);
    QCOMPARE(liste->child(3)->text(QAccessible::Name), QStringLiteral("Mittwoch, 10:15 bis 11:45, Diffnum, Vorlesung, Audimax"));
    QVERIFY(liste->child(3)->state().selected);
    QCOMPARE(liste->child(4)->text(QAccessible::Name).left(10), QStringLiteral("Donnerstag"));
}

QTEST_MAIN(TestSeitenbefehle)
#include "test_seitenbefehle.moc"
