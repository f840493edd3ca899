// What a dialog's header needs: the window it is, the host that hides and
// shows the main window around it, the services it calls, and the controls
// a dialog holds, declared.
#pragma once

#include <QWidget>

#include "app/DialogHost.h"
#include "app/Services.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
