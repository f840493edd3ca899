#include "app/Controls.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QStandardItemModel>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "core/Numbers.h"
#include "platform/Fonts.h"
#include "platform/Screen.h"

namespace lumora {

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Serif"),
                               {QStringLiteral("DejaVu Serif Condensed"),
                                QStringLiteral("DejaVu Serif"), QStringLiteral("Serif")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
}

namespace {

// The number a text spells with its digits, after any leading blanks; none
// for a text with anything else in it, or too long to be a list's number.
std::optional<int> NumberOfDigits(const QString& text) {
    constexpr qsizetype kMostDigits = 9;  // still within a 32-bit int
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == QLatin1Char(' ')) ++first;
    const qsizetype digits = text.size() - first;
    if (digits == 0 || digits > kMostDigits) return std::nullopt;
    int number = 0;
    for (qsizetype i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// Qt's lists find a typed text among their items (the closed list and its
// popup alike) by asking the model for the items that start with what was
// typed within the keyboard-search interval, from the current item on. Here
// typed digits find the item of the number they spell, and no other: "1"
// selects 1, not the 17 after a selected 16, and " 69" is found by "69".
// Typed digits that spell no item's number are looked for as Qt does.
class NumberFindingItems final : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    [[nodiscard]] QModelIndexList match(const QModelIndex& start, int role, const QVariant& value,
                                        int hits, Qt::MatchFlags flags) const override {
        const std::optional<int> typed =
            role == Qt::DisplayRole && (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith &&
                    !value.toString().startsWith(QLatin1Char(' '))
                ? NumberOfDigits(value.toString())
                : std::nullopt;
        if (typed) {
            const QModelIndex parent = start.parent();
            const int rows = rowCount(parent);
            const int from = std::max(start.row(), 0);
            const int last = flags.testFlag(Qt::MatchWrap) ? from + rows : rows;
            for (int k = from; k < last; ++k) {
                const QModelIndex item = index(k % rows, start.column(), parent);
                if (NumberOfDigits(item.data(role).toString()) == typed) return {item};
            }
        }
        return QStandardItemModel::match(start, role, value, hits, flags);
    }
};

}  // namespace

void FindNumbersAsTyped(QComboBox* list) { list->setModel(new NumberFindingItems(list)); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

void SetFont(QWidget* w, const LayoutFont& font) {
    w->setFont(StandInFont(QString::fromLatin1(font.name), font.points, font.bold, font.italic,
                           font.width));
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

void SetBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void PlacePixels(QWidget* w, const LayoutRect& r) {
    w->setGeometry(ToInt32(r.left), ToInt32(r.top), ToInt32(r.width), ToInt32(r.height));
}

void PlaceTwips(QWidget* w, const LayoutRect& r) {
    PlacePixels(
        w,
        {static_cast<float>(TwipsToPixels(r.left)), static_cast<float>(TwipsToPixels(r.top)),
         static_cast<float>(TwipsToPixels(r.width)), static_cast<float>(TwipsToPixels(r.height))});
}

void MoveTwips(QWidget* w, float left, float top) {
    w->move(ToInt32(TwipsToPixels(left)), ToInt32(TwipsToPixels(top)));
}

}  // namespace lumora
