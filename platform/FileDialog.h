// The file open and save dialogs, modelled on the Windows common dialog
// control: the caller sets a filter, a filter index, the open-file-name flags
// and the name to show, then shows the dialog. The control keeps all of these
// between uses, so a dialog whose name the caller does not set shows the name
// last chosen in it. Cancel is no failure: Show returns false and the name
// stays as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora {

// Open-file-name flags, with the values Windows gives them.
inline constexpr int32_t kOfnOverwritePrompt = 0x2;   // ask before overwriting
inline constexpr int32_t kOfnHideReadOnly = 0x4;      // no read-only check box
inline constexpr int32_t kOfnPathMustExist = 0x800;   // the folder must exist
inline constexpr int32_t kOfnFileMustExist = 0x1000;  // the file must exist

enum class FileDialogKind { Open, Save };

// Everything a dialog is shown with.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string filter;   // "Description|pattern|Description|pattern..."
    int filterIndex = 1;  // the choice shown first, counted from 1
    int32_t flags = 0;
    std::string fileName;  // shown in the name box
};

// A filter choice: its description and its patterns ("*.lmf"; several are
// separated by ';').
struct FileFilterChoice {
    std::string description;
    std::string patterns;
};

// Splits "Description|pattern|..." into its choices. A description without
// a pattern after it gets an empty pattern.
inline std::vector<FileFilterChoice> ParseFileFilter(std::string_view filter) {
    const auto take = [&filter] {
        const size_t bar = filter.find('|');
        std::string part(filter.substr(0, bar));
        filter = bar == std::string_view::npos ? std::string_view() : filter.substr(bar + 1);
        return part;
    };
    std::vector<FileFilterChoice> choices;
    while (!filter.empty()) {
        std::string description = take();
        choices.push_back({std::move(description), take()});
    }
    return choices;
}

class FileDialog {
public:
    virtual ~FileDialog() = default;

    // The control's settings, kept between uses.
    std::string Filter;
    int FilterIndex = 1;
    int32_t Flags = 0;
    std::string FileName;

    // Shows the dialog. On a choice FileName takes the chosen path and the
    // result is true; on Cancel the result is false and nothing changes.
    bool ShowOpen() { return Show(FileDialogKind::Open); }
    bool ShowSave() { return Show(FileDialogKind::Save); }

protected:
    // Runs one dialog: the path chosen, or nothing on Cancel.
    virtual std::optional<std::string> Run(const FileDialogRequest& request) = 0;

private:
    bool Show(FileDialogKind kind) {
        std::optional<std::string> chosen = Run({kind, Filter, FilterIndex, Flags, FileName});
        if (!chosen) return false;
        FileName = std::move(*chosen);
        return true;
    }
};

}  // namespace lumora
