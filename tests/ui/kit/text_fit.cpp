// SPDX-License-Identifier: MIT
// The measure of every text a window shows against the room its control gives it, and of its
// tooltips' lines.
#include "kit/text_fit.h"

#include "kit/shown_texts.h"
#include "ui/kit/tool_tips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace quintaro::test {

namespace {

// A text as a control shows it: in its font, inside its room, wrapped between words where the
// control wraps. Slack is what the control's own rounding of the font's metrics may leave out: a
// label or a button measures in whole pixels, but an item view and a header elide a text
// whose exact width is a fraction of a pixel over.
struct TTextPlace {
    QString Text;
    QFont Font;
    QRect Room;
    bool Wrap = false;
    bool Rich = false;
    qreal Slack = 0;
};

struct TExtent {
    qreal Width = 0;
    qreal Height = 0;
};

// Laid out as the toolkit lays out a control's plain text: its own line breaks kept, broken
// between words at the room's width where the control wraps; a word longer than the room stays
// whole and overflows it.
TExtent PlainExtent(const TTextPlace& place) {
    QString text = place.Text;
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, place.Font);
    QTextOption option;
    option.setWrapMode(place.Wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    TExtent extent;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(place.Room.width());
        extent.Width = std::max(extent.Width, line.naturalTextWidth());
        extent.Height += line.height();
    }
    layout.endLayout();
    return extent;
}

TExtent RichExtent(const TTextPlace& place) {
    QTextDocument document;
    document.setDefaultFont(place.Font);
    document.setDocumentMargin(0);
    document.setHtml(place.Text);
    document.setTextWidth(place.Wrap ? place.Room.width() : -1);
    return {document.idealWidth(), document.size().height()};
}

QString Described(const QWidget& control, const TTextPlace& place, const TExtent& extent) {
    return QStringLiteral("%1 (%2): «%3» needs %4 × %5, has %6 × %7")
        .arg(control.objectName(), QString::fromLatin1(control.metaObject()->className()),
             place.Text)
        .arg(std::ceil(extent.Width))
        .arg(std::ceil(extent.Height))
        .arg(place.Room.width())
        .arg(place.Room.height());
}

void Check(const QWidget& control, const TTextPlace& place, QStringList& cut) {
    if (place.Text.isEmpty()) {
        return;
    }
    const TExtent extent = place.Rich ? RichExtent(place) : PlainExtent(place);
    if (extent.Width > place.Room.width() + place.Slack ||
        extent.Height > place.Room.height() + place.Slack) {
        cut << Described(control, place, extent);
    }
}

// A label's text lies inside its contents, less its margin and indent (QLabel's own reckoning:
// a framed label without an indent of its own is indented by about an "x").
void CheckLabel(const QLabel& label, QStringList& cut) {
    const int margin = label.margin();
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) {
        indent = label.fontMetrics().horizontalAdvance(u'x') - 2 * margin;
    }
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    if (indent > 0 && (label.alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0) {
        room.setWidth(room.width() - indent);
    }
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    const QString text = label.buddy() != nullptr ? WithoutMnemonic(label.text()) : label.text();
    Check(label, {text, label.font(), room, label.wordWrap(), rich, 1}, cut);
}

// The part of a button the style draws its caption in: inside a push button's bevel, beside a
// check box's or radio button's indicator, inside any other button's contents.
QRect CaptionRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QStyle& style = *button.style();
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        return style.subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
    }
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        return style.subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    }
    if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        return style.subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    }
    return button.contentsRect();
}

// The caption beside the button's icon, where it has one.
void CheckButton(const QAbstractButton& button, QStringList& cut) {
    QRect room = CaptionRoom(button);
    if (!button.icon().isNull()) {
        room.setWidth(room.width() - button.iconSize().width() - 4);
    }
    Check(button, {WithoutMnemonic(button.text()), button.font(), room, false, false, 1}, cut);
}

// A group box's title is cut where the style's place for it runs out of the box.
void CheckGroupBox(const QGroupBox& box, QStringList& cut) {
    if (box.title().isEmpty()) {
        return;
    }
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const QRect room = label.intersected(box.rect());
    Check(box, {WithoutMnemonic(box.title()), box.font(), room, false, false, 1}, cut);
}

