#include "zeichnung/wochenzeichnung.h"

#include "dokument/kodierung.h"
#include "model/zeile.h"
#include "zeichnung/farbkontrast.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace horalo {

namespace {

constexpr double kontrast_rahmen = 3.0;  // a frame on the paper, as WCAG asks of graphics

// A file's texts may hold tabs or other control characters, which a line
// cannot show.
QString einzeilig(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text.simplified();
}

QFont mal(QFont f, double faktor)
{
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * faktor);
    else if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * faktor))));
    return f;
}

QFont fett(QFont f)
{
    f.setBold(true);
    return f;
}

int aufgerundet(double wert)
{
    return int(std::ceil(wert - 1e-6));
}

// The most characters a line of `breite` pixels can hold: no glyph is
// narrower than a sixth of the font's height. Longer texts are cut before
// they are measured, so a box's work is bounded by what it can show.
int zeichen_hoechstens(const QFontMetricsF& fm, double breite)
{
    return int(std::max(0.0, breite) / std::max(0.5, fm.height() / 6)) + 2;
}

// The longest start of `text` that fits `breite` with "…" after it; empty
// where not even "…" fits.
QString gekuerzt(QString text, const QFontMetricsF& fm, double breite)
{
    static const QString auslassung = QStringLiteral("…");
    text.truncate(zeichen_hoechstens(fm, breite));
    const auto passt = [&](qsizetype n) {
        return fm.horizontalAdvance(text.left(n).trimmed() + auslassung) <= breite;
    };
    if (!passt(0))
        return {};
    qsizetype lo = 0, hi = text.size();
    while (lo < hi) {
        const qsizetype mitte = (lo + hi + 1) / 2;
        if (passt(mitte))
            lo = mitte;
        else
            hi = mitte - 1;
    }
    // Never half a surrogate pair.
    if (lo > 0 && text.at(lo - 1).isHighSurrogate())
        --lo;
    return text.left(lo).trimmed() + auslassung;
}

// `woerter` on at most `hoechstens` lines of `breite` pixels, broken between
// words only. `ganz` says whether every word went whole onto the lines;
// otherwise the last line is cut with "…" (a word wider than a line starts a
// line of its own, is cut there, and nothing after it shows).
QStringList umbrechen(const QStringList& woerter, const QFontMetricsF& fm, double breite, int hoechstens,
                   bool& ganz)
{
    QStringList zeilen;
    ganz = woerter.isEmpty();
    if (woerter.isEmpty() || hoechstens <= 0)
        return zeilen;
    const int grenze = zeichen_hoechstens(fm, breite);
    const auto passt = [&](const QString& s) { return s.size() <= grenze && fm.horizontalAdvance(s) <= breite; };
    // The rest of the text from word `ab` on, behind `zeile`, cut to fit.
    const auto abschluss = [&](QString zeile, qsizetype ab) {
        for (qsizetype i = ab; i < woerter.size() && zeile.size() <= grenze; ++i)
            zeile += (zeile.isEmpty() ? QString() : QStringLiteral(" ")) + woerter.at(i);
        zeilen << gekuerzt(zeile, fm, breite);
    };
    QString zeile;
    for (qsizetype i = 0; i < woerter.size(); ++i) {
        const QString& wort = woerter.at(i);
        const QString probe = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        if (passt(probe)) {
            zeile = probe;
            continue;
        }
        if (zeile.isEmpty() || zeilen.size() + 1 >= hoechstens) {
            // No line is left, or the word does not fit a line of its own.
            abschluss(zeile, i);
            return zeilen;
        }
        // On a line of its own; cut there when it does not fit one.
        zeilen << zeile;
        zeile = wort;
        if (!passt(wort)) {
            abschluss(QString(), i);
            return zeilen;
        }
    }
    zeilen << zeile;
    ganz = true;
    return zeilen;
}

QColor gemischt(const QColor& farbe, const QColor& grund, double anteil)
{
    const auto kanal = [&](int a, int b) { return int(std::lround(a * anteil + b * (1 - anteil))); };
    return QColor(kanal(farbe.red(), grund.red()), kanal(farbe.green(), grund.green()),
                  kanal(farbe.blue(), grund.blue()));
}

}  // namespace

QColor ueberschneidungsfarbe(bool dunkel)
{
    return dunkel ? QColor(0xff, 0x6b, 0x6b) : QColor(0xc6, 0x28, 0x28);
}

