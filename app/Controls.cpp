#include "app/Controls.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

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
