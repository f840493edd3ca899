// The keys every desktop dialog answers: Return and Enter press its OK
// button, Escape its Cancel button, and the focus runs through the controls
// in the order they are laid out, entering an option pair at its chosen
// option.
#pragma once

#include <initializer_list>

class QLineEdit;
class QPushButton;
class QWidget;

namespace lumora {

// Return and Enter anywhere in `dialog` press `ok`, Escape presses `cancel`,
// unless the control with the focus takes the key itself: a button that has
// the focus presses itself on Return, an open list picks its item. A text box
// does not keep Return, so Return there is OK as well. `ok` is drawn as the
// default button. About has one button for both: pass it twice.
//
// Of each option pair only the chosen option is a Tab stop, now and whenever
// the choice changes, so Tab and Shift+Tab enter the pair at the chosen
// option; the arrow keys move between the options and choose as they go.
void GiveDialogKeys(QWidget* dialog, QPushButton* ok, QPushButton* cancel);

// Tab runs through `controls` in this order (Shift+Tab back); controls that
// are hidden or disabled are passed over.
void SetFocusOrder(std::initializer_list<QWidget*> controls);

// The focus in `box` with all its text selected, so that what the user
// types next replaces it: where a dialog opens, and after "Input Out Of
// Range" in the rejected box.
void FocusForRetyping(QLineEdit* box);

}  // namespace lumora
