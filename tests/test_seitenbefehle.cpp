// The week page's commands through the real window: the PDF export with its
// save dialog and safe writing, printing and its preview, and the week
// window that follows the table.
#include "dokument/kodierung.h"
#include "export/seite.h"
#include "fenster/farbfeld.h"
#include "fenster/Unit1.h"
#include "seite/wochenansicht.h"
#include "seite_beispiele.h"

#include "fenstertest.h"

#include <QtTest>
#include <QtWidgets>

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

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

    void pdfExport_data();
    void pdfExport();
    void pdfFehlschlagLaesstAlteDatei();
    void druckenAbbrechenDrucktNichts();
    void druckenInDatei();
    void druckenNichtInDenStundenplan();
    void druckdateiname_data();
    void druckdateiname();
    void seitenansicht();

    void wochenansichtErstAufWunsch();
    void wochenansichtZeigtKaesten();
    void wochenansichtFolgtTabelle();
    void doppelklickWaehltEintrag();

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
    QRect aufBild(const rechteck& r) const
    {
        return wochenansicht()->abbildung().mapRect(QRectF(r.links, r.oben, r.breite, r.hoehe)).toAlignedRect();
    }
};

void TestSeitenbefehle::pdfExport_data()
{
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("datei");
    QTest::newRow("no extension") << QStringLiteral("plan") << QStringLiteral("plan.pdf");
    QTest::newRow(".pdf kept") << QStringLiteral("plan.pdf") << QStringLiteral("plan.pdf");
    QTest::newRow(".PDF in capitals gets .pdf") << QStringLiteral("plan.PDF") << QStringLiteral("plan.PDF.pdf");
    QTest::newRow("other extension") << QStringLiteral("plan.ps") << QStringLiteral("plan.ps.pdf");
}