Wochenfarben wochenfarben(bool dunkel)
{
    if (dunkel)
        return {QColor(0x1c, 0x1c, 0x1e), QColor(0xe8, 0xe8, 0xea), QColor(0x4a, 0x4a, 0x4e)};
    // The page's paper, ink and grey of the quarter hours.
    return {Qt::white, Qt::black, QColor::fromRgbF(0.75f, 0.75f, 0.75f)};
}

Wochenzeichnung::Wochenzeichnung()
{
    raster_ = wochenraster_beschreiben(tabelle_);
}

void Wochenzeichnung::setzen(const plantabelle& t, const QString& titel, const QString& vermerk)
{
    tabelle_ = t;
    echt_ = false;
    woche_ = {};
    herkunft_.clear();
    ueberschneidung_.clear();
    titeltext_ = titel;
    vermerktext_ = vermerk;
    raster_ = wochenraster_beschreiben(t);
    kaesten_.clear();
    tagesnamen_.clear();
}

void Wochenzeichnung::setzen(const plantabelle& t, const kalenderwoche& w, const QString& titel,
                             const QString& vermerk)
{
    // The week's sittings as the entries of a table of their own, so they
    // are laid out as the plain week's are; equal days and begins keep the
    // week's order.
    tabelle_ = plantabelle{};
    herkunft_.clear();
    for (const wochentermin& k : w.termine) {
        plantype e;
        if (k.eintrag >= 0 && k.eintrag < t.anzahl)
            e = t.plan[std::size_t(k.eintrag)];
        else if (k.termin >= 0 && k.termin < int(t.termine.size()))
            e = t.termine[std::size_t(k.termin)];
        else
            continue;
        e.Tag = tagkuerzel(wochentag(k.tag));
        const std::optional<int> i = einfuegen(tabelle_, e);
        if (!i)
            break;
        herkunft_.insert(herkunft_.begin() + *i, k);
    }
    echt_ = true;
    woche_ = w;
    ueberschneidung_.clear();
    titeltext_ = titel;
    vermerktext_ = vermerk;
    raster_ = wochenraster_beschreiben(tabelle_);
    kaesten_.clear();
    tagesnamen_.clear();
}

void Wochenzeichnung::ueberschneidungenSetzen(std::vector<bool> je_eintrag)
{
    ueberschneidung_ = std::move(je_eintrag);
}

wochentermin Wochenzeichnung::herkunft(int i) const
{
    if (!echt_)
        return {i, -1, {}};
    return i >= 0 && i < int(herkunft_.size()) ? herkunft_[std::size_t(i)] : wochentermin{};
}

QColor Wochenzeichnung::lesbar_gemerkt(const QColor& farbe, const QColor& grund, double mindestens) const
{
    const std::uint64_t schluessel = (std::uint64_t(farbe.rgb() & 0xFFFFFF) << 32)
                                     | (std::uint64_t(grund.rgb() & 0xFFFFFF) << 4)
                                     | std::uint64_t(mindestens >= 4);
    auto [wo, neu] = lesbar_.try_emplace(schluessel);
    if (neu)
        wo->second = lesbar(farbe, grund, mindestens);
    return wo->second;
}

