/*
 * Builds and runs two modal dialogs, one for a line of text and one for a yes-or-no question. Each
 * function lays out its own content and hands it to Dialog, which adds the buttons and takes
 * ownership. exec() blocks until the dialog is closed, and its result decides what is returned. A
 * question goes through fitMessage first, so its label receives lines that are already broken.
 */
#include "forms/dialogs.h"

#include "forms/font.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace forms {
namespace {

constexpr int margin = 16;
constexpr int fieldWidth = 360;
constexpr int messageWidth = 480;
constexpr int mostMessageLines = 10;

// Drawn here because the style's icon is a small bitmap, which blurs on a scaled display.
class QuestionIcon : public QWidget
{
public:
    QuestionIcon()
    {
        setFixedSize(40, 40);
        setFont(Font{.points = 21, .bold = true}.toQFont());
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().highlight());
        painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
        painter.setPen(palette().highlightedText().color());
        painter.drawText(rect(), Qt::AlignCenter, u"?"_s);
    }
};

QLabel *plainLabel(const QString &text)
{
    auto *label = new QLabel;
    // With the default format, text that looks like markup would be rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

/// Breaks a text into lines, inside a word if need be.
QStringList messageLinesOf(QString text)
{
    // CRLF goes first, or its carriage return would stay in the text. QTextLayout breaks at a line
    // separator, not at a newline.
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', QChar::LineSeparator);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, QFont());
    layout.setTextOption(option);

    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(messageWidth);
        // A line's length can include its separator, which must go because fitMessage joins the
        // lines with newlines.
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

QString fitMessage(const QString &text)
{
    QStringList lines = messageLinesOf(text);
    // Twelve lines become the first eight, the ellipsis and the last one, ten in all.
    if (lines.size() > mostMessageLines)
        lines = lines.first(mostMessageLines - 2) << u"…"_s << lines.last();
    return lines.join(u'\n');
}

/// Some content over two buttons, of which Enter presses the first and Escape the second.
class Dialog : public QDialog
{
public:
    Dialog(QWidget *owner, const QString &title, QLayout *content, const QString &acceptText,
           const QString &rejectText)
        : QDialog(owner)
    {
        setWindowTitle(title);

        auto *acceptButton = new QPushButton(acceptText);
        auto *rejectButton = new QPushButton(rejectText);
        connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);
        connect(rejectButton, &QPushButton::clicked, this, &QDialog::reject);

        auto *buttons = new QHBoxLayout;
        buttons->setSpacing(margin / 2);
        buttons->addStretch();
        buttons->addWidget(acceptButton);
        buttons->addWidget(rejectButton);

        auto *layout = new QVBoxLayout(this);
        // Keeps the dialog at its size hint, so the user cannot resize it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->setSpacing(margin);
        layout->addLayout(content);
        layout->addLayout(buttons);
        acceptButton->setDefault(true);
    }
};

} // namespace

QString inputBox(QWidget *owner, const QString &prompt, const QString &title)
{
    auto *field = new QLineEdit;
    field->setMinimumWidth(fieldWidth);
    // QLineEdit otherwise stops at 32767 characters.
    field->setMaxLength(std::numeric_limits<int>::max());

    auto *content = new QVBoxLayout;
    content->setSpacing(margin / 2);
    content->addWidget(plainLabel(prompt));
    content->addWidget(field);

    Dialog dialog(owner, title, content, u"ОК"_s, u"Отмена"_s);
    // This waits until the dialog has adopted the field, so that the focus is set within the right
    // window.
    field->setFocus();
    // The text is read before the dialog goes out of scope and deletes the field.
    return dialog.exec() == QDialog::Accepted ? field->text() : QString();
}

Reply messageBox(QWidget *owner, const QString &text, const QString &title)
{
    auto *content = new QHBoxLayout;
    content->addWidget(new QuestionIcon, 0, Qt::AlignTop);
    content->addWidget(plainLabel(fitMessage(text)), 1);

    Dialog dialog(owner, title, content, u"Да"_s, u"Нет"_s);
    return dialog.exec() == QDialog::Accepted ? Reply::Yes : Reply::No;
}

} // namespace forms
