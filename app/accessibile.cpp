/*
 * Answers assistive technology's questions about the drawing surface, the announcer and the
 * checkable items of the surface's menu, by wrapping each in an accessible interface. Qt calls the
 * installed factory with a class name and an object, and the factory picks the wrapper or returns
 * null. The wrappers keep no copy of what they report: each query reads the widget or action as it
 * is at that moment. Requests go the other way too, since setting a value moves the trace and the
 * toggle action triggers the menu item.
 */
#include "app/accessibile.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "app/annuncio.h"
#include "app/superficie.h"

// Outside any unnamed namespace: the surface's friend.
class InterfacciaSuperficie : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  // A chart: what it shows is in its description.
  explicit InterfacciaSuperficie(SuperficieDisegno* superficie) : QAccessibleWidget(superficie, QAccessible::Chart) {}

  QString text(QAccessible::Text quale) const override {
    if (quale == QAccessible::Value) return Superficie()->lettura_.testo;
    return QAccessibleWidget::text(quale);
  }

  // The cast to the value interface comes before the conversion to void*: with two base classes
  // its part lies at another address than the object's start, and the caller casts the raw pointer
  // straight back.
  void* interface_cast(QAccessible::InterfaceType tipo) override {
    if (tipo == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(tipo);
  }

  // The traced x, as the readout writes it; none while nothing is traced.
  QVariant currentValue() const override {
    const auto x = Superficie()->xTracciato_;
    return x ? QVariant(*x) : QVariant();
  }
  void setCurrentValue(const QVariant& valore) override {
    bool numero = false;
    const double x = valore.toDouble(&numero);
    // Text that is no number, NaN and infinities are dropped here, so the trace stays where it
    // was.
    if (numero && std::isfinite(x)) Superficie()->TracciaX(x);
  }
  // The view's x range, and the width of a column in x.
  QVariant maximumValue() const override {
    const FinestraGrafico& w = Superficie()->richiesta().finestra;
    // The two ends may be entered in either order: with AsseXmin 5 and AsseXmax -5 the maximum is
    // still 5 and the minimum -5.
    return std::max(w.AsseXmin, w.AsseXmax);
  }
  QVariant minimumValue() const override {
    const FinestraGrafico& w = Superficie()->richiesta().finestra;
    return std::min(w.AsseXmin, w.AsseXmax);
  }
  QVariant minimumStepSize() const override {
    const FinestraGrafico& w = Superficie()->richiesta().finestra;
    // A view from -10 to 10 on a picture 400 columns wide gives 20 / 400 = 0.05. A picture of
    // width 0 counts as one column, which avoids a division by zero.
    return std::abs(w.AsseXmax - w.AsseXmin) / std::max(1, Superficie()->immagine().width());
  }

 private:
  SuperficieDisegno* Superficie() const { return static_cast<SuperficieDisegno*>(widget()); }
};

namespace {

// A notification: its name is what it said last.
class InterfacciaAnnuncio : public QAccessibleWidget {
 public:
  explicit InterfacciaAnnuncio(Annunciatore* annunciatore)
      : QAccessibleWidget(annunciatore, QAccessible::Notification) {}

  QString text(QAccessible::Text quale) const override {
    if (quale == QAccessible::Name) return static_cast<const Annunciatore*>(widget())->testo();
    return QAccessibleWidget::text(quale);
  }
};

// A toggle of the surface's menu ("Punti notevoli", "Curva per tratti"): a
// check box in the menu, which tells whether it is on, as a screen reader
// tells any check box; a plain menu item would say it only when on.
class InterfacciaInterruttore : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit InterfacciaInterruttore(QAction* azione) : azione_(azione) {}

  // The action can be destroyed, or belong to no menu, while this interface still exists; either
  // makes it invalid.
  bool isValid() const override { return !azione_.isNull() && Menu() != nullptr; }
  QObject* object() const override { return azione_; }
  QWindow* window() const override {
    const QMenu* menu = Menu();
    return menu ? menu->windowHandle() : nullptr;
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text quale) const override {
    if (azione_.isNull()) return {};
    // The mnemonic marker is taken out of a copy, so the action's own text keeps it.
    if (quale == QAccessible::Name) return QString(azione_->text()).remove(u'&');
    if (quale == QAccessible::Accelerator) return azione_->shortcut().toString(QKeySequence::NativeText);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QMenu* menu = Menu();
    if (menu == nullptr) return {};
    const QRect posto = menu->actionGeometry(azione_);
    return QRect(menu->mapToGlobal(posto.topLeft()), posto.size());
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State stato;
    const QMenu* menu = Menu();
    // Everything below dereferences both the menu and the action, so this return must stay first.
    if (menu == nullptr || azione_.isNull()) {
      stato.invalid = true;
      return stato;
    }
    stato.invisible = !menu->isVisible() || !azione_->isVisible();
    stato.disabled = !azione_->isEnabled();
    stato.focusable = true;
    // Menu items hold no focus of their own: the highlighted one counts as focused.
    stato.focused = menu->activeAction() == azione_;
    stato.checkable = true;
    stato.checked = azione_->isChecked();
    return stato;
  }

  void* interface_cast(QAccessible::InterfaceType tipo) override {
    return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& nome) override {
    // Triggering a checkable action flips it and emits toggled, the same path as a click in the
    // menu.
    if (nome == toggleAction() && !azione_.isNull() && azione_->isEnabled()) azione_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The menu that shows it now.
  QMenu* Menu() const {
    if (azione_.isNull()) return nullptr;
    // The action is also added to the surface itself, so objects that are not menus are passed
    // over and the first menu found is taken.
    for (QObject* dove : azione_->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(dove)) return menu;
    }
    return nullptr;
  }

  QPointer<QAction> azione_;
};

}  // namespace

QAccessibleInterface* AccessibiliFinestra(const QString& classe, QObject* oggetto) {
  if (oggetto == nullptr) return nullptr;
  // Actions are handled before the widget test below, which would turn them away because a QAction
  // is not a widget.
  if (classe == QLatin1String("QAction")) {
    auto* azione = static_cast<QAction*>(oggetto);
    // Both conditions are needed: "Punti notevoli" is checkable and a child of the surface, so it
    // gets the wrapper, while "Adatta Y" is not checkable and is left to Qt.
    const bool interruttore = azione->isCheckable() && qobject_cast<SuperficieDisegno*>(azione->parent()) != nullptr;
    return interruttore ? new InterfacciaInterruttore(azione) : nullptr;
  }
  if (!oggetto->isWidgetType()) return nullptr;
  if (classe == QLatin1String("SuperficieDisegno")) {
    return new InterfacciaSuperficie(static_cast<SuperficieDisegno*>(oggetto));
  }
  if (classe == QLatin1String("Annunciatore")) return new InterfacciaAnnuncio(static_cast<Annunciatore*>(oggetto));
  return nullptr;
}

void InstallaAccessibili() {
  // The static's initializer runs on the first call only, so each later announcer's constructor
  // can call this without installing the factory again.
  static const bool installati = [] {
    QAccessible::installFactory(AccessibiliFinestra);
    return true;
  }();
  (void)installati;
}