QRect SectionRect(const QHeaderView& header, int section) {
    const int position = header.sectionViewportPosition(section);
    return header.orientation() == Qt::Horizontal
               ? QRect(position, 0, header.sectionSize(section), header.height())
               : QRect(0, position, header.width(), header.sectionSize(section));
}

// A header section's text lies in the style's label rectangle, inside the section's margins;
// the header elides what does not fit, and wraps only where its alignment says so.
void CheckHeader(const QHeaderView& header, QStringList& cut) {
    const QAbstractItemModel* model = header.model();
    for (int section = 0; model != nullptr && section < header.count(); ++section) {
        if (header.isSectionHidden(section)) {
            continue;
        }
        const QVariant font = model->headerData(section, header.orientation(), Qt::FontRole);
        const QVariant align =
            model->headerData(section, header.orientation(), Qt::TextAlignmentRole);
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.rect = SectionRect(header, section);
        option.section = section;
        option.orientation = header.orientation();
        option.text = model->headerData(section, header.orientation()).toString();
        option.textAlignment =
            align.isValid() ? Qt::Alignment(align.toInt()) : header.defaultAlignment();
        const QRect room = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
        Check(header,
              {option.text, font.isValid() ? font.value<QFont>() : header.font(), room,
               (option.textAlignment & Qt::TextWordWrap) != 0, false, 0},
              cut);
    }
}

// The room an item view's delegate gives a cell's text: the style's text rectangle less the
// margin the delegate keeps on either side of it.
QRect CellTextRoom(const QAbstractItemView& view, const QModelIndex& index, const QFont& font) {
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = view.visualRect(index);
    option.font = font;
    option.fontMetrics = QFontMetrics(font);
    option.text = index.data().toString();
    option.features = QStyleOptionViewItem::HasDisplay;
    if (view.property("wordWrap").toBool()) {
        option.features |= QStyleOptionViewItem::WrapText;
    }
    if (index.data(Qt::DecorationRole).isValid()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = view.iconSize();
    }
    if (index.data(Qt::CheckStateRole).isValid()) {
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    }
    const QVariant align = index.data(Qt::TextAlignmentRole);
    option.displayAlignment = align.isValid() ? Qt::Alignment(align.toInt()) : Qt::AlignLeft;
    const QStyle* style = view.style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, &view)
        .adjusted(margin, 0, -margin, 0);
}

// Every cell of the view's top level that is laid out, elided by the view if it does not fit.
void CheckCells(const QAbstractItemView& view, QStringList& cut) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    const bool wrap = view.property("wordWrap").toBool();
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            if (view.visualRect(index).isEmpty()) {
                continue;
            }
            const QVariant font = index.data(Qt::FontRole);
            const QFont shown = font.isValid() ? font.value<QFont>() : view.font();
            Check(
                view,
                {index.data().toString(), shown, CellTextRoom(view, index, shown), wrap, false, 0},
                cut);
        }
    }
}

// Whether a parent cuts part of the control off: one that does not scroll it, up to the window.
bool CutByParent(const QWidget& control) {
    for (const QWidget* child = &control; !child->isWindow(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const auto* view = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (view != nullptr && view->viewport() == parent) {
            return false; // what does not fit scrolls into view
        }
        if (!parent->rect().contains(child->geometry())) {
            return true;
        }
    }
    return false;
}

// A control that shows a text, measured by its kind.
void CheckControl(const QWidget& control, QStringList& cut) {
    const bool text = qobject_cast<const QLabel*>(&control) != nullptr ||
                      qobject_cast<const QAbstractButton*>(&control) != nullptr ||
                      qobject_cast<const QGroupBox*>(&control) != nullptr ||
                      qobject_cast<const QAbstractItemView*>(&control) != nullptr;
    if (text && CutByParent(control)) {
        cut << QStringLiteral("%1 (%2): cut off by its parent")
                   .arg(control.objectName(),
                        QString::fromLatin1(control.metaObject()->className()));
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        CheckLabel(*label, cut);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        CheckButton(*button, cut);
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        CheckGroupBox(*box, cut);
    } else if (const auto* header = qobject_cast<const QHeaderView*>(&control)) {
        CheckHeader(*header, cut);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&control)) {
        CheckCells(*view, cut);
    }
}

// The part itself (a tab's page may be a table) and every control on it that is shown.
void CheckShown(const QWidget& part, QStringList& cut) {
    CheckControl(part, cut);
    for (const QWidget* control : part.findChildren<QWidget*>()) {
        if (control->isVisibleTo(&part)) {
            CheckControl(*control, cut);
        }
    }
}

