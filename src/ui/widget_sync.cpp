/*
 * Turns each kind of widget into a Sync closure that copies a ControlView's fields into it, and
 * wires the widget's signals to ControlInput callbacks. widgetSync picks the closure by testing
 * widget classes in a fixed order, and the first match wins. The list, slider and tab syncs block
 * the widget's signals while they set values, so only the player's own changes reach the
 * connections made by forwardInput. The closures hold references to their widgets, so each widget
 * must outlive the Syncs made for it.
 */
#include "widget_sync.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <memory>

#include "gauge_strip.h"
#include "hover_label.h"
#include "hover_picture_button.h"
#include "percent_gauge.h"

namespace kremnedol {

namespace {

using Sync = std::function<void(const ControlView&)>;

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// A colour the model asks for, over the widget's usual palette; a disabled widget keeps its
// usual greyed text.
class TextColour {
public:
    TextColour(QWidget& widget, QPalette::ColorRole role) : widget_(widget), role_(role) {}

    void show(std::optional<std::uint32_t> colour) {
        // An unchanged request does nothing, so repeated refreshes leave the palette alone.
        if (colour == shown_) return;
        // The usual palette is saved only on the step from no colour to a colour, so it never
        // holds a model colour, and going back to nullopt restores it.
        if (!shown_) usual_ = widget_.palette();
        QPalette palette = usual_;
        if (colour) {
            // Only the Active and Inactive groups get the colour; the Disabled group keeps the
            // usual greyed text.
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                // The value is read as a QRgb, and this QColor constructor ignores alpha:
                // 0x00FF0000 gives opaque red.
                palette.setColor(group, role_, QColor(static_cast<QRgb>(*colour)));
            }
        }
        widget_.setPalette(palette);
        shown_ = colour;
    }

private:
    QWidget& widget_;
    QPalette::ColorRole role_;
    QPalette usual_;
    // nullopt means no colour is shown and the widget has its usual palette.
    std::optional<std::uint32_t> shown_;
};

void showState(QWidget& widget, const ControlView& view) {
    widget.setEnabled(view.enabled);
    widget.setVisible(view.visible);
}

Sync gaugeSync(GaugeStrip& gauge) {
    return [&gauge](const ControlView& view) {
        gauge.setFill(view.position);
        gauge.setVisible(view.visible);
    };
}

Sync percentSync(PercentGauge& gauge) {
    return [&gauge](const ControlView& view) {
        gauge.setValue(view.position);
        showState(gauge, view);
    };
}

bool showsItems(const QListWidget& list, const std::vector<std::string>& items) {
    // Compares the count first, then each row's text, so an unchanged list is not rebuilt and
    // keeps its scroll position.
    if (list.count() != static_cast<int>(items.size())) return false;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text() != qt(items[i])) return false;
    }
    return true;
}

// A list box shows its entries and the row the model has selected (-1: none).
Sync listSync(QListWidget& list) {
    return [&list](const ControlView& view) {
        // Blocks the list's signals, so rebuilding it and setting its row do not call the model's
        // select back.
        const QSignalBlocker quiet(list);
        if (!showsItems(list, view.items)) {
            list.clear();
            for (const std::string& item : view.items) list.addItem(qt(item));
        }
        if (view.position < 0) {
            // No row is current either, so that reaching the list by Tab chooses nothing.
            list.setCurrentIndex(QModelIndex());
            list.clearSelection();
        } else {
            list.setCurrentRow(view.position);
        }
        showState(list, view);
    };
}

Sync pictureButtonSync(HoverPictureButton& button) {
    return [&button](const ControlView& view) {
        showState(button, view);
        button.setChecked(view.checked);
    };
}

Sync buttonSync(QAbstractButton& button) {
    // Shared, so every copy of the returned Sync uses one saved palette and one shown colour.
    auto colour = std::make_shared<TextColour>(button, QPalette::ButtonText);
    return [&button, colour](const ControlView& view) {
        button.setText(qt(view.text));
        showState(button, view);
        button.setChecked(view.checked);
        colour->show(view.textColour);
    };
}

