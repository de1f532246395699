#include "app/accessibile.h"

#include <QAccessibleWidget>
#include <QString>
#include <QVariant>

#include "app/superficie.h"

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

  QVariant currentValue() const override {
    const auto colonna = Superficie()->colonnaTraccia_;
    return colonna ? QVariant::fromValue<qlonglong>(*colonna) : QVariant();
  }
  void setCurrentValue(const QVariant& valore) override {
    bool numero = false;
    const qlonglong colonna = valore.toLongLong(&numero);
    if (numero) Superficie()->Traccia(colonna);
  }
  QVariant maximumValue() const override {
    return QVariant::fromValue<qlonglong>(Superficie()->immagine().width() - 1);
  }
  QVariant minimumValue() const override { return QVariant::fromValue<qlonglong>(0); }
  QVariant minimumStepSize() const override { return QVariant::fromValue<qlonglong>(1); }

 private:
  SuperficieDisegno* Superficie() const { return static_cast<SuperficieDisegno*>(widget()); }
};

QAccessibleInterface* AccessibileSuperficie(const QString& classe, QObject* oggetto) {
  if (classe == QLatin1String("SuperficieDisegno") && oggetto != nullptr && oggetto->isWidgetType()) {
    return new InterfacciaSuperficie(static_cast<SuperficieDisegno*>(oggetto));
  }
  return nullptr;
}