void Wochenzeichnung::anordnen(const Zeichenvorgabe& v, const QPaintDevice* geraet)
{
    vorgabe_ = v;
    farben_ = wochenfarben(v.dunkel);
    const QFontMetricsF fm(v.schrift, geraet), tm(v.titelschrift, geraet), vm(v.vermerkschrift, geraet);
    const int zeile = aufgerundet(fm.height());
    const int m = std::max(4, zeile / 2);
    const QRect& r = v.flaeche;
    const int oben = r.top() + std::clamp(v.frei_oben, 0, r.height());
    titel_ = QRect(r.left() + m, oben + m, std::max(0, r.width() - 2 * m), aufgerundet(tm.height()));
    titelzeile_ = tm.elidedText(einzeilig(titeltext_), Qt::ElideRight, titel_.width());
    stundenspalte_ = aufgerundet(fm.horizontalAdvance(QStringLiteral("00:00"))) + m;
    const int vermerkhoehe = aufgerundet(vm.height());
    vermerk_ = QRect(r.left() + m, r.top() + r.height() - m - vermerkhoehe, std::max(0, r.width() - 2 * m),
                     vermerkhoehe);
    const int links = r.left() + m + stundenspalte_, rechts = r.left() + r.width() - m;
    kopf_ = QRect(links, titel_.bottom() + 1 + m / 2, std::max(0, rechts - links), zeile + m / 2);
    const int grid_oben = kopf_.bottom() + 1;
    // The last hour's label stands half a line below the grid's bottom line;
    // the note keeps clear of both.
    const int unten = vermerk_.top() - std::max(m, zeile / 2 + 2);
    stunden_ = QRect(links, grid_oben, std::max(0, rechts - links), std::max(0, unten - grid_oben));

    // Five sizes at most, from the device's own down to the smallest readable.
    double verhaeltnis = QFontMetricsF(v.kleinste, geraet).height() / std::max(1.0, fm.height());
    if (v.kleinste.pointSizeF() > 0 && v.schrift.pointSizeF() > 0)
        verhaeltnis = v.kleinste.pointSizeF() / v.schrift.pointSizeF();
    else if (v.kleinste.pixelSize() > 0 && v.schrift.pixelSize() > 0)
        verhaeltnis = double(v.kleinste.pixelSize()) / v.schrift.pixelSize();
    verhaeltnis = std::clamp(verhaeltnis, 0.3, 1.0);
    stufen_.clear();
    const int schritte = verhaeltnis < 0.999 ? 4 : 0;
    for (int s = 0; s <= schritte; ++s) {
        Stufe stufe;
        const double faktor = 1 - (1 - verhaeltnis) * s / std::max(1, schritte);
        stufe.schrift = mal(v.schrift, faktor);
        stufe.fett = fett(stufe.schrift);
        stufe.mass = QFontMetricsF(stufe.schrift, geraet);
        stufe.fettmass = QFontMetricsF(stufe.fett, geraet);
        stufe.zeilenhoehe =
            std::max(1, aufgerundet(std::max(stufe.mass.lineSpacing(), stufe.fettmass.lineSpacing())));
        stufen_.push_back(stufe);
    }
    // Room for the window's selection frame and its inner line inside a box.
    rand_ = std::max(5, int(std::lround(fm.height() * 0.3)));

    kaesten_.clear();
    kaesten_.reserve(raster_.kaesten.size());
    for (const rasterkasten& rk : raster_.kaesten)
        kaesten_.push_back(kasten_setzen(rk));
    tagesnamen_setzen(zeile);
}

int Wochenzeichnung::spalte_x(int spalte) const
{
    const int n = std::max(1, raster_.tage);
    return stunden_.left() + int(std::lround(spalte * (stunden_.width() - 1) / double(n)));
}

int Wochenzeichnung::stunde_y(double stunde) const
{
    const int stunden = std::max(1, raster_.bis_stunde - raster_.von_stunde);
    return stunden_.top() + int(std::lround((stunde - raster_.von_stunde) * (stunden_.height() - 1) / stunden));
}

void Wochenzeichnung::tagesnamen_setzen(int zeilenhoehe)
{
    tagesnamen_.clear();
    if (!echt_)
        return;
    for (int spalte = 0; spalte < raster_.tage; ++spalte) {
        const tageslage& lage = woche_.tage[std::size_t(spalte)];
        const QString name = lage.art == tagesart::feiertag        ? von1252(lage.name)
                             : lage.art == tagesart::vorlesungsfrei ? QStringLiteral("vorlesungsfrei")
                                                                    : QString();
        if (name.isEmpty())
            continue;
        Tagesname n;
        n.spalte = spalte;
        n.flaeche = QRect(spalte_x(spalte) + rand_, stunden_.top() + rand_,
                          std::max(0, spalte_x(spalte + 1) - spalte_x(spalte) - 2 * rand_), zeilenhoehe * 3);
        const QStringList woerter = einzeilig(name).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // As a box's text: the largest size at which the name goes whole,
        // else the smallest, cut with "…"; never clipped at its ends.
        for (const Stufe& st : stufen_) {
            bool ganz = false;
            n.zeilen = umbrechen(woerter, st.mass, n.flaeche.width(), std::max(1, n.flaeche.height() / st.zeilenhoehe),
                                 ganz);
            n.schrift = st.schrift;
            n.zeilenhoehe = st.zeilenhoehe;
            if (ganz)
                break;
        }
        tagesnamen_.push_back(n);
    }
}

