#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace brennik {

// The tooltip of a control that shows its name (the stay-open box, the mode button, the
// discard area), shown when the pointer rests on it. Not the control's tool tip property,
// which Qt would also read out to screen readers as the description of a control that has
// none. Owned by the control.
class NamedToolTip final : public QObject {
public:
    NamedToolTip(QWidget& control, QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& control_;
    QString text_;
};

}  // namespace brennik