void TestSeitenbefehle::pdfExport()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QString, datei);
    fenster->stundenplan().laden(QStringLiteral("Wochenplan Übung €"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    const Ausgang a = ausfuehren("pdf", pfad(gewaehlt));
    QVERIFY(a.dialog && a.genommen);
    QCOMPARE(a.dialogname, QStringLiteral("SaveDialog1"));
    QCOMPARE(a.filter, QStringList{QStringLiteral("PDF (*.pdf)")});
    QCOMPARE(a.filteranzeige, QStringLiteral("PDF (*.pdf)"));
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
    fenster->stundenplan().laden(QStringLiteral("T"), seitenbeispiele::voll(), fenster->aktuelleDatei());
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

void TestSeitenbefehle::druckenAbbrechenDrucktNichts()
{
    fenster->stundenplan().laden(QStringLiteral("T"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    bool quer = false;
    QString ausgabe;
    Dialogfahrer<QPrintDialog> fahrer([&](QPrintDialog* d) {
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
    fenster->stundenplan().laden(QStringLiteral("Gedruckter Plan"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    const QString ziel = pfad(QStringLiteral("gedruckt.pdf"));
    Dialogfahrer<QPrintDialog> fahrer([&](QPrintDialog* d) { inDateiDrucken(d, ziel); });
    aktion("drucken")->trigger();
    QVERIFY(fahrer.gesehen());
    // Printing to a file is done when the command returns.
    QVERIFY(QFileInfo::exists(ziel));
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
    fenster->stundenplan().laden(titel, seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    QString drucken, vorschau;
    Dialogfahrer<QPrintDialog> druckfahrer([&](QPrintDialog* d) {
        drucken = d->printer()->docName();
        d->reject();
    });
    aktion("drucken")->trigger();
    QVERIFY(druckfahrer.gesehen());
    // The preview's print button shows the print dialog with its printer.
    Dialogfahrer<QPrintPreviewDialog> vorschaufahrer([&](QPrintPreviewDialog* d) {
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
    fenster->stundenplan().laden(QStringLiteral("T"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    int seiten = -1;
    QString titel;
    QImage vorschau;
    Dialogfahrer<QPrintPreviewDialog> fahrer([&](QPrintPreviewDialog* d) {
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
    plantabelle t = seitenbeispiele::vielfalt();
    fenster->stundenplan().laden(QStringLiteral("T"), t, fenster->aktuelleDatei());
    aktion("wochenansicht")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(wochenansicht(), ohneFrist));
    const QImage b = bild();
    const seite& s = wochenansicht()->aktuelleSeite();
    QCOMPARE(s.kaesten.size(), std::size_t(11));
    // Each box's colour inside its box, and the white inside it: the frame
    // drawn at its place.
    for (const int eintrag : {0, 1, 2, 4, 9, 11}) {
        const auto k = std::find_if(s.kaesten.begin(), s.kaesten.end(),
                                    [&](const seitenkasten& x) { return x.eintrag == eintrag; });
        QVERIFY(k != s.kaesten.end());
        const QRect r = aufBild(sichtbar(s, *k));
        const QColor farbe = farbe_zu_qcolor(k->farbe);
        QVERIFY2(farbpixel(b, r.adjusted(-1, -1, 1, 1), farbe) > r.height(),
                 qPrintable(QStringLiteral("entry %1").arg(eintrag)));
        // Nothing of its colour a few pixels outside its column.
        QCOMPARE(farbpixel(b, QRect(r.left() - 6, r.top() + 2, 3, r.height() - 4), farbe), 0);
    }
    // The box of 19:00 on Wednesday does not show: no orange in its place.
    const rechteck& a = s.stundenbereich;
    const QRect unten = aufBild({a.links + 2 * a.breite / 5, a.unten() - 4, a.breite / 5, 4});
    QCOMPARE(farbpixel(b, unten, farbe_zu_qcolor(seitenbeispiele::orange)), 0);
}

void TestSeitenbefehle::wochenansichtFolgtTabelle()
{
    aktion("wochenansicht")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(wochenansicht(), ohneFrist));
    QVERIFY(wochenansicht()->aktuelleSeite().kaesten.empty());

    // Add: Tuesday 10:00 in red, drawn at once.
    fenster->findChild<QComboBox*>(QStringLiteral("tagFeld"))->setCurrentIndex(1);
    fenster->findChild<QLineEdit*>(QStringLiteral("beginnFeld"))->setText(QStringLiteral("1000"));
    fenster->findChild<QLineEdit*>(QStringLiteral("vorlesungFeld"))->setText(QStringLiteral("Neue Vorlesung"));
    // Whatever painting was due is done now, so a paint counted below is the Add's.
    wochenansicht()->repaint();
    Malzaehler maler(wochenansicht());
    fenster->findChild<QPushButton*>(QStringLiteral("hinzufuegenKnopf"))->click();
    // The window paints itself again, unasked.
    QTRY_VERIFY_WITH_TIMEOUT(maler.anzahl > 0, ohneFrist);
    const seite& s = wochenansicht()->aktuelleSeite();
    QCOMPARE(s.kaesten.size(), std::size_t(1));
    const QRect kasten = aufBild(sichtbar(s, s.kaesten[0]));
    const rechteck& a = s.stundenbereich;
    QVERIFY(std::abs(kasten.left() - aufBild({a.links + a.breite / 5, 0, 1, 1}).left()) <= 1);
    QImage b = bild();
    // Black frame and text on white where the grid was.
    QVERIFY(farbpixel(b, kasten, Qt::black) > kasten.height());

    // Change the title: the page's title follows.
    fenster->findChild<QLineEdit*>(QStringLiteral("titel"))->setText(QStringLiteral("Neuer Titel"));
    QCOMPARE(QString::fromStdString(wochenansicht()->aktuelleSeite().titel.text), QStringLiteral("Neuer Titel"));
    QVERIFY(wochenansicht()->windowTitle().contains(QStringLiteral("Neuer Titel")));

    // Change: the entry moves to Thursday.
    fenster->findChild<QComboBox*>(QStringLiteral("tagFeld"))->setCurrentIndex(3);
    fenster->findChild<QPushButton*>(QStringLiteral("aendernKnopf"))->click();
    QCOMPARE(wochenansicht()->aktuelleSeite().kaesten.size(), std::size_t(1));
    const QRect donnerstag = aufBild(sichtbar(wochenansicht()->aktuelleSeite(),
                                             wochenansicht()->aktuelleSeite().kaesten[0]));
    QVERIFY(std::abs(donnerstag.left() - aufBild({a.links + 3 * a.breite / 5, 0, 1, 1}).left()) <= 1);
    b = bild();
    QVERIFY(farbpixel(b, donnerstag, Qt::black) > donnerstag.height());

    // Delete: the box goes.
    fenster->findChild<QPushButton*>(QStringLiteral("loeschenKnopf"))->click();
    QVERIFY(wochenansicht()->aktuelleSeite().kaesten.empty());

    // Open: the whole table.
    fenster->stundenplan().laden(QStringLiteral("Geladen"), seitenbeispiele::voll(), fenster->aktuelleDatei());
    QVERIFY(wochenansicht()->aktuelleSeite().kaesten.size() > 90);
    QVERIFY(wochenansicht()->windowTitle().contains(QStringLiteral("Geladen")));
}

void TestSeitenbefehle::doppelklickWaehltEintrag()
{
    fenster->stundenplan().laden(QStringLiteral("T"), seitenbeispiele::vielfalt(), fenster->aktuelleDatei());
    aktion("wochenansicht")->trigger();
    Wochenansicht* w = wochenansicht();
    QVERIFY(QTest::qWaitForWindowExposed(w, ohneFrist));
    int gezeigt = -1;
    connect(fenster.get(), &TForm1::auswahlGezeigt, this, [&](int i) { gezeigt = i; });
    const seite& s = w->aktuelleSeite();
    // Monday's third column: entry 2, "Tutorium".
    const auto k = std::find_if(s.kaesten.begin(), s.kaesten.end(),
                                [](const seitenkasten& x) { return x.eintrag == 2; });
    QVERIFY(k != s.kaesten.end());
    QTest::mouseDClick(w, Qt::LeftButton, {}, aufBild(sichtbar(s, *k)).center());
    QCOMPARE(gezeigt, 2);
    QCOMPARE(anblick().auswahl, 2);
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("vorlesungFeld"))->text(), QStringLiteral("Tutorium"));
    // Beside every box nothing changes.
    gezeigt = -1;
    QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(gezeigt, -1);
    QCOMPARE(anblick().auswahl, 2);
}

QTEST_MAIN(TestSeitenbefehle)
#include "test_seitenbefehle.moc"
