#pragma once
// The week as it is drawn on every device but the PostScript page: the
// page's day columns and its column layout, but over the whole hours every
// entry needs (the PostScript page keeps 8:00 to 19:00). Geometry only, in
// the unit square of the hour area, so any size of window, paper or picture
// maps it by a scale.

#include "export/seite.h"
#include "model/plan.h"

#include <vector>

namespace horalo {

struct rasterkasten {
    int eintrag = 0;  // index into the table
    int tag = 0;      // the day column, 0 (Monday) to tage - 1
    // x from 0 (Monday's left edge) to 1 (the last day's right edge), y from 0
    // (the first hour shown) to 1 (the end of the last one).
    rechteck lage;
};

struct wochenraster {
    int tage = 5;  // day columns: tagesspalten of the table
    int von_stunde = 8;  // the first hour line
    int bis_stunde = 19;  // the last hour line
    // Sorted by day, then by the box's top, then from left to right: the
    // order of the keyboard and of the screen reader.
    std::vector<rasterkasten> kaesten;
};

// 8:00 to 19:00, grown to whole hours until every entry shows whole, within
// 0:00 to 24:00; the boxes as spalten_berechnen lays them out, cut at the
// hours shown. An entry without height there gets no box.
wochenraster wochenraster_beschreiben(const plantabelle& t);

// A box of `r` in `flaeche`, the hour area in some other unit (pixels).
rechteck im_bereich(const rechteck& flaeche, const rechteck& r);

}  // namespace horalo
