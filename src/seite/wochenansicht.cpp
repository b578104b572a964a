#include "seite/wochenansicht.h"

#include "dokument/kodierung.h"
#include "dokument/zeitstempel.h"
#include "export/psdokument.h"

#include <QMouseEvent>
#include <QPainter>

namespace horalo {

namespace {

constexpr int rand = 8;  // pixels of grey around the paper

}  // namespace

Wochenansicht::Wochenansicht(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Wochenansicht"));
    setWindowTitle(QStringLiteral("Wochenansicht"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(standardgroesse());
    seite_ = seite_beschreiben(plantabelle{}, "", "");
}

void Wochenansicht::zeigen(const plantabelle& t, const QString& titel)
{
    seite_ = seite_beschreiben(t, nach1252(titel), erstellvermerk(zeitstempel()));
    setWindowTitle(titel.isEmpty() ? QStringLiteral("Wochenansicht")
                                   : QStringLiteral("Wochenansicht – ") + titel);
    update();
}

QTransform Wochenansicht::abbildung() const
{
    return seite_einpassen(seite_.breite, seite_.hoehe,
                           QRectF(rect()).adjusted(rand, rand, -rand, -rand));
}

void Wochenansicht::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Mid));
    // Crisp lines at every scale; smooth letters.
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setTransform(abbildung());
    maler_.malen(p, seite_);
}

void Wochenansicht::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    bool umkehrbar = false;
    const QPointF ort = abbildung().inverted(&umkehrbar).map(ereignis->position());
    const int eintrag = umkehrbar ? kasten_bei(seite_, {ort.x(), ort.y()}) : -1;
    if (eintrag >= 0)
        emit eintragDoppelklick(eintrag);
    else
        QWidget::mouseDoubleClickEvent(ereignis);
}

}  // namespace horalo
