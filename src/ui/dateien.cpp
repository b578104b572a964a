#include "ui/dateien.h"

#include <QFileDialog>
#include <QSaveFile>

namespace horalo {

QString endung_ergaenzen(const QString& name, const QString& endung)
{
    qsizetype anfang = name.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    anfang = std::max(anfang, name.lastIndexOf(QLatin1Char('\\')));
#endif
    const QString letzter = name.mid(anfang + 1);
    const qsizetype punkt = letzter.lastIndexOf(QLatin1Char('.'));
    const QString vorhanden = punkt < 0 ? QString() : letzter.mid(punkt);
    return vorhanden == endung ? name : name + endung;
}

bool sicher_schreiben(const QString& name, const std::string& bytes)
{
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const auto groesse = static_cast<qint64>(bytes.size());
    if (datei.write(bytes.data(), groesse) != groesse) {
        datei.cancelWriting();
        return false;
    }
    // commit() does not report a failed flush of Qt's write buffer (a disk that
    // fills up at the end), which would replace the old file with a cut one.
    if (!datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

std::optional<QString> datei_waehlen(QFileDialog* dialog, const QString& filter)
{
    // Where the dialog keeps the name chosen last, to offer it again.
    static constexpr const char* letzterName = "horaloLetzterName";
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(QString());
    const QString letzter = dialog->property(letzterName).toString();
    if (!letzter.isEmpty())
        dialog->selectFile(letzter);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList gewaehlt = dialog->selectedFiles();
    if (gewaehlt.isEmpty() || gewaehlt.first().isEmpty())
        return std::nullopt;
    dialog->setProperty(letzterName, gewaehlt.first());
    return gewaehlt.first();
}

}  // namespace horalo