Sync labelSync(QLabel& label) {
    auto colour = std::make_shared<TextColour>(label, QPalette::WindowText);
    return [&label, colour](const ControlView& view) {
        label.setText(qt(view.text));
        showState(label, view);
        colour->show(view.textColour);
    };
}

Sync barSync(QProgressBar& bar) {
    return [&bar](const ControlView& view) {
        bar.setValue(view.position);
        showState(bar, view);
    };
}

Sync sliderSync(QAbstractSlider& slider) {
    return [&slider](const ControlView& view) {
        // Only the player's moves go back to the model.
        const QSignalBlocker quiet(slider);
        slider.setValue(view.position);
        showState(slider, view);
    };
}

Sync groupSync(QGroupBox& group) {
    return [&group](const ControlView& view) {
        group.setTitle(qt(view.text));
        group.setVisible(view.visible);
    };
}

// A memo shows the control's lines; the reader keeps his place while they stay the same.
Sync memoSync(QTextEdit& memo) {
    return [&memo](const ControlView& view) {
        const QString text = joinedLines(view.items);
        // The text is set only when it differs, because setPlainText moves the cursor and scroll
        // position back to the start.
        if (memo.toPlainText() != text) memo.setPlainText(text);
    };
}

// A console shows the control's lines with the newest one in view, as a terminal does.
Sync consoleSync(QPlainTextEdit& console) {
    return [&console](const ControlView& view) {
        const QString text = joinedLines(view.items);
        if (console.toPlainText() == text) return;
        console.setPlainText(text);
        // Moving the scroll bar to its maximum after the new text puts the last line in view.
        console.verticalScrollBar()->setValue(console.verticalScrollBar()->maximum());
    };
}

// An edit box shows the model's text without disturbing the player's own typing, and takes the
// focus when it becomes usable, so the player can type at once.
Sync lineEditSync(QLineEdit& box) {
    return [&box](const ControlView& view) {
        const QString text = qt(view.text);
        // The text is set only when it differs, so the cursor stays where the player is typing;
        // setText does not emit textEdited, so nothing is sent back to the model.
        if (box.text() != text) box.setText(text);
        // Read before showState enables the box, so it is true only on the refresh that turns the
        // box from disabled to enabled, and focus is taken once rather than on every refresh.
        const bool arrived = view.enabled && !box.isEnabled();
        showState(box, view);
        if (arrived) box.setFocus();
    };
}

// Tabs show the page the model has chosen (position).
Sync tabsSync(QTabWidget& tabs) {
    return [&tabs](const ControlView& view) {
        const QSignalBlocker quiet(tabs);
        tabs.setCurrentIndex(view.position);
        showState(tabs, view);
    };
}

Sync actionSync(QAction& action) {
    return [&action](const ControlView& view) {
        // The mnemonic letter comes from the action's kMnemonicProperty, so the model can change
        // the text while the shortcut letter stays the same.
        action.setText(withMnemonic(qt(view.text), action.property(kMnemonicProperty).toString()));
        action.setEnabled(view.enabled);
        action.setVisible(view.visible);
        action.setChecked(view.checked);
    };
}

}  // namespace

// Doubles every '&' so the text shows literally, then puts '&' before the first case-insensitive
// match of the letter. For example, "Save & Quit" with letter "q" becomes "Save && &Quit". An
// empty letter, or one that does not occur, adds no mnemonic.
QString withMnemonic(const QString& text, const QString& letter) {
    QString shown = text;
    shown.replace(u'&', QStringLiteral("&&"));
    const qsizetype at = letter.isEmpty() ? -1 : shown.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at >= 0) shown.insert(at, u'&');
    return shown;
}

// Lines are joined with '\n' and no trailing newline, so an empty vector gives an empty string.
QString joinedLines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines) joined << qt(line);
    return joined.join(u'\n');
}

