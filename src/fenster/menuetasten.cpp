/*
 * Captions are parsed for their access letters on each use, and two mechanisms work from the
 * result. An event filter on the menu picks up key presses for second and later letters and either
 * runs the item or moves the highlight, leaving first letters to QMenu. An accessibility factory
 * supplies a Menuepunkt for items with two or more letters, so that their spoken name loses its
 * marks. zugangstasten_einrichten connects both: the filter for each menu it is given, the factory
 * once for the program.
 */
#include "fenster/menuetasten.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace horalo {

QList<QChar> zugangsbuchstaben(const QString& text)
{
    QList<QChar> buchstaben;
    // Stops one short of the end, since a mark needs a character after it: a closing "&" yields no
    // letter. "&Exportieren (ps, &Hochformat)..." gives E and H.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        // Stepping over the second character too keeps the latter half of "&&" from being taken
        // for a new mark.
        ++i;
        if (text.at(i) != QLatin1Char('&'))
            buchstaben << text.at(i).toUpper();
    }
    return buchstaben;
}

QString ohne_zugangszeichen(const QString& text)
{
    QString gelesen;
    gelesen.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 == text.size())
                break;
            // The character after a mark is copied unexamined, so "A && B" reads "A & B".
            ++i;
        }
        gelesen += text.at(i);
    }
    return gelesen;
}

namespace {

// Separators and hidden items are left out, so their letters neither choose an item nor count as
// shared. Disabled items stay in.
QList<QAction*> punkte(const QMenu* menue)
{
    QList<QAction*> sichtbar;
    for (QAction* a : menue->actions())
        if (!a->isSeparator() && a->isVisible())
            sichtbar << a;
    return sichtbar;
}

// The letter that chooses `aktion` alone in its menu, else its first.
QChar eigener_buchstabe(const QMenu* menue, const QAction* aktion)
{
    const QList<QChar> eigene = zugangsbuchstaben(aktion->text());
    for (const QChar c : eigene) {
        bool geteilt = false;
        for (const QAction* a : punkte(menue))
            geteilt = geteilt || (a != aktion && zugangsbuchstaben(a->text()).contains(c));
        if (!geteilt)
            return c;
    }
    // Every letter is shared, so the first has to do. For a caption without letters, value(0)
    // gives a null QChar instead of reading past the end.
    return eigene.value(0);
}

// QMenu knows the first access letter of each item; this adds the others.
class Zugangsfilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        auto* menue = qobject_cast<QMenu*>(ziel);
        if (!menue || ereignis->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // The modifiers QMenu takes for its access keys.
        const Qt::KeyboardModifiers mit = taste->modifiers() & ~Qt::KeypadModifier;
        if ((mit != Qt::NoModifier && mit != Qt::AltModifier && mit != Qt::ShiftModifier)
            || taste->text().size() != 1)
            return false;
        const QChar c = taste->text().at(0).toUpper();
        QList<QAction*> treffer;
        for (QAction* a : punkte(menue)) {
            const QList<QChar> buchstaben = zugangsbuchstaben(a->text());
            // One item with this as its first letter is enough to leave the key to QMenu, even
            // when hits were already collected.
            if (buchstaben.value(0) == c)
                return false;
            if (buchstaben.contains(c))
                treffer << a;
        }
        if (treffer.isEmpty())
            return false;
        // As QMenu does for a shared letter: on to the next item that has it.
        const qsizetype jetzt = treffer.indexOf(menue->activeAction());
        // indexOf gives -1 when the active item is no hit, so the search starts at 0. From the
        // second of two hits, (1 + 1) % 2 wraps to the first.
        menue->setActiveAction(treffer.at((jetzt + 1) % treffer.size()));
        if (treffer.size() == 1) {
            // Return runs the item the way QMenu runs it: closed first.
            QKeyEvent waehlen(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // This event passes through the filter again, but it carries no text, so the length
            // test above hands it on to QMenu.
            QCoreApplication::sendEvent(menue, &waehlen);
        }
        return true;
    }
};

// A menu item as assistive technology sees it, for items that Qt's own
// would name with an "&" left in: it strips the first one only.
class Menuepunkt : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Menuepunkt(QMenu* menue, QAction* aktion) : menue_(menue), aktion_(aktion) {}