// Layouts settle over a few passes: a wrapped label's height follows its new width.
void AfterLayout() {
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Each line of a plain tooltip; a rich one wraps at the tooltip's own width.
void CheckLines(const QWidget& control, const QString& tip, QStringList& tooLong) {
    if (Qt::mightBeRichText(tip)) {
        return;
    }
    for (const QString& line : tip.split(u'\n')) {
        if (line.size() > ui::kTipLineLength) {
            tooLong << QStringLiteral("%1: %2 characters: «%3»")
                           .arg(control.objectName())
                           .arg(line.size())
                           .arg(line);
        }
    }
}

// Every cell's and header section's tooltip, as the view shows it.
void CheckItemTips(const QAbstractItemView& view, QStringList& tooLong) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        CheckLines(view, model->headerData(row, Qt::Vertical, Qt::ToolTipRole).toString(), tooLong);
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            CheckLines(view, index.data(Qt::ToolTipRole).toString(), tooLong);
        }
    }
    for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
        CheckLines(view, model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                   tooLong);
    }
}

// A control that writes its tooltip only when the toolkit asks for one takes the help event
// itself: the tip it shows is then the one on screen.
QString AskedTip(QWidget& control) {
    const QPoint centre = control.rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, control.mapToGlobal(centre));
    QApplication::sendEvent(&control, &help);
    const QString tip = help.isAccepted() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tip;
}

// Whether the window has the size it was resized to, as its platform gives it: the Windows
// platform makes a window whose layout trades height for width (wrapped labels) as high as its
// layout asks at that width, which may be more than its least size.
bool HasSize(const QWidget& window, const QSize& asked) {
    const QSize wanted = asked.expandedTo(window.minimumSize());
    return window.size() == wanted ||
           window.size() == QLayout::closestAcceptableSize(&window, wanted);
}

} // namespace

QStringList CutTexts(QWidget& window) {
    QStringList cut;
    CheckShown(window, cut);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&window)) {
            continue;
        }
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page != shown) {
                tabs->setCurrentIndex(page);
                AfterLayout();
                CheckShown(*tabs->widget(page), cut);
            }
        }
        tabs->setCurrentIndex(shown);
        AfterLayout();
    }
    cut.removeDuplicates();
    return cut;
}

QStringList LongTipLines(QWidget& window) {
    QStringList tooLong;
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    controls.prepend(&window);
    for (QWidget* control : controls) {
        const QString own = control->toolTip();
        if (!own.isEmpty()) {
            CheckLines(*control, own, tooLong);
        } else if (control->isVisible()) {
            CheckLines(*control, AskedTip(*control), tooLong);
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
            CheckItemTips(*view, tooLong);
        }
    }
    tooLong.removeDuplicates();
    return tooLong;
}

QList<QSize> TrialSizes(const QWidget& window) {
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize room = window.screen()->availableGeometry().size() - frame;
    const QSize least =
        window.minimumSize().isEmpty() ? window.minimumSizeHint() : window.minimumSize();
    QList<QSize> sizes;
    for (const QSize wanted : {least, window.size(), QSize(least.width(), room.height()),
                               QSize(room.width(), least.height()), QSize(1100, 700),
                               QSize(1400, 900), QSize(1900, 1040), room}) {
        const QSize size = wanted.boundedTo(room).expandedTo(least);
        if (!sizes.contains(size)) {
            sizes << size;
        }
    }
    return sizes;
}

void ExpectWholeTexts(QWidget& window, const QString& state) {
    const QSize before = window.size();
    QStringList cut;
    for (const QSize size : TrialSizes(window)) {
        window.resize(size);
        AfterLayout();
        QTRY_VERIFY2(HasSize(window, size),
                     qPrintable(QStringLiteral("%1 × %2 asked, %3 × %4 taken")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(window.width())
                                    .arg(window.height())));
        AfterLayout();
        for (const QString& text : CutTexts(window)) {
            cut << QStringLiteral("%1 at %2 × %3: %4")
                       .arg(state)
                       .arg(window.width())
                       .arg(window.height())
                       .arg(text);
        }
    }
    window.resize(before);
    AfterLayout();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

} // namespace quintaro::test
