#include "app/accessibile.h"

#include <QAccessibleWidget>
#include <QString>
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
    if (numero && std::isfinite(x)) Superficie()->TracciaX(x);
  }
  // The view's x range, and the width of a column in x.
  QVariant maximumValue() const override {
    const FinestraGrafico& w = Superficie()->richiesta().finestra;
    return std::max(w.AsseXmin, w.AsseXmax);
  }
  QVariant minimumValue() const override {
    const FinestraGrafico& w = Superficie()->richiesta().finestra;
    return std::min(w.AsseXmin, w.AsseXmax);
  }
  QVariant minimumStepSize() const override {
    const FinestraGrafico& w = Superficie()->richiesta().finestra;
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

}  // namespace

QAccessibleInterface* AccessibiliFinestra(const QString& classe, QObject* oggetto) {
  if (oggetto == nullptr || !oggetto->isWidgetType()) return nullptr;
  if (classe == QLatin1String("SuperficieDisegno")) {
    return new InterfacciaSuperficie(static_cast<SuperficieDisegno*>(oggetto));
  }
  if (classe == QLatin1String("Annunciatore")) return new InterfacciaAnnuncio(static_cast<Annunciatore*>(oggetto));
  return nullptr;
}

void InstallaAccessibili() {
  static const bool installati = [] {
    QAccessible::installFactory(AccessibiliFinestra);
    return true;
  }();
  (void)installati;
}
