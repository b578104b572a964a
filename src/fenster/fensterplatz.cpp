#include "fenster/fensterplatz.h"

#include "dokument/einstellungen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <array>

namespace horalo {

QRect ins_freie(const QRect& fenster, const QRect& frei)
{
    QRect r(fenster.topLeft(), fenster.size().boundedTo(frei.size()));
    r.moveLeft(std::clamp(r.left(), frei.left(), frei.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), frei.top(), frei.bottom() + 1 - r.height()));
    return r;
}

namespace {

// A side of the main window with the free room there, and the corner a
// window placed there starts from.
struct seitenraum {
    QRect raum;
    QPoint ecke;
};

QRect hinein(const seitenraum& s, QSize groesse)
{
    return ins_freie(QRect(s.ecke, groesse), s.raum);
}

int flaeche(const QRect& r)
{
    return r.isValid() ? r.width() * r.height() : 0;
}

// The one of `seiten` whose room takes the largest part of the window.
std::optional<QRect> groesste(const seitenraum* von, const seitenraum* bis, QSize groesse)
{
    std::optional<QRect> beste;
    for (const seitenraum* s = von; s != bis; ++s)
        if (!s->raum.isEmpty() && (!beste || flaeche(hinein(*s, groesse)) > flaeche(*beste)))
            beste = hinein(*s, groesse);
    return beste;
}

}  // namespace

QRect daneben(const QRect& haupt, const QRect& bedienung, QSize groesse, const QRect& frei,
              int abstand)
{
    const int w = groesse.width(), h = groesse.height();
    const QRect rechts = QRect(QPoint(haupt.right() + 1 + abstand, frei.top()), frei.bottomRight()) & frei;
    const QRect links = QRect(frei.topLeft(), QPoint(haupt.left() - 1 - abstand, frei.bottom())) & frei;
    const QRect unten = QRect(QPoint(frei.left(), haupt.bottom() + 1 + abstand), frei.bottomRight()) & frei;
    const QRect oben = QRect(frei.topLeft(), QPoint(frei.right(), haupt.top() - 1 - abstand)) & frei;
    const std::array<seitenraum, 6> seiten{{
        {rechts, {rechts.left(), haupt.top()}},
        {links, {links.right() + 1 - w, haupt.top()}},
        {unten, {haupt.left(), unten.top()}},
        {oben, {haupt.left(), oben.bottom() + 1 - h}},
        // Over the main window's list, but above or below its fields and
        // buttons.
        {QRect(frei.topLeft(), QPoint(frei.right(), bedienung.top() - 1 - abstand)) & frei,
         {haupt.left(), frei.top()}},
        {QRect(QPoint(frei.left(), bedienung.bottom() + 1 + abstand), frei.bottomRight()) & frei,
         {haupt.left(), bedienung.bottom() + 1 + abstand}},
    }};
    // Right, left or below, as large as it is.
    for (std::size_t i = 0; i < 3; ++i)
        if (seiten[i].raum.width() >= w && seiten[i].raum.height() >= h)
            return hinein(seiten[i], groesse);
    // Smaller beside the main window, while it keeps half its size each way.
    if (const std::optional<QRect> r = groesste(&seiten[0], &seiten[4], groesse);
        r && 2 * r->width() >= w && 2 * r->height() >= h)
        return *r;
    if (const std::optional<QRect> r = groesste(&seiten[0], &seiten[6], groesse))
        return *r;
    return ins_freie(QRect(haupt.topLeft(), groesse), frei);
}

