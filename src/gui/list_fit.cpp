#include "gui/list_fit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVariant>

#include <algorithm>

namespace tessaline::gui {

namespace {

// Room beside the text of an opened list's entry: the item's margins and a scroll bar.
constexpr int kEntryMargin = 24;
// Marks a list that already refits itself.
constexpr const char* kFitted = "tessalineFitsItsText";

void fit(QComboBox* combo) {
    // The starting point is the font the list would inherit, so that a language change (a new
    // face for the window) is followed.
    QFont font = combo->parentWidget() ? combo->parentWidget()->font() : combo->font();
    const QString shown = combo->currentText();
    const int room = ListTextRoom(combo);
    while (QFontMetrics(font).horizontalAdvance(shown) > room &&
           font.pointSizeF() - 0.5 >= kSmallestListPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != combo->font()) combo->setFont(font);

    int widest = 0;
    const QFontMetrics metrics(font);
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    combo->view()->setMinimumWidth(widest + kEntryMargin);
}

class ListFitter final : public QObject {
public:
    explicit ListFitter(QComboBox* combo) : QObject(combo), combo_(combo) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { fit(combo_); });
        combo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == combo_ && event->type() == QEvent::Resize) fit(combo_);
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* combo_;
};

} // namespace

int ListTextRoom(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

void KeepListTextWhole(QComboBox* combo) {
    if (!combo->property(kFitted).toBool()) {
        new ListFitter(combo);
        combo->setProperty(kFitted, true);
    }
    fit(combo);
}

} // namespace tessaline::gui
