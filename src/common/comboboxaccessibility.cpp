/*
 * Gives combo boxes an accessible interface whose value is the current text, whose state reports
 * whether the popup is open and whether the box is editable, and whose show-menu and press actions
 * open the popup. The factory that supplies it is installed in Qt's accessibility once per
 * process.
 */
#include "comboboxaccessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return comboBox()->currentText();
        }
        // The name comes from the accessible name or the buddy label, never from the value.
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Always expandable, and expanded only while the popup view is visible.
        state.expandable = true;
        state.expanded = comboBox()->view()->isVisible();
        state.editable = comboBox()->isEditable();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            comboBox()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* comboBox() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* accessibleComboBox(const QString& className, QObject* object) {
    // Only objects whose class name is exactly QComboBox get this interface; for anything else the
    // factory returns nullptr.
    if (className != QLatin1StringView(QComboBox::staticMetaObject.className())) {
        return nullptr;
    }
    auto* box = qobject_cast<QComboBox*>(object);
    return box != nullptr ? new ComboBoxAccessible(box) : nullptr;
}

}  // namespace

void nameComboBoxesByTheirLabels() {
    // Initialising the static runs the installation once, however often this function is called.
    static const bool installed = (QAccessible::installFactory(accessibleComboBox), true);
    Q_UNUSED(installed)
}