Wochenkasten Wochenzeichnung::kasten_setzen(const rasterkasten& rk) const
{
    const plantype& e = tabelle_.plan[std::size_t(rk.eintrag)];
    Wochenkasten k;
    k.eintrag = rk.eintrag;
    k.datiert = echt_ && herkunft(rk.eintrag).termin >= 0;
    k.ueberschneidung = rk.eintrag >= 0 && std::size_t(rk.eintrag) < ueberschneidung_.size()
                        && ueberschneidung_[std::size_t(rk.eintrag)];
    // The grid's lines fall on whole pixels; the last one on the area's last
    // row and column.
    const rechteck flaeche{double(stunden_.left()), double(stunden_.top()), double(std::max(0, stunden_.width() - 1)),
                           double(std::max(0, stunden_.height() - 1))};
    const rechteck lage = im_bereich(flaeche, rk.lage);
    const QPoint oben_links(int(std::lround(lage.links)), int(std::lround(lage.oben)));
    const QPoint unten_rechts(int(std::lround(lage.rechts())), int(std::lround(lage.unten())));
    k.rahmen = QRect(oben_links, unten_rechts - QPoint(1, 1)).normalized();

    const QColor farbe = farbe_zu_qcolor(e.Farbe);
    // A light wash of the entry's colour on the sheet; frame and text in
    // the colour itself, moved in lightness until they read on it.
    k.grund = gemischt(farbe, farben_.papier, vorgabe_.dunkel ? 0.22 : 0.10);
    k.rahmenfarbe = vorgabe_.dunkel ? lesbar_gemerkt(farbe, farben_.papier, kontrast_rahmen) : farbe;
    k.textfarbe = lesbar_gemerkt(farbe, k.grund, kontrast_kasten);

    const int innen = std::max(3, rand_ / 3 + 1);
    // A narrow box gives its text what its frame leaves.
    const int seitlich = std::min(rand_, std::max(vorgabe_.linie + 1, k.rahmen.width() / 10));
    k.text = QPoint(k.rahmen.left() + seitlich, k.rahmen.top() + innen);
    k.textbreite = k.rahmen.width() - 2 * seitlich;
    k.schrift = stufen_.front().schrift;
    k.zeilenhoehe = stufen_.front().zeilenhoehe;
    if (k.textbreite <= 0)
        return k;
    const QStringList titel = einzeilig(von1252(e.Vorlesung)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList art =
        einzeilig(von1252(typ_mit_woche(e) + " " + e.Trennzeichen + " " + e.Hoersaal)).split(QLatin1Char(' '),
                                                                                              Qt::SkipEmptyParts);
    const double breite = k.textbreite;
    const auto platz = [&](const Stufe& s) { return std::max(1, (k.rahmen.height() - 2 * innen) / s.zeilenhoehe); };
    const auto nehmen = [&](const Stufe& s, const QStringList& t, const QStringList& a) {
        k.schrift = s.schrift;
        k.zeilenhoehe = s.zeilenhoehe;
        k.zeilen = t;
        k.titelzeilen = int(t.size());
        k.zeilen += a;
    };
    bool ganz = false, art_ganz = false;
    // The largest size at which everything goes whole onto its lines.
    for (const Stufe& s : stufen_) {
        const QFontMetricsF &fb = s.fettmass, &fn = s.mass;
        const int p = platz(s);
        const QStringList t = umbrechen(titel, fb, breite, p, ganz);
        if (!ganz)
            continue;
        const QStringList a = umbrechen(art, fn, breite, p - int(t.size()), art_ganz);
        if (art_ganz) {
            nehmen(s, t, a);
            return k;
        }
    }
    // Else the largest at which the lecture goes whole, the kind and room cut
    // on a line of their own where two fit.
    for (const Stufe& s : stufen_) {
        const QFontMetricsF &fb = s.fettmass, &fn = s.mass;
        const int p = platz(s);
        const QStringList t = umbrechen(titel, fb, breite, p - (p >= 2 && !art.isEmpty() ? 1 : 0), ganz);
        if (ganz) {
            nehmen(s, t, umbrechen(art, fn, breite, p - int(t.size()), art_ganz));
            return k;
        }
    }
    // Else the smallest size, both cut with "…": the lecture first, the kind
    // and room keep a line where two fit.
    const Stufe& s = stufen_.back();
    const QFontMetricsF &fb = s.fettmass, &fn = s.mass;
    const int p = platz(s);
    const int art_zeilen = int(umbrechen(art, fn, breite, p, art_ganz).size());
    int fuer_art = 0;
    if (titel.isEmpty())
        fuer_art = p;
    else if (p >= 2)
        fuer_art = std::min(art_zeilen, p / 2);
    const QStringList t = umbrechen(titel, fb, breite, p - fuer_art, ganz);
    nehmen(s, t, umbrechen(art, fn, breite, fuer_art, art_ganz));
    return k;
}

void Wochenzeichnung::malen(QPainter& p) const
{
    const Zeichenvorgabe& v = vorgabe_;
    const int w = std::max(1, v.linie);
    // Lines as filled rows and columns of whole pixels: the same pixels on
    // every device, no pen's rules of ends and halves.
    const auto waagrecht = [&](int x1, int x2, int y, const QColor& c) {
        p.fillRect(QRect(x1, y - (w - 1) / 2, x2 - x1 + 1, w), c);
    };
    const auto senkrecht = [&](int x, int y1, int y2, const QColor& c) {
        p.fillRect(QRect(x - (w - 1) / 2, y1, w, y2 - y1 + 1), c);
    };
    p.save();
    p.fillRect(v.flaeche, farben_.papier);
    p.setPen(farben_.tinte);
    p.setFont(v.titelschrift);
    p.drawText(titel_, Qt::AlignCenter, titelzeile_);
    p.setFont(v.vermerkschrift);
    p.drawText(vermerk_, Qt::AlignRight | Qt::AlignVCenter, vermerktext_);

    const QRect& s = stunden_;
    const int spalten = raster_.tage;
    const int stunden = std::max(1, raster_.bis_stunde - raster_.von_stunde);
    const QFontMetricsF fm(v.schrift, p.device());
    p.setFont(v.schrift);
    // Every column in the same form, the longest that fits them all:
    // "Montag", else "Mo"; a calendar week's "Montag 9.11.", else "Mo 9.11.",
    // else "Mo".
    const auto kopftext = [&](int spalte, int form) {
        const QString name = QString::fromLatin1(tagesname(spalte));
        if (!echt_)
            return form == 0 ? name : name.left(2);
        const datum d = aus_tagnummer(tagnummer(woche_.montag) + spalte);
        const QString tag = QStringLiteral(" %1.%2.").arg(d.tag).arg(d.monat);
        return form == 0 ? name + tag : form == 1 ? name.left(2) + tag : name.left(2);
    };
    const int formen = echt_ ? 3 : 2;
    int form = 0;
    for (; form < formen - 1; ++form) {
        bool ganz = true;
        for (int spalte = 0; spalte < spalten; ++spalte)
            ganz = ganz && fm.horizontalAdvance(kopftext(spalte, form)) <= spalte_x(spalte + 1) - spalte_x(spalte);
        if (ganz)
            break;
    }
    for (int spalte = 0; spalte < spalten; ++spalte) {
        const QRect kopf(spalte_x(spalte), kopf_.top(), spalte_x(spalte + 1) - spalte_x(spalte), kopf_.height());
        p.drawText(kopf, Qt::AlignCenter, kopftext(spalte, form));
    }
    // A day without lectures: washed grey under the grid, its holiday
    // named at its top over the lines.
    const QColor grau = gemischt(farben_.viertel, farben_.papier, 0.35);
    const auto freie_spalten = [&] {
        if (!echt_)
            return;
        for (int spalte = 0; spalte < spalten; ++spalte)
            if (woche_.tage[std::size_t(spalte)].art != tagesart::vorlesung)
                p.fillRect(QRect(spalte_x(spalte), s.top(), spalte_x(spalte + 1) - spalte_x(spalte), s.height()), grau);
    };
    const auto tagesnamen = [&] {
        for (const Tagesname& n : tagesnamen_) {
            p.setFont(n.schrift);
            const QFontMetricsF nm(n.schrift, p.device());
            for (qsizetype i = 0; i < n.zeilen.size(); ++i) {
                const QRect zeile(n.flaeche.left(), n.flaeche.top() + int(i) * n.zeilenhoehe, n.flaeche.width(),
                                  n.zeilenhoehe);
                const int breite = std::min(zeile.width(), aufgerundet(nm.horizontalAdvance(n.zeilen.at(i))));
                p.fillRect(QRect(zeile.left() + (zeile.width() - breite) / 2 - 2, zeile.top(), breite + 4,
                                 zeile.height()),
                           grau);
                p.drawText(zeile, Qt::AlignHCenter | Qt::AlignTop, n.zeilen.at(i));
            }
        }
        p.setFont(v.schrift);
    };
    freie_spalten();
    const double stundenhoehe = double(s.height() - 1) / stunden;
    if (stundenhoehe / 4 >= 4 * w)
        for (int h = raster_.von_stunde; h < raster_.bis_stunde; ++h)
            for (const double viertel : {0.25, 0.5, 0.75})
                waagrecht(s.left(), s.right(), stunde_y(h + viertel), farben_.viertel);
    for (int spalte = 0; spalte <= spalten; ++spalte)
        senkrecht(spalte_x(spalte), kopf_.top(), s.bottom(), farben_.tinte);
    // Every hour gets its line; the labels leave out hours where they would
    // run into each other.
    const int zeile = aufgerundet(fm.height());
    int schritt = 1;
    while (schritt < stunden && stundenhoehe * schritt < zeile)
        ++schritt;
    for (int h = raster_.von_stunde; h <= raster_.bis_stunde; ++h) {
        const int y = stunde_y(h);
        waagrecht(s.left(), s.right(), y, farben_.tinte);
        if ((h - raster_.von_stunde) % schritt == 0)
            p.drawText(QRect(s.left() - stundenspalte_, y - zeile / 2, stundenspalte_ - zeile / 4, zeile),
                       Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1:00").arg(h));
    }
    tagesnamen();

    for (const Wochenkasten& k : kaesten_) {
        const QRect& r = k.rahmen;
        if (r.isEmpty())
            continue;
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.fillRect(r, k.grund);
        const int d = std::min({w, r.width(), r.height()});
        if (k.datiert) {
            // A dated sitting: its frame in dashes, twice as wide.
            const int dd = std::min({2 * w, r.width(), r.height()});
            const int strich = std::max(3, 4 * dd);
            for (int x = r.left(); x <= r.right(); x += 2 * strich) {
                const int b = std::min(strich, r.right() - x + 1);
                p.fillRect(QRect(x, r.top(), b, dd), k.rahmenfarbe);
                p.fillRect(QRect(x, r.bottom() - dd + 1, b, dd), k.rahmenfarbe);
            }
            for (int y = r.top(); y <= r.bottom(); y += 2 * strich) {
                const int h = std::min(strich, r.bottom() - y + 1);
                p.fillRect(QRect(r.left(), y, dd, h), k.rahmenfarbe);
                p.fillRect(QRect(r.right() - dd + 1, y, dd, h), k.rahmenfarbe);
            }
        } else {
            p.fillRect(QRect(r.left(), r.top(), r.width(), d), k.rahmenfarbe);
            p.fillRect(QRect(r.left(), r.bottom() - d + 1, r.width(), d), k.rahmenfarbe);
            p.fillRect(QRect(r.left(), r.top(), d, r.height()), k.rahmenfarbe);
            p.fillRect(QRect(r.right() - d + 1, r.top(), d, r.height()), k.rahmenfarbe);
        }
        if (k.ueberschneidung) {
            // A clash: a red corner, the top right one, which no text uses first.
            const int seite = std::min({std::max(6, k.zeilenhoehe * 3 / 4), r.width() / 2, r.height() / 2});
            const QPoint ecke(r.right() - d + 1, r.top() + d);
            const QPoint eck[3] = {ecke, ecke - QPoint(seite, 0), ecke + QPoint(0, seite)};
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(Qt::NoPen);
            p.setBrush(ueberschneidungsfarbe(vorgabe_.dunkel));
            p.drawPolygon(eck, 3);
            p.restore();
        }
        p.setPen(k.textfarbe);
        const QFont titelschrift = fett(k.schrift);
        int y = k.text.y();
        for (int z = 0; z < k.zeilen.size(); ++z) {
            p.setFont(z < k.titelzeilen ? titelschrift : k.schrift);
            p.drawText(QRect(k.text.x(), y, k.textbreite, k.zeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter,
                       k.zeilen[z]);
            y += k.zeilenhoehe;
        }
        p.restore();
    }
    p.restore();
}

}  // namespace horalo
