#pragma once
// The calendar import's preview: what a file gives, before any of it goes
// into the timetable.

#include "kalender/kalenderimport.h"
#include "model/plan.h"

#include <QDialog>

#include <vector>

class QFont;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace horalo {

// One line per weekly lecture found, as the entry list shows it, with its
// number of dates and its week kind, each checked but those the timetable
// already holds (marked, unchecked and counted above, so that an updated feed
// adds only what is new); below them what the file gives no entry for, with
// the reason, on eight lines at least and growing with the dialog.
// "Importieren" accepts, and is enabled while a line is checked; "Abbrechen"
// rejects.
class Importdialog : public QDialog {
    Q_OBJECT

public:
    // The lines in `listenschrift`, the entry list's typeface, so they look
    // as they will there.
    Importdialog(const importergebnis& ergebnis, const plantabelle& vorhanden, const QFont& listenschrift,
                 QWidget* parent = nullptr);

    // The checked entries, in the file's order (by day and begin).
    std::vector<plantype> gewaehlt() const;
    // The checked dated sittings, by date and begin.
    std::vector<termintype> gewaehlteTermine() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void pruefen();

    std::vector<plantype> eintraege_;
    std::vector<termintype> termine_;
    QTreeWidget* liste_ = nullptr;
    QTreeWidget* terminliste_ = nullptr;
    QPushButton* importieren_ = nullptr;
};

}  // namespace horalo
