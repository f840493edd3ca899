// The keys every desktop dialog answers: Return and Enter press its OK
// button, Escape its Cancel button, and the focus runs through the controls
// in the order they are laid out.
#pragma once

#include <initializer_list>

class QPushButton;
class QWidget;

namespace lumora {

// Return and Enter anywhere in `dialog` press `ok`, Escape presses `cancel`,
// unless the control with the focus takes the key itself: a button that has
// the focus presses itself on Return, an open list picks its item. A text box
// does not keep Return, so Return there is OK as well. `ok` is drawn as the
// default button. About has one button for both: pass it twice.
void GiveDialogKeys(QWidget* dialog, QPushButton* ok, QPushButton* cancel);

// Tab runs through `controls` in this order (Shift+Tab back); controls that
// are hidden or disabled are passed over.
void SetFocusOrder(std::initializer_list<QWidget*> controls);

}  // namespace lumora
