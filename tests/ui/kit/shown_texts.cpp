// SPDX-License-Identifier: MIT
// Each kind of control asked for the texts it shows and tells.
#include "kit/shown_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>

#include <array>
#include <utility>

namespace quintaro::test {

namespace {

// A document's text with its no-break spaces kept (toPlainText makes them ordinary spaces), its
// paragraphs on lines of their own.
QString RawText(const QTextDocument& document) {
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

QString RichAsRead(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return RawText(document);
}

// A text the toolkit shows as rich text where it looks like some (a tooltip, a cell's), as the
// player reads it.
QString AsRead(const QString& text) {
    return Qt::mightBeRichText(text) ? RichAsRead(text) : text;
}

// A label's text as it shows it: rich text read, a buddy's mnemonic left out.
QString LabelText(const QLabel& label) {
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    const QString text = rich ? RichAsRead(label.text()) : label.text();
    return label.buddy() != nullptr ? WithoutMnemonic(text) : text;
}

// The roles of a cell or a header section a player or a reader meets.
constexpr std::array<std::pair<int, const char*>, 6> kItemRoles{{
    {Qt::DisplayRole, "shown"},
    {Qt::ToolTipRole, "tooltip"},
    {Qt::StatusTipRole, "status tip"},
    {Qt::WhatsThisRole, "what's this"},
    {Qt::AccessibleTextRole, "accessible text"},
    {Qt::AccessibleDescriptionRole, "accessible description"},
}};

class TGatherer {
public:
    explicit TGatherer(const QWidget& window) : FWindow(window) {}

    QList<TShownText> Gather() {
        Control(FWindow);
        for (const QWidget* control : FWindow.findChildren<QWidget*>()) {
            if (Reached(*control)) {
                Control(*control);
            }
        }
        return FTexts;
    }

private:
    bool Reached(const QWidget& control) const;
    void Control(const QWidget& control);
    void Own(const QWidget& control);
    void Accessible(const QWidget& control);
    void Captions(const QWidget& control);
    void Boxes(const QWidget& control);
    void Spin(const QAbstractSpinBox& box);
    void Cells(const QAbstractItemView& view);
    void Sections(const QHeaderView& header);
    void Add(const QWidget& control, const QString& what, const QString& text,
             bool playersOwn = false);

    const QWidget& FWindow;
    QList<TShownText> FTexts;
    QSet<std::pair<const QWidget*, QString>> FSeen; // a control's text told twice is one text
};

// Shown, or on a page of a stack (a tab's) that is not shown now, and not in another window (a
// dialog, a popup) of its own; an editor inside a spin box or a combo box is that box's, which
// tells its text itself.
bool TGatherer::Reached(const QWidget& control) const {
    const QWidget* parent = control.parentWidget();
    if (qobject_cast<const QLineEdit*>(&control) != nullptr &&
        (qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
         qobject_cast<const QComboBox*>(parent) != nullptr)) {
        return false;
    }
    for (const QWidget* at = &control; at != nullptr && at != &FWindow; at = at->parentWidget()) {
        const bool page = qobject_cast<const QStackedWidget*>(at->parentWidget()) != nullptr;
        if ((at->isHidden() && !page) || at->isWindow()) {
            return false;
        }
    }
    return true;
}

void TGatherer::Control(const QWidget& control) {
    Own(control);
    Accessible(control);
    Captions(control);
    Boxes(control);
    if (const auto* header = qobject_cast<const QHeaderView*>(&control)) {
        Sections(*header);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&control)) {
        Cells(*view);
    }
}

// What any widget may carry: a window's title, tips, and its actions' texts.
void TGatherer::Own(const QWidget& control) {
    if (control.isWindow()) {
        Add(control, QStringLiteral("window title"), control.windowTitle());
    }
    Add(control, QStringLiteral("tooltip"), AsRead(control.toolTip()));
    Add(control, QStringLiteral("status tip"), control.statusTip());
    Add(control, QStringLiteral("what's this"), AsRead(control.whatsThis()));
    for (const QAction* action : control.actions()) {
        Add(control, QStringLiteral("action"), WithoutMnemonic(action->text()));
        Add(control, QStringLiteral("action tooltip"), action->toolTip());
    }
}

// As a screen reader is told them: the names the toolkit gives a control of its own (a buddy's
// caption) as well as those the program sets. A label's own name is its text made plain, which
// turns a no-break space into an ordinary one: that text is gathered as shown instead.
void TGatherer::Accessible(const QWidget& control) {
    Add(control, QStringLiteral("accessible name"), control.accessibleName());
    Add(control, QStringLiteral("accessible description"), control.accessibleDescription());
    QAccessibleInterface* reader =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&control));
    if (reader != nullptr) {
        const QString name = reader->text(QAccessible::Name);
        const auto* label = qobject_cast<const QLabel*>(&control);
        if (label == nullptr || name != QString(LabelText(*label)).replace(QChar(0x00A0), u' ')) {
            Add(control, QStringLiteral("name read"), name);
        }
        Add(control, QStringLiteral("description read"), reader->text(QAccessible::Description));
    }
}

