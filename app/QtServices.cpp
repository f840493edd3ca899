#include "app/QtServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <memory>
#include <optional>

#include "app/HelpWindow.h"
#include "platform/PathWalk.h"

namespace lumora {

void QtBeeper::Beep() { QApplication::beep(); }

namespace {

// A Yes/No box answers Yes or No and nothing else, as such a box does on the
// desktop the program was made for: there it has no Cancel, Escape does
// nothing and its close button is greyed. Qt would take the one No button
// for the box's escape button, so that Escape or the close button answered
// No, and the quit question's No throws the unsaved settings away. Here the
// close button is left out of the title bar, and where a window manager
// still offers to close the box, the box stays.
class AnswerOnlyBox final : public QMessageBox {
public:
    AnswerOnlyBox() { setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

MessageAnswer QtMessageService::Show(const MessageBoxText& box) {
    const std::unique_ptr<QMessageBox> shown = box.buttons == MessageButtons::YesNo
                                                   ? std::make_unique<AnswerOnlyBox>()
                                                   : std::make_unique<QMessageBox>();
    QMessageBox& mb = *shown;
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

// Qt's file system model gives the title of the name column a new blank
// icon at every paint of the titles, and each leaves its pixmaps in Qt's
// pixmap cache, so that every showing of the dialog grew the program. The
// first icon is kept and given again.
class SteadyTitleIcon final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage) return data;
        if (icon_.isNull()) icon_ = QIcon(QPixmap::fromImage(data.value<QImage>()));
        return icon_;
    }

private:
    mutable QIcon icon_;
};

}  // namespace

// Qt's dialog reads a name holding a double quote as a list of quoted names
// ("a" "b"), so that we"ird.lmf would stand for ird.lmf. With one file to
// choose there is no list: such a name is taken whole, in the folder shown.
// The list marks its file, the Open or Save button follows it, and it is
// accepted as Qt accepts one name (a folder is opened, Open wants an
// existing file, Save asks before overwriting). That the folder of a new
// file exists, Qt's dialog leaves to us; and a name too long for the system
// is refused as too long, where Qt's dialog would find no folder or file.
class ConfigFileDialog final : public QFileDialog {
public:
    explicit ConfigFileDialog(QWidget* parent) : QFileDialog(parent) {
        // Qt's own dialog makes its widgets here; ours are connected after
        // Qt's own handlers, so that they have the last word.
        setOption(DontUseNativeDialog);
        files_ = findChild<QFileSystemModel*>();
        nameBox_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        buttons_ = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        list_ = findChild<QListView*>(QStringLiteral("listView"));
        // The views see the files through a model that keeps the column
        // titles' icon; the titles keep their widths and order.
        if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
            const QByteArray titles = details->header()->saveState();
            setProxyModel(new SteadyTitleIcon(this));
            details->header()->restoreState(titles);
        }
        if (nameBox_)
            connect(nameBox_, &QLineEdit::textChanged, this, [this] { FollowWholeName(); });
        // Qt's side bar of places starts narrower than its entries
        // ("Computer" shows cut short): it is kept as wide as its longest.
        if (auto* places = findChild<QListView*>(QStringLiteral("sidebar"))) {
            const int scrollBar = places->verticalScrollBar()->sizeHint().width();
            places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                                    scrollBar);
        }
    }

    // Readies the dialog for one use; nothing of the last use but the
    // folder, the view and the size is left.
    void Prepare(const FileDialogRequest& request) {
        flags_ = request.flags;
        wholeChosen_.reset();
        // Emptied first, so that the name given (or none) is always news to
        // Qt's dialog, which then reads it in the folder given.
        if (nameBox_) nameBox_->clear();
        PrepareFileDialog(*this, request);
        if (request.fileName.empty() && list_ && list_->selectionModel())
            list_->selectionModel()->clearSelection();
        FollowWholeName();
    }

    // The path chosen, once the dialog is accepted.
    [[nodiscard]] QString Chosen() const {
        if (wholeChosen_) return *wholeChosen_;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : files.first();
    }

    void accept() override {
        wholeChosen_.reset();
        const std::optional<QString> whole = WholeName();
        const QStringList files = whole ? QStringList{*whole} : selectedFiles();
        if (!files.isEmpty() && RefusedAsTooLong(files.first())) return;
        if ((flags_ & kOfnPathMustExist) != 0 && !files.isEmpty()) {
            const QFileInfo chosen(files.first());
            if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nThe folder does not exist. Check the "
                                                    "folder name and try again.")
                                         .arg(QDir::toNativeSeparators(chosen.absolutePath())));
                return;
            }
        }
        if (whole) {
            AcceptWholeName(*whole);
            return;
        }
        QFileDialog::accept();
    }

