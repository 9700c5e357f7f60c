#include "practice/WrongSelectorWindow.h"
#include "widgets/ErrorGuard.h"

#include "core/practice/BankCounts.h"
#include "core/store/DrvHelper.h"
#include "core/store/SqliteHelper.h"
#include "practice/SelectorHelper.h"
#include "widgets/Dialogs.h"
#include "widgets/PracticeHost.h"
#include "widgets/WindowRegistry.h"

WrongSelectorWindow::WrongSelectorWindow(const QString& name, const QString& caption, const QString& table,
                                         const QString& subject, QWidget* parent)
    : QWidget(parent), m_table(table), m_subject(subject) {
    SetUpSelectorWindow(this, name, caption, QSize(490, 330));
    gbWrongBook = new QGroupBox(this);
    gbWrongBook->setObjectName(QStringLiteral("sGroupBox1"));
    gbWrongBook->setGeometry(10, 6, 470, 236);
    lblBookMakeup = new QLabel(
        QStringLiteral("错题练习试题组成：\r\n\r\n1、练习中手工设置为错题的试题。\r\n\r\n"
                       "2、软件自动记录练习中答错的试题。\r\n\r\n3、软件自动记录模拟考试中答错的试题。"),
        gbWrongBook);
    lblBookMakeup->setObjectName(QStringLiteral("sLabel1"));
    lblBookMakeup->setGeometry(16, 18, 440, 170);
    cbAutoSetIsWrongFalse = MakeSelectorBox(gbWrongBook, QStringLiteral("cbAutoSetIsWrongFalse"),
                                            QStringLiteral("答对的试题从错题练习中自动去除"), QString());
    cbAutoSetIsWrongFalse->setGeometry(16, 198, 440, 26);
    lblMsg = new QLabel(QStringLiteral("错题数量"), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setGeometry(16, 250, 460, 24);
    sbtnClearWrongTimesZero =
        MakeSelectorButton(this, QStringLiteral("sbtnClearWrongTimesZero"), QStringLiteral("清空累错"),
                           QStringLiteral("清空做错累计次数！"), QRect(10, 284, 110, 34));
    sbtnClear = MakeSelectorButton(this, QStringLiteral("sbtnClear"), QStringLiteral("清空错题"),
                                   QStringLiteral("清空错题库！"), QRect(130, 284, 110, 34));
    sbtnOrder = MakeSelectorButton(this, QStringLiteral("sbtnOrder"), QStringLiteral("顺序练习"),
                                   QStringLiteral("按做错累计次数从多到少顺序！"), QRect(250, 284, 110, 34));
    sbtnRandom = MakeSelectorButton(this, QStringLiteral("sbtnRandom"), QStringLiteral("随机练习"), QString(),
                                    QRect(370, 284, 110, 34));
    connect(sbtnClearWrongTimesZero, &QPushButton::clicked, this,
            Guarded([this] { sbtnClearWrongTimesZeroClick(); }));
    connect(sbtnClear, &QPushButton::clicked, this, Guarded([this] { sbtnClearClick(); }));
    connect(sbtnOrder, &QPushButton::clicked, this,
            Guarded([this]() { StartPractice(PracticeOrder::Sequential); }));
    connect(sbtnRandom, &QPushButton::clicked, this,
            Guarded([this]() { StartPractice(PracticeOrder::Random); }));
}

void WrongSelectorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void WrongSelectorWindow::FormShow() {
    ShowWrongCount();
}

void WrongSelectorWindow::ShowWrongCount() {
    const TitledCount wrong = ReadWrongCounter(counterId());
    setWindowTitle(wrong.title);
    lblMsg->setText(QStringLiteral("当前题库错题数量有：") + wrong.count + QStringLiteral(" 题"));
}

void WrongSelectorWindow::sbtnClearClick() {
    ClearWrongMarks(m_table);
    ResetWrongTimes(m_table);
    Dialogs::Information(this, QStringLiteral("清空") + m_subject + QStringLiteral("错题成功！"));
    ShowWrongCount();
}

void WrongSelectorWindow::sbtnClearWrongTimesZeroClick() {
    ResetWrongTimes(m_table);
    Dialogs::Information(this, QStringLiteral("清空") + m_subject + QStringLiteral("累计错误次数成功！"));
}

void WrongSelectorWindow::StartPractice(PracticeOrder order) {
    const QString sql = switchBankAndBuildStatement(order);
    Practice()->startList(sql, SelectorModeTitle(QStringLiteral("05.错题练习"), order));
    // A ticked box raises the main window's flag; an unticked one leaves it as it is.
    if (cbAutoSetIsWrongFalse->isChecked())
        Practice()->setAutoUnmark(true);
    hide();
}