void TGatherer::Captions(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        Add(control, QStringLiteral("text"), LabelText(*label));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        Add(control, QStringLiteral("text"), WithoutMnemonic(button->text()));
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        Add(control, QStringLiteral("title"), WithoutMnemonic(group->title()));
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&control)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            Add(control, QStringLiteral("tab %1").arg(tab), WithoutMnemonic(tabs->tabText(tab)));
            Add(control, QStringLiteral("tab %1 tooltip").arg(tab), AsRead(tabs->tabToolTip(tab)));
        }
    } else if (const auto* bar = qobject_cast<const QProgressBar*>(&control)) {
        Add(control, QStringLiteral("text"), bar->isTextVisible() ? bar->text() : QString());
    }
}

// Text boxes, browsers, combo boxes and spin boxes; what the player typed is marked his own.
void TGatherer::Boxes(const QWidget& control) {
    if (const auto* edit = qobject_cast<const QTextEdit*>(&control)) {
        Add(control, QStringLiteral("text"), RawText(*edit->document()), !edit->isReadOnly());
        Add(control, QStringLiteral("placeholder"), edit->placeholderText());
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control)) {
        Add(control, QStringLiteral("text"), RawText(*plain->document()), !plain->isReadOnly());
        Add(control, QStringLiteral("placeholder"), plain->placeholderText());
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&control)) {
        Add(control, QStringLiteral("text"), line->text(), !line->isReadOnly());
        Add(control, QStringLiteral("placeholder"), line->placeholderText());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        for (int item = 0; item < combo->count(); ++item) {
            Add(control, QStringLiteral("item %1").arg(item), combo->itemText(item));
        }
        Add(control, QStringLiteral("text"), combo->currentText(), combo->isEditable());
    } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control)) {
        Spin(*spin);
    }
}

// The box's text is its value as the program writes it, with its prefix and suffix.
void TGatherer::Spin(const QAbstractSpinBox& box) {
    Add(box, QStringLiteral("value text"), box.text());
    Add(box, QStringLiteral("special value text"), box.specialValueText());
    if (const auto* spin = qobject_cast<const QSpinBox*>(&box)) {
        Add(box, QStringLiteral("prefix"), spin->prefix());
        Add(box, QStringLiteral("suffix"), spin->suffix());
    }
}

// Every cell of the view's top level, in every role.
void TGatherer::Cells(const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    for (int row = 0; model != nullptr && row < model->rowCount(view.rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex cell = model->index(row, column, view.rootIndex());
            for (const auto& [role, kind] : kItemRoles) {
                Add(view,
                    QStringLiteral("cell %1,%2 %3").arg(row).arg(column).arg(QLatin1String(kind)),
                    AsRead(cell.data(role).toString()));
            }
        }
    }
}

void TGatherer::Sections(const QHeaderView& header) {
    const QAbstractItemModel* model = header.model();
    for (int section = 0; model != nullptr && section < header.count(); ++section) {
        if (header.isSectionHidden(section)) {
            continue;
        }
        for (const auto& [role, kind] : kItemRoles) {
            Add(header, QStringLiteral("section %1 %2").arg(section).arg(QLatin1String(kind)),
                AsRead(model->headerData(section, header.orientation(), role).toString()));
        }
    }
}

void TGatherer::Add(const QWidget& control, const QString& what, const QString& text,
                    bool playersOwn) {
    if (text.isEmpty() || FSeen.contains({&control, text})) {
        return;
    }
    FSeen.insert({&control, text});
    const QString where =
        QStringLiteral("%1 (%2): %3")
            .arg(control.objectName(), QLatin1String(control.metaObject()->className()), what);
    FTexts.append({text, where, playersOwn});
}

} // namespace

QString WithoutMnemonic(const QString& text) {
    QString shown;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'&' && at + 1 < text.size()) {
            ++at;
        }
        shown += text[at];
    }
    return shown;
}

QList<TShownText> ShownTexts(const QWidget& window) {
    return TGatherer(window).Gather();
}

} // namespace quintaro::test
