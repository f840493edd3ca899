#include "app/QtServices.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/HelpWindow.h"

namespace lumora {

void QtBeeper::Beep() { QApplication::beep(); }

MessageAnswer QtMessageService::Show(const MessageBoxText& box) {
    QMessageBox mb;
    mb.setWindowTitle(QString::fromStdString(box.title));
    // Plain text keeps the double blanks between sentences.
    mb.setTextFormat(Qt::PlainText);
    mb.setText(QString::fromStdString(box.text));
    switch (box.icon) {
        case MessageIcon::None: mb.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Exclamation: mb.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Question: mb.setIcon(QMessageBox::Question); break;
    }
    if (box.buttons == MessageButtons::YesNo) {
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        mb.setDefaultButton(QMessageBox::Yes);
    } else {
        mb.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = mb.exec();
    if (box.buttons == MessageButtons::YesNo)
        return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    return MessageAnswer::Ok;
}

namespace {

// Qt's dialog asks before overwriting and insists on an existing file by
// itself; that the folder of a new file exists it leaves to us.
class ConfigFileDialog final : public QFileDialog {
public:
    ConfigFileDialog(QWidget* parent, int32_t flags) : QFileDialog(parent), flags_(flags) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if ((flags_ & kOfnPathMustExist) && !files.isEmpty()) {
            const QFileInfo chosen(files.first());
            if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nThe folder does not exist. Check the "
                                                    "folder name and try again.")
                                         .arg(QDir::toNativeSeparators(chosen.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    int32_t flags_;
};

// "*.lmf;*.lm4" becomes "*.lmf *.lm4"; "*.*", every file on Windows, "*".
QString QtPatterns(const std::string& patterns) {
    QStringList out;
    for (const QString& p : QString::fromStdString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        out << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
    }
    return out.join(QLatin1Char(' '));
}

}  // namespace

void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    // The descriptions already name their patterns; Qt shows the description
    // alone and filters by the patterns in the last brackets.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    const bool open = request.kind == FileDialogKind::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open && (request.flags & kOfnFileMustExist) ? QFileDialog::ExistingFile
                                                                     : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     !(request.flags & kOfnOverwritePrompt));

    QStringList filters;
    for (const FileFilterChoice& choice : ParseFileFilter(request.filter))
        filters << QString::fromStdString(choice.description) + QStringLiteral(" (") +
                       QtPatterns(choice.patterns) + QLatin1Char(')');
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[request.filterIndex - 1]);
    }
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
}

std::optional<std::string> QtFileDialog::Run(const FileDialogRequest& request) {
    ConfigFileDialog dialog(QApplication::activeWindow(), request.flags);
    PrepareFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(files.first()).toStdString();
}

QtHelpViewer::QtHelpViewer() : screen_(qtScreen_) {}
QtHelpViewer::QtHelpViewer(const Screen& screen) : screen_(screen) {}
QtHelpViewer::~QtHelpViewer() = default;

bool QtHelpViewer::ShowHelp(const std::string& helpFile, int32_t command) {
    if (command != kHelpForceFile) return false;
    // Help files are named as on Windows, where case does not matter.
    if (QString::fromStdString(helpFile).compare(QLatin1String(kBuiltInHelpName),
                                                 Qt::CaseInsensitive) != 0)
        return false;
    if (!window_) {
        window_ = std::make_unique<HelpWindow>();
        window_->PlaceOn(screen_.AvailableArea());
    }
    return window_->ShowContents();
}

void QtProgramEnd::EndProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

}  // namespace lumora