namespace {

QMargins rahmen(const QWidget& w)
{
    const QRect aussen = w.frameGeometry(), innen = w.geometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

QSize ohne(QSize aussen, const QMargins& m)
{
    return aussen - QSize(m.left() + m.right(), m.top() + m.bottom());
}

QRect frei_bei(const QWidget& w, QPoint ort)
{
    const QScreen* s = QGuiApplication::screenAt(ort);
    if (!s)
        s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

// Sets a window to the frame rectangle `r`, with the frame it has or is
// expected to get. With a frame known, the client's own rectangle is set:
// a window manager then keeps the client where it is asked to be and puts
// its frame around it, instead of placing a frame whose size nobody told
// it at the frame's corner.
void setzen(QWidget& w, const QRect& r, const QMargins& m)
{
    if (!m.isNull()) {
        w.setGeometry(r.marginsRemoved(m));
        return;
    }
    w.resize(ohne(r.size(), m));
    w.move(r.topLeft());
}

// The frame is known only once the window manager has framed the window:
// then, once, the window is moved into the free area, the frame included.
class Rahmenwaechter : public QObject {
public:
    explicit Rahmenwaechter(QWidget& w) : QObject(&w), fenster_(w) { w.installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The frame may become known without a move or resize of the
        // window: asked again when it is painted or activated too.
        const QEvent::Type t = e->type();
        const bool anlass = t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize
                            || t == QEvent::Paint || t == QEvent::WindowActivate;
        if (o == &fenster_ && anlass && fenster_.isVisible() && !rahmen(fenster_).isNull()) {
            const QRect frei = frei_bei(fenster_, fenster_.frameGeometry().center());
            const QRect r = ins_freie(fenster_.frameGeometry(), frei);
            fenster_.removeEventFilter(this);
            deleteLater();
            if (frei.isValid() && r != fenster_.frameGeometry())
                setzen(fenster_, r, rahmen(fenster_));
        }
        return false;
    }

private:
    QWidget& fenster_;
};

const QString ort_schluessel = QStringLiteral("wochenansicht/ort");
const QString groesse_schluessel = QStringLiteral("wochenansicht/groesse");

// Writes the week window's place whenever it hides, or the main window does
// while it shows.
class Platzgedaechtnis : public QObject {
public:
    Platzgedaechtnis(QWidget& woche, QWidget& haupt) : QObject(&woche), woche_(woche), haupt_(&haupt)
    {
        woche.installEventFilter(this);
        haupt.installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        const bool woche_geht = o == &woche_ && e->type() == QEvent::Hide;
        const bool haupt_geht = o == haupt_ && (e->type() == QEvent::Hide || e->type() == QEvent::Close)
                                && woche_.isVisible();
        if (woche_geht || haupt_geht) {
            const std::unique_ptr<QSettings> s = einstellungen();
            s->setValue(ort_schluessel, woche_.pos());
            s->setValue(groesse_schluessel, woche_.size());
        }
        return false;
    }

private:
    QWidget& woche_;
    QPointer<QWidget> haupt_;
};

// No screen reaches this far, and rectangles this large still add up
// within an int: a remembered value beyond is none.
constexpr int weiteste = 1 << 20;

// The place the user left the week window at, if it lies inside the free
// area of a screen now (screens, their arrangement and scale may have
// changed since). The settings are a file anyone may have edited: a size
// below `kleinste` or any value out of all range counts as not remembered.
std::optional<QRect> gemerkter_platz(const QMargins& m, QSize kleinste)
{
    const std::unique_ptr<QSettings> s = einstellungen();
    const QVariant ort = s->value(ort_schluessel), groesse = s->value(groesse_schluessel);
    if (!ort.canConvert<QPoint>() || !groesse.canConvert<QSize>())
        return std::nullopt;
    const QSize innen = groesse.toSize();
    const QPoint oben_links = ort.toPoint();
    const auto im_bereich = [](int wert, int von) { return wert >= von && wert <= weiteste; };
    if (!im_bereich(innen.width(), kleinste.width()) || !im_bereich(innen.height(), kleinste.height()) ||
        !im_bereich(oben_links.x(), -weiteste) || !im_bereich(oben_links.y(), -weiteste))
        return std::nullopt;
    const QRect r(oben_links, innen.grownBy(m));
    for (const QScreen* b : QGuiApplication::screens())
        if (b->availableGeometry().contains(r))
            return r;
    return std::nullopt;
}

}  // namespace

void hauptfenster_platzieren(QWidget& fenster, QPoint ort)
{
    // Before the first show the frame is not known yet: the window itself is
    // fitted now, its frame once the window manager has put it on.
    const QRect frei = frei_bei(fenster, ort);
    if (frei.isValid())
        setzen(fenster, ins_freie(QRect(ort, fenster.size()), frei), QMargins());
    else
        fenster.move(ort);
    new Rahmenwaechter(fenster);
}

void wochenfenster_platzieren(QWidget& woche, QWidget& haupt, const QRect& bedienung)
{
    // Both windows get the same frame from the same window manager.
    const QMargins m = rahmen(haupt);
    // Smaller than this no week can be read.
    const QSize kleinste = woche.minimumSizeHint().expandedTo(QSize(200, 150));
    if (const std::optional<QRect> r = gemerkter_platz(m, kleinste)) {
        setzen(woche, *r, m);
    } else {
        const QRect frei = frei_bei(haupt, haupt.frameGeometry().center());
        if (frei.isValid())
            setzen(woche, daneben(haupt.frameGeometry(), bedienung, woche.size().grownBy(m), frei, 8), m);
    }
    new Rahmenwaechter(woche);
    new Platzgedaechtnis(woche, haupt);
}

}  // namespace horalo
