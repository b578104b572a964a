#include "seite/wochenzugang.h"

#include "dokument/kodierung.h"
#include "model/zeile.h"
#include "seite/wochenansicht.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <cstdint>

namespace horalo {

namespace {

QString uhrzeit(std::int64_t minuten)
{
    // The hour stays unpadded while the minutes get two digits: 485 gives 8 and 5, so "8:05".
    const std::int64_t h = minuten / 60, m = std::abs(minuten % 60);
    return QStringLiteral("%1:%2").arg(h).arg(m, 2, 10, QLatin1Char('0'));
}

QString art_ausgeschrieben(const QString& typ)
{
    static const QMap<QString, QString> arten{
        {QStringLiteral("V"), QStringLiteral("Vorlesung")}, {QStringLiteral("Ü"), QStringLiteral("Übung")},
        {QStringLiteral("S"), QStringLiteral("Seminar")},   {QStringLiteral("P"), QStringLiteral("Praktikum")},
        {QStringLiteral("T"), QStringLiteral("Tutorium")},
    };
    // A kind not in the map is returned as it stands, so an empty one stays empty and
    // eintrag_ansage leaves it out.
    return arten.value(typ, typ);
}

// One box of the week: computed from the window each time it is asked, so
// it says what shows now.
class Kastenzugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Kastenzugang(Wochenansicht* w, int k) : ansicht_(w), k_(k) {}

    // The QPointer turns null when the window is destroyed, and the index falls out of range when
    // the table shrinks. If the table grows again, the same item becomes valid once more.
    bool isValid() const override { return ansicht_ && k_ < ansicht_->kastenzahl(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return ansicht_ ? ansicht_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(ansicht_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return ansicht_->ansage(k_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = ansicht_->rahmen(k_);
        // Accessibility frames are in screen coordinates; moving the corner is enough, as the size
        // stays the same.
        return {ansicht_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = s.selectable = true;
        // The selection is an entry of the table but the focus below is a box, so only the
        // selection needs translating through eintrag().
        s.selected = ansicht_->eintrag(k_) == ansicht_->auswahl();
        s.focused = ansicht_->hasFocus() && ansicht_->fokus() == k_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast has to come before the conversion to void*: with two base classes the action
        // part lies at a different address than the object's start.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // Pressing a box does what a click does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            ansicht_->kastenWaehlen(k_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<Wochenansicht> ansicht_;
    int k_;
};

// The window: a list of the week's boxes in day and time order.
class Wochenzugang : public QAccessibleWidget {
public:
    explicit Wochenzugang(Wochenansicht* w) : QAccessibleWidget(w, QAccessible::List) {}
    ~Wochenzugang() override
    {
        // Registration handed the items to QAccessible's cache, so they are deleted by id and not
        // through their pointers.
        for (const QAccessible::Id id : std::as_const(kinder_))
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString kopf = ansicht()->wochenkopf();
        return kopf.isEmpty() ? ansicht()->windowTitle() : ansicht()->windowTitle() + QStringLiteral(" – ") + kopf;
    }
    // The boxes, then the bar that chooses the week while it shows.
    int childCount() const override { return ansicht()->kastenzahl() + (ansicht()->leiste() ? 1 : 0); }
    QAccessibleInterface* child(int i) const override
    {
        if (i < 0 || i >= childCount())
            return nullptr;
        if (i == ansicht()->kastenzahl())
            return QAccessible::queryAccessibleInterface(ansicht()->leiste());
        if (const auto id = kinder_.constFind(i); id != kinder_.cend())
            return QAccessible::accessibleInterface(*id);
        auto* kind = new Kastenzugang(ansicht(), i);
        kinder_.insert(i, QAccessible::registerAccessibleInterface(kind));
        return kind;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        if (kind && ansicht()->leiste() && kind->object() == ansicht()->leiste())
            return ansicht()->kastenzahl();
        for (auto id = kinder_.cbegin(); id != kinder_.cend(); ++id)
            if (QAccessible::accessibleInterface(*id) == kind)
                return id.key() < childCount() ? id.key() : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint ort = ansicht()->mapFromGlobal(QPoint(x, y));
        if (QWidget* leiste = ansicht()->leiste(); leiste && leiste->geometry().contains(ort))
            return QAccessible::queryAccessibleInterface(leiste);
        return child(ansicht()->kastenBei(ort));
    }
    QAccessibleInterface* focusChild() const override
    {
        return ansicht()->hasFocus() ? child(ansicht()->fokus()) : nullptr;
    }

private:
    // The cast holds because the constructor accepts nothing but a Wochenansicht.
    Wochenansicht* ansicht() const { return static_cast<Wochenansicht*>(widget()); }
    mutable QMap<int, QAccessible::Id> kinder_;
};

QAccessibleInterface* fabrik(const QString&, QObject* objekt)
{
    if (auto* w = qobject_cast<Wochenansicht*>(objekt))
        return new Wochenzugang(w);
    // Qt asks the factory about other objects too; null leaves them to other factories or to Qt's
    // own.
    return nullptr;
}

}  // namespace

QString eintrag_ansage(const plantype& e)
{
    // Widened before adding, since begin plus duration can exceed 32 bits. A negative duration
    // puts the end first, so the times are sorted below: begin 600 with duration -90 reads "8:30
    // bis 10:00".
    const std::int64_t beginn = e.Beginn, ende = std::int64_t{e.Beginn} + e.Dauer;
    QStringList teile{QString::fromLatin1(tagesname(tagindex(e.Tag))),
                      uhrzeit(std::min(beginn, ende)) + QStringLiteral(" bis ") + uhrzeit(std::max(beginn, ende))};
    // simplified() reduces a text of nothing but blanks to an empty one, which is then skipped and
    // leaves no stray comma.
    for (const QString& teil : {von1252(e.Vorlesung).simplified(), art_ausgeschrieben(von1252(e.Typ).simplified()),
                                von1252(e.Hoersaal).simplified()})
        if (!teil.isEmpty())
            teile << teil;
    if (e.Woche != wochenart::jede)
        teile << QString::fromLatin1(wochenart_text(e.Woche));
    return teile.join(QStringLiteral(", "));
}

QString eintrag_ansage(const plantype& e, const datum& am, bool datiert)
{
    static const char* const monate[] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                         "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    QString text = eintrag_ansage(e);
    const QString tag = QString::fromLatin1(tagesname(tagindex(e.Tag)));
    if (am.monat >= 1 && am.monat <= 12 && text.startsWith(tag))
        text.insert(tag.size(), QStringLiteral(", %1. %2 %3").arg(am.tag).arg(QString::fromUtf8(monate[am.monat - 1])).arg(am.jahr));
    if (datiert)
        text += QStringLiteral(", einzelner Termin");
    return text;
}

void wochenzugang_einrichten()
{
    // The static's initialiser runs once however often this is called; the comma expression gives
    // it a value, as installFactory returns none.
    static const bool eingerichtet = (QAccessible::installFactory(fabrik), true);
    (void)eingerichtet;
}

}  // namespace horalo