// This decides only whether the binder filters the widget's keys; widgetSync gives consoleSync to
// every QPlainTextEdit regardless of focus policy.
bool isConsole(const QObject& widget) {
    const auto* console = qobject_cast<const QPlainTextEdit*>(&widget);
    return console && console->focusPolicy() != Qt::NoFocus;
}

// Classes are tested in order and the first match wins; HoverPictureButton is tested before
// QAbstractButton, so its sync, which sets no text, is chosen when both would match. A widget of
// no listed kind gets an empty Sync.
Sync widgetSync(QObject& widget) {
    if (auto* gauge = qobject_cast<GaugeStrip*>(&widget)) return gaugeSync(*gauge);
    if (auto* gauge = qobject_cast<PercentGauge*>(&widget)) return percentSync(*gauge);
    if (auto* list = qobject_cast<QListWidget*>(&widget)) return listSync(*list);
    if (auto* picture = qobject_cast<HoverPictureButton*>(&widget)) {
        return pictureButtonSync(*picture);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return buttonSync(*button);
    if (auto* label = qobject_cast<QLabel*>(&widget)) return labelSync(*label);
    if (auto* bar = qobject_cast<QProgressBar*>(&widget)) return barSync(*bar);
    if (auto* slider = qobject_cast<QAbstractSlider*>(&widget)) return sliderSync(*slider);
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) return groupSync(*group);
    if (auto* action = qobject_cast<QAction*>(&widget)) return actionSync(*action);
    if (auto* memo = qobject_cast<QTextEdit*>(&widget)) return memoSync(*memo);
    if (auto* console = qobject_cast<QPlainTextEdit*>(&widget)) return consoleSync(*console);
    if (auto* box = qobject_cast<QLineEdit*>(&widget)) return lineEditSync(*box);
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) return tabsSync(*tabs);
    return {};
}

void letKeyboardChoose(QObject& widget) {
    // Tab focus only: the list can be reached by Tab but does not take focus from a click.
    if (auto* list = qobject_cast<QListWidget*>(&widget)) list->setFocusPolicy(Qt::TabFocus);
}

void forwardInput(QObject& widget, QObject& context, const ControlInput& input) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        // Using `context` as the receiver means Qt drops each connection when the binder is
        // destroyed.
        QObject::connect(button, &QAbstractButton::clicked, &context, input.click);
    } else if (auto* action = qobject_cast<QAction*>(&widget)) {
        QObject::connect(action, &QAction::triggered, &context, input.click);
        // The title of a menu runs its command as the menu opens.
        if (auto* menu = action->menu<QMenu*>()) {
            QObject::connect(menu, &QMenu::aboutToShow, &context, input.click);
        }
    } else if (auto* label = qobject_cast<HoverLabel*>(&widget)) {
        QObject::connect(label, &HoverLabel::doubleClicked, &context, input.doubleClick);
    } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        // A click reports its row even when that row is already current, which currentRowChanged
        // would not.
        QObject::connect(
            list, &QListWidget::itemClicked, &context,
            [list, select = input.select](QListWidgetItem* item) { select(list->row(item)); });
        // currentRowChanged covers moves by keyboard; -1, meaning no current row, is not passed to
        // the model.
        QObject::connect(list, &QListWidget::currentRowChanged, &context,
                         [select = input.select](int row) {
                             if (row >= 0) select(row);
                         });
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(&widget)) {
        // Value changes made by sliderSync are blocked, so only the player's moves reach the
        // model.
        QObject::connect(slider, &QAbstractSlider::valueChanged, &context, input.select);
    } else if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
        // textEdited fires only for typing, not for setText, so text set by lineEditSync is not
        // echoed back to the model.
        QObject::connect(box, &QLineEdit::textEdited, &context,
                         [edit = input.edit](const QString& text) { edit(text.toStdString()); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        // Page changes made by tabsSync are blocked, so only the player's choice of page is
        // reported.
        QObject::connect(tabs, &QTabWidget::currentChanged, &context, input.select);
    }
}

}  // namespace kremnedol