private:
    // A path the system cannot take for its length is told as such, before
    // Qt's dialog or ours would find no folder or no file there.
    bool RefusedAsTooLong(const QString& path) {
        const QByteArray bytes = QFile::encodeName(path);
        const std::optional<TooLong> tooLong = FindTooLong(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        if (!tooLong) return false;
        const QString shown =
            tooLong->wholePath
                ? QDir::toNativeSeparators(path)
                : QFile::decodeName(QByteArray(tooLong->name.data(),
                                               static_cast<qsizetype>(tooLong->name.size())));
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("%1\n%2").arg(
                                 ElidedInTheMiddle(shown),
                                 tooLong->wholePath ? QStringLiteral("The path is too long.")
                                                    : QStringLiteral("The name is too long.")));
        return true;
    }

    // A text of thousands of characters without a blank cannot be wrapped
    // in a message box: its start and its end are shown, which tell it.
    static QString ElidedInTheMiddle(const QString& text) {
        constexpr qsizetype kEnd = 32;  // characters shown at each end
        if (text.size() <= 2 * kEnd) return text;
        return text.left(kEnd) + QChar(0x2026) + text.right(kEnd);
    }

    [[nodiscard]] QPushButton* AcceptButton() const {
        if (!buttons_) return nullptr;
        return buttons_->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open
                                                           : QDialogButtonBox::Save);
    }

    // The path the name box names when Qt would read it as a list of names.
    [[nodiscard]] std::optional<QString> WholeName() const {
        if (nameBox_ == nullptr || !nameBox_->text().contains(QLatin1Char('"')))
            return std::nullopt;
        return directory().absoluteFilePath(nameBox_->text());
    }

    // Shows the whole name's reading: its own row selected (or none) and the
    // button enabled as for any name typed, an existing file for Open.
    void FollowWholeName() {
        const std::optional<QString> whole = WholeName();
        if (!whole) return;
        const QFileInfo info(*whole);
        if (list_ && list_->selectionModel() && files_) {
            const auto* shown = qobject_cast<const QAbstractProxyModel*>(list_->model());
            QModelIndex row = info.exists() ? files_->index(*whole) : QModelIndex();
            if (shown) row = shown->mapFromSource(row);
            QItemSelectionModel* selection = list_->selectionModel();
            if (!row.isValid()) {
                selection->clearSelection();
            } else if (selection->selectedRows() != QModelIndexList{row}) {
                selection->select(row,
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }
        }
        QPushButton* button = AcceptButton();
        const bool enable = fileMode() != ExistingFile || info.exists();
        if (button && button->isEnabled() != enable) button->setEnabled(enable);
    }

    // What Qt's dialog does with one name, for the whole name.
    void AcceptWholeName(const QString& path) {
        const QFileInfo info(path);
        if (info.isDir()) {
            setDirectory(info.absoluteFilePath());
            nameBox_->clear();
            return;
        }
        if (!info.exists() && fileMode() == ExistingFile) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1\nFile not found.\nPlease verify the correct "
                                                "file name was given.")
                                     .arg(info.fileName()));
            return;
        }
        if (info.exists() && acceptMode() == AcceptSave && !testOption(DontConfirmOverwrite) &&
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(info.fileName()),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return;
        wholeChosen_ = path;
        // What QDialog::accept() does, past QFileDialog's own accept(), which
        // would take the name apart again.
        done(Accepted);
    }

    int32_t flags_ = 0;
    QFileSystemModel* files_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QListView* list_ = nullptr;
    std::optional<QString> wholeChosen_;
};

namespace {

// "*.lmf;*.lm4" becomes "*.lmf *.lm4"; "*.*", every file on Windows, "*".
QString QtPatterns(const std::string& patterns) {
    QStringList out;
    for (const QString& p :
         QString::fromStdString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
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
    // Qt makes the Open or Save button and Cancel anew on every call, with
    // new icons whose pixmaps stay in its pixmap cache: only on a change.
    const QFileDialog::AcceptMode accept = open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave;
    if (dialog.acceptMode() != accept) dialog.setAcceptMode(accept);
    dialog.setFileMode(open && (request.flags & kOfnFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.flags & kOfnOverwritePrompt) == 0);

    QStringList filters;
    for (const FileFilterChoice& choice : ParseFileFilter(request.filter)) {
        filters << QString::fromStdString(choice.description) + QStringLiteral(" (") +
                       QtPatterns(choice.patterns) + QLatin1Char(')');
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[request.filterIndex - 1]);
    }
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
}

QtFileDialog::QtFileDialog() = default;
QtFileDialog::~QtFileDialog() { delete dialog_.data(); }

std::optional<std::string> QtFileDialog::Run(const FileDialogRequest& request) {
    // Shown over the window in use, which owns it from then on.
    QWidget* over = QApplication::activeWindow();
    if (!dialog_) {
        dialog_ = new ConfigFileDialog(over);
    } else if (dialog_->parentWidget() != over) {
        dialog_->setParent(over, dialog_->windowFlags());
    }
    ConfigFileDialog& dialog = *dialog_;
    dialog.Prepare(request);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString chosen = dialog.Chosen();
    if (chosen.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(chosen).toStdString();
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
