#pragma once

#include <cstdint>
#include <optional>

#include "panel/press_rule.h"
#include "panel/slot_keys.h"
#include "window/qt/colour_button.h"

class QMimeData;

namespace brennik {

// A slot button, Command1(index). Pressing the primary mouse button on it starts a drag
// inside the program (the drag cursor shows); the release reports where it happened,
// and the window raises the completion on the control under the pointer. So a mouse
// click is a drag released over the same button and never a click of its own.
// Data dragged in from other programs (files from the file manager) is accepted as a
// copy and reported when dropped. From the keyboard, Space (on its release, as Qt's buttons
// do) clicks it, as does an assistive technology's press action; Return, the arrows, plain
// or with Ctrl, Delete and Paste (Ctrl+V) are reported as keys for the behaviour layer.
class SlotButton final : public ColourButton {
    Q_OBJECT
public:
    SlotButton(std::int16_t index, QWidget* parent);

    std::int16_t Index() const;
    // Whether a drag of this button is under way (pressed and not yet released).
    bool Dragging() const;
    // During a click: the press it comes from (the release of Space); of unknown timing for
    // a click without a key (an assistive technology's press action).
    panel::Press ClickPress() const;

signals:
    // The drag of this button was released at point, in this button's coordinates; press
    // tells when.
    void DragReleased(brennik::SlotButton& source, QPoint point, brennik::panel::Press press);
    // Data from another program was dropped on this button.
    void DataDropped(std::int16_t index, const QMimeData& data);
    // A key of the slot gestures was pressed while this button had the focus; press tells
    // whether it is the key's repeat, and when.
    void KeyPressed(std::int16_t index, brennik::panel::SlotKey key, brennik::panel::Press press);
    // Paste was pressed while this button had the focus.
    void PasteAsked(std::int16_t index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void EndDrag();
    // Whether press is the keyboard's repeat of a key held down.
    bool Repeated(const QKeyEvent& press) const;

    // The last key released on the button, and when.
    struct Release {
        int key;
        quint64 time;
    };
    std::optional<Release> released_;
    // The release of a key being handled, while it is.
    std::optional<panel::Press> clickPress_;

    std::int16_t index_;
    bool dragging_ = false;
};

}  // namespace brennik
