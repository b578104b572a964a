// Files from outside the dialogs: dropped onto the window, chosen from the
// recently opened ones, or given on the command line. Each opens as Open does.
#include "fenster/Unit1.h"

#include "dokument/kalenderlesen.h"
#include "dokument/zuletzt.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace horalo {

namespace {

// A drop is taken as a copy only: a source that deletes what was moved
// would take the user's file with it.
bool alsKopie(QDropEvent* ereignis)
{
    if (!(ereignis->possibleActions() & Qt::CopyAction))
        return false;
    ereignis->setDropAction(Qt::CopyAction);
    ereignis->accept();
    return true;
}

}  // namespace

QString TForm1::abgelegteDatei(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    const QList<QUrl> adressen = mime->urls();
    if (adressen.size() != 1 || !adressen.first().isLocalFile())
        return {};
    const QString name = adressen.first().toLocalFile();
    return QFileInfo(name).isFile() ? name : QString();
}

void TForm1::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (!abgelegteDatei(ereignis->mimeData()).isEmpty())
        alsKopie(ereignis);
}

void TForm1::dropEvent(QDropEvent* ereignis)
{
    const QString name = abgelegteDatei(ereignis->mimeData());
    if (name.isEmpty() || !alsKopie(ereignis))
        return;
    // The question is not asked inside the drop: the file manager waits for
    // the drop to end.
    QTimer::singleShot(0, this, [this, name] {
        if (beginnt_als_kalender(name))
            kalenderdateiImportieren(name);
        else
            oeffnen(name);
    });
}

bool TForm1::eventFilter(QObject* ziel, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* ziehen = static_cast<QDropEvent*>(ereignis);
        if (abgelegteDatei(ziehen->mimeData()).isEmpty())
            break;
        if (ereignis->type() == QEvent::Drop)
            dropEvent(ziehen);
        else
            alsKopie(ziehen);
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(ziel, ereignis);
}

void TForm1::zuletztFuellen()
{
    zuletzt_->clear();
    const QStringList dateien = zuletzt_geoeffnet();
    for (int i = 0; i < dateien.size(); ++i) {
        const QString& name = dateien.at(i);
        // "&1" .. "&8" as access keys; a "&" in a name shows as itself.
        QString gezeigt = QDir::toNativeSeparators(name);
        gezeigt.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* eintrag = zuletzt_->addAction(QStringLiteral("&%1 ").arg(i + 1) + gezeigt);
        eintrag->setObjectName(QStringLiteral("zuletztDatei%1").arg(i + 1));
        connect(eintrag, &QAction::triggered, this, [this, name] { oeffnen(name); });
    }
    if (dateien.isEmpty()) {
        QAction* leer = zuletzt_->addAction(QStringLiteral("(keine)"));
        leer->setEnabled(false);
    }
}

void TForm1::startdateiOeffnen(const QString& name)
{
    if (beginnt_als_kalender(name))
        kalenderdateiImportieren(name);
    else
        oeffnen(name, true);
}

}  // namespace horalo
