#pragma once
// The kinds of export, one table for the window's commands and the command
// line: each kind's extension, the save dialog's file type and title, and
// the function that makes its bytes. The bytes of every kind are made here or
// below, so both write exactly the same files.

#include "dokument/kalendertage.h"
#include "kalender/feiertage.h"
#include "kalender/kalender.h"
#include "model/plan.h"

#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace horalo {

enum class exportart { postscript_hoch, postscript_quer, pdf, png, svg, kalender, stundenplan };

// What a kind needs beyond the table and its title; each reads its own part.
struct exportwahl {
    vorlesungstage tage;             // calendar: the lecture period
    std::optional<bundesland> land;  // calendar: its holidays; none: the nationwide ones
    std::vector<freie_zeit> frei;    // calendar: lecture-free periods
    kalenderwahl kalender;           // calendar: the reminder
    QSize pixel;                     // picture: its size
    bool dunkel = false;             // picture: a dark sheet
};

// An export's bytes (empty when none could be made) and what the user is to
// be told about it, the calendar's report of entries left out, or why none
// could be made.
struct exportergebnis {
    std::string bytes;
    QString bericht;
};

struct exportform {
    exportart art;
    QString endung;        // ".ps"
    QString filter;        // the save dialog's file type, "Postscript (*.ps)"
    QString titel;         // the save dialog's title; empty: Qt's
    bool befehlszeile;     // the kind the command line writes for the extension
    bool malt;             // painted: needs a QGuiApplication
    exportergebnis (*bytes)(const plantabelle& t, const QString& titel, const exportwahl& wahl);
};

// Every kind, in the menu's order, the timetable file last.
const std::vector<exportform>& exportformen();
const exportform& exportform_von(exportart art);

// The kind `datei`'s extension names, in any case; of the two PostScript
// kinds the command line's, landscape. Nothing for any other extension.
const exportform* exportform_fuer_datei(const QString& datei);

// The command line's extensions, ".ps, .pdf, …", in the table's order.
QString befehlszeilenendungen();

}  // namespace horalo
