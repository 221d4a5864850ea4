#pragma once

#include <QObject>

class QWidget;

namespace brennik {

// Shows a control's tooltip to a keyboard user, who has no pointer to rest on it: when the
// focus arrives by the keyboard (Tab, Shift+Tab, the arrows), and on the context-menu key or
// Shift+F10. Shown again at the release of the key that brought it (a tooltip hides at any
// key), hidden when the focus leaves. Owned by the control.
class KeyboardToolTip final : public QObject {
public:
    explicit KeyboardToolTip(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show();

    QWidget& control_;
    bool showAtRelease_ = false;
};

}  // namespace brennik