    bool isValid() const override { return menue_ && aktion_; }
    QObject* object() const override { return aktion_; }
    QWindow* window() const override
    {
        if (!menue_)
            return nullptr;
        if (QWindow* w = menue_->windowHandle())
            return w;
        // Until the menu has a native window of its own, that of its nearest native ancestor
        // stands for it.
        const QWidget* nativ = menue_->nativeParentWidget();
        return nativ ? nativ->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(menue_.data());
    }
    int childCount() const override { return untermenue() ? 1 : 0; }
    QAccessibleInterface* child(int i) const override
    {
        return i == 0 && untermenue() ? QAccessible::queryAccessibleInterface(untermenue()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind && untermenue() && kind->object() == untermenue() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* kind = child(0);
        return kind && kind->rect().contains(x, y) ? kind : nullptr;
    }

    QString text(QAccessible::Text art) const override
    {
        if (!isValid())
            return {};
        switch (art) {
        case QAccessible::Name:
            return ohne_zugangszeichen(aktion_->text());
        case QAccessible::Accelerator:
            if (!aktion_->shortcut().isEmpty())
                return aktion_->shortcut().toString(QKeySequence::NativeText);
            // The cast works because Qt's key codes for Latin letters equal their upper-case
            // character codes, which zugangsbuchstaben supplies. For the Hochformat export beside
            // the Querformat one, E is shared, so this reports Alt with H.
            return QKeySequence(Qt::ALT | Qt::Key(eigener_buchstabe(menue_, aktion_).unicode()))
                .toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // actionGeometry is relative to the menu, while accessibility clients expect screen
        // coordinates.
        return menue_->actionGeometry(aktion_).translated(menue_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return aktion_ && aktion_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.invisible = !menue_->isVisible() || !aktion_->isVisible();
        s.focused = menue_->activeAction() == aktion_;
        s.hotTracked = menue_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menue_) != 0;
        s.disabled = !aktion_->isEnabled();
        s.focusable = aktion_->isEnabled();
        s.checkable = aktion_->isCheckable();
        s.checked = aktion_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        // With two base classes the action interface lies at its own address in the object. The
        // cast must come before the conversion to void*, or the caller would use the wrong base.
        return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                   : nullptr;
    }
    QStringList actionNames() const override
    {
        if (!isValid())
            return {};
        return {untermenue() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!isValid() || !aktion_->isEnabled())
            return;
        if (name == pressAction())
            aktion_->trigger();
        else if (name == showMenuAction())
            menue_->setActiveAction(aktion_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* untermenue() const { return aktion_ ? aktion_->menu<QMenu*>() : nullptr; }

    // Accessibility clients can hold on to this object after the menu or the item is gone. These
    // pointers then turn null, which isValid reports and the methods test before use.
    QPointer<QMenu> menue_;
    QPointer<QAction> aktion_;
};

QAccessibleInterface* menuepunkt_fabrik(const QString& klasse, QObject* objekt)
{
    auto* aktion = qobject_cast<QAction*>(objekt);
    // Returning null leaves the item to Qt's own interface, which is enough for a single mark. The
    // letters are counted when the interface is requested, not when the item is made.
    if (klasse != QLatin1String("QAction") || !aktion || zugangsbuchstaben(aktion->text()).size() < 2)
        return nullptr;
    for (QObject* bei : aktion->associatedObjects())
        if (auto* menue = qobject_cast<QMenu*>(bei))
            return new Menuepunkt(menue, aktion);
    return nullptr;
}

}  // namespace

void zugangstasten_einrichten(QMenu* menue)
{
    // The initialiser of a local static runs once, so further menus do not install the factory
    // again.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(menuepunkt_fabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    // The menu is the filter's parent and deletes it, so nobody else has to keep it.
    menue->installEventFilter(new Zugangsfilter(menue));
}

}  // namespace horalo
