#include "window/messagebar.h"

#include "storage/texts.h"
#include "window/typedaheadguard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *barButton(QWidget *bar, const QString &caption) {
    auto *button = new QPushButton(caption, bar);
    // Typing goes on in the memo while the bar is open.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

MessageBar::MessageBar(QWidget *parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("messageBar"));
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void MessageBar::build() {
    // Most runs never show the bar: its contents are made the first time.
    m_text = new QLabel(this);
    m_yes = barButton(this, Texts::yesButton());
    m_no = barButton(this, Texts::noButton());
    m_ok = barButton(this, Texts::okButton());
    new TypedAheadGuard(this, {m_yes, m_no, m_ok}, this);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The colour of a notice, apart from the memos' white and grey.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225));
    setPalette(colours);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {m_yes, m_no, m_ok})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(3);
    layout->addWidget(m_text);
    layout->addLayout(buttons);

    connect(m_yes, &QPushButton::clicked, this, [this] { close(UserPrompts::Answer::Yes); });
    connect(m_no, &QPushButton::clicked, this, [this] { close(UserPrompts::Answer::No); });
    connect(m_ok, &QPushButton::clicked, this, &MessageBar::withdraw);
}

QString MessageBar::text() const {
    return isHidden() ? QString() : m_text->text();
}

void MessageBar::ask(const QString &text) {
    open(text, true);
}

void MessageBar::tell(const QString &text) {
    open(text, false);
}

void MessageBar::open(const QString &text, bool question) {
    if (!m_text)
        build();
    m_asking = question;
    m_text->setText(text);
    m_yes->setVisible(question);
    m_no->setVisible(question);
    m_ok->setVisible(!question);
    // A message that replaces another is new to the user: the guard starts
    // again.
    hide();
    show();
    raise();
    emit changed();
}

void MessageBar::withdraw() {
    m_asking = false;
    if (isHidden())
        return;
    hide();
    emit changed();
}

void MessageBar::close(UserPrompts::Answer answer) {
    withdraw();
    emit answered(answer);
}
