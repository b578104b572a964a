#include "fenster/bilddialog.h"

#include "dokument/einstellungen.h"
#include "zeichnung/wochenausgabe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace horalo {

namespace {

struct vorlage {
    const char* name;
    QSize pixel;  // as the device holds it
};
// The last of them is one's own size.
const vorlage vorlagen[] = {
    {"Telefon (1080 × 2400)", telefon_pixel},
    {"Tablet (2048 × 1536)", tablet_pixel},
    {"A4 quer (300 dpi)", a4_quer_pixel},
    {"Eigene Größe", {1920, 1080}},
};
constexpr int eigene = int(std::size(vorlagen)) - 1;

}  // namespace

Bilddialog::Bilddialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Bilddialog"));
    setWindowTitle(QStringLiteral("Als Bild exportieren"));

    groesse_ = new QComboBox(this);
    groesse_->setObjectName(QStringLiteral("groesse"));
    for (const vorlage& v : vorlagen)
        groesse_->addItem(QString::fromUtf8(v.name));
    breite_ = new QSpinBox(this);
    hoehe_ = new QSpinBox(this);
    breite_->setObjectName(QStringLiteral("breite"));
    hoehe_->setObjectName(QStringLiteral("hoehe"));
    for (QSpinBox* s : {breite_, hoehe_}) {
        s->setRange(bild_kleinste_seite, bild_groesste_seite);
        s->setSuffix(QStringLiteral(" px"));
    }
    hochformat_ = new QRadioButton(QStringLiteral("&Hochformat"), this);
    querformat_ = new QRadioButton(QStringLiteral("&Querformat"), this);
    hochformat_->setObjectName(QStringLiteral("hochformat"));
    querformat_->setObjectName(QStringLiteral("querformat"));
    dunkel_ = new QCheckBox(QStringLiteral("&Dunkles Blatt"), this);
    dunkel_->setObjectName(QStringLiteral("dunkel"));

    auto* masse = new QHBoxLayout;
    masse->addWidget(breite_);
    masse->addWidget(new QLabel(QStringLiteral("×"), this));
    masse->addWidget(hoehe_);
    auto* lage = new QHBoxLayout;
    lage->addWidget(hochformat_);
    lage->addWidget(querformat_);
    auto* form = new QFormLayout;
    auto* groesseText = new QLabel(QStringLiteral("&Größe:"), this);
    groesseText->setBuddy(groesse_);
    form->addRow(groesseText, groesse_);
    form->addRow(QStringLiteral("Breite × Höhe:"), masse);
    form->addRow(QStringLiteral("Ausrichtung:"), lage);
    form->addRow(QString(), dunkel_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Exportieren..."));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this);
    aussen->addLayout(form);
    aussen->addWidget(knoepfe);

    // What was chosen last; values out of range fall back to the first choice.
    const std::unique_ptr<QSettings> s = einstellungen();
    s->beginGroup(QStringLiteral("bild"));
    const int wahl = s->value(QStringLiteral("groesse"), 0).toInt();
    groesse_->setCurrentIndex(wahl >= 0 && wahl <= eigene ? wahl : 0);
    breite_->setValue(s->value(QStringLiteral("breite"), vorlagen[eigene].pixel.width()).toInt());
    hoehe_->setValue(s->value(QStringLiteral("hoehe"), vorlagen[eigene].pixel.height()).toInt());
    const bool hoch = s->value(QStringLiteral("hochformat"), true).toBool();
    dunkel_->setChecked(s->value(QStringLiteral("dunkel"), false).toBool());
    s->endGroup();
    (hoch ? hochformat_ : querformat_)->setChecked(true);
    groesseGewaehlt();
    connect(groesse_, &QComboBox::currentIndexChanged, this, [this] {
        // A device's own orientation with its size: the phone upright, the
        // tablet and the sheet across.
        if (groesse_->currentIndex() != eigene) {
            const QSize p = vorlagen[groesse_->currentIndex()].pixel;
            (p.height() > p.width() ? hochformat_ : querformat_)->setChecked(true);
        }
        groesseGewaehlt();
    });
}

void Bilddialog::groesseGewaehlt()
{
    const bool frei = groesse_->currentIndex() == eigene;
    breite_->setEnabled(frei);
    hoehe_->setEnabled(frei);
    hochformat_->setEnabled(!frei);
    querformat_->setEnabled(!frei);
    if (!frei) {
        const QSize p = pixel();
        breite_->setValue(p.width());
        hoehe_->setValue(p.height());
    }
}

QSize Bilddialog::pixel() const
{
    if (groesse_->currentIndex() == eigene)
        return {breite_->value(), hoehe_->value()};
    const QSize p = vorlagen[std::clamp(groesse_->currentIndex(), 0, eigene)].pixel;
    const int kurz = std::min(p.width(), p.height()), lang = std::max(p.width(), p.height());
    return hochformat_->isChecked() ? QSize(kurz, lang) : QSize(lang, kurz);
}

bool Bilddialog::dunkel() const
{
    return dunkel_->isChecked();
}

void Bilddialog::merken() const
{
    const std::unique_ptr<QSettings> s = einstellungen();
    s->beginGroup(QStringLiteral("bild"));
    s->setValue(QStringLiteral("groesse"), groesse_->currentIndex());
    s->setValue(QStringLiteral("breite"), breite_->value());
    s->setValue(QStringLiteral("hoehe"), hoehe_->value());
    s->setValue(QStringLiteral("hochformat"), hochformat_->isChecked());
    s->setValue(QStringLiteral("dunkel"), dunkel_->isChecked());
    s->endGroup();
}

}  // namespace horalo
