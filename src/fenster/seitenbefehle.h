#pragma once
// The outputs of the week page: the PostScript exports, the PDF export,
// printing and the print preview, the week as a picture, and the week window
// beside the main window.

#include <QObject>

class QItemSelectionModel;
class QMainWindow;
class QPrinter;
class QWidget;

namespace horalo {

class Fragen;
class Stundenplan;
class Wochenansicht;

class Seitenbefehle : public QObject {
    Q_OBJECT

public:
    // The week window follows `plan` and `wahl`, the list's selection, and
    // opens beside `fenster`, never over what lies below `liste`.
    Seitenbefehle(Stundenplan& plan, QItemSelectionModel& wahl, Fragen& fragen,
                  QMainWindow* fenster, QWidget* liste, QObject* parent = nullptr);
    ~Seitenbefehle() override;

public slots:
    void hochformatExportieren();
    void querformatExportieren();
    void pdfExportieren();
    void drucken();
    void seitenansicht();
    void wochenansichtZeigen();
    void bildExportieren();

signals:
    // A box chosen in the week window: its entry's index in the table.
    void eintragGewaehlt(int eintrag);

private:
    // Both PostScript exports; they differ in the orientation comment only.
    void postscriptExportieren(bool querformat);
    QPrinter* drucker();

    Stundenplan& plan_;
    QItemSelectionModel& wahl_;
    Fragen& fragen_;
    QMainWindow* fenster_;
    QWidget* liste_;
    // One printer for the window's lifetime, so the next print keeps the
    // chosen printer and settings; made on first use.
    QPrinter* drucker_ = nullptr;
    Wochenansicht* woche_ = nullptr;
};

}  // namespace horalo
