#include "practice/Km4WrongFrm.h"

#include "app/Dialogs.h"
#include "app/MainFrm.h"
#include "app/Windows.h"
#include "practice/SelectorHelper.h"
#include "store/SqliteHelper.h"

TFrmKm4Wrong::TFrmKm4Wrong(QWidget* parent) : QWidget(parent) {
    SetUpSelectorWindow(this, QStringLiteral("TFrmKm4Wrong"), QStringLiteral("【科目四】错题练习"),
                        QSize(490, 330));
    const WrongSelectorControls c = MakeWrongSelectorControls(this);
    sGroupBox1 = c.sGroupBox1;
    sLabel1 = c.sLabel1;
    cbAutoSetIsWrongFalse = c.cbAutoSetIsWrongFalse;
    lblMsg = c.lblMsg;
    sbtnClearWrongTimesZero = c.sbtnClearWrongTimesZero;
    sbtnClear = c.sbtnClear;
    sbtnOrder = c.sbtnOrder;
    sbtnRandom = c.sbtnRandom;
    connect(sbtnClearWrongTimesZero, &QPushButton::clicked, this,
            &TFrmKm4Wrong::sbtnClearWrongTimesZeroClick);
    connect(sbtnClear, &QPushButton::clicked, this, &TFrmKm4Wrong::sbtnClearClick);
    connect(sbtnOrder, &QPushButton::clicked, this, [this]() { StartPractice(PracticeOrder::Sequential); });
    connect(sbtnRandom, &QPushButton::clicked, this, [this]() { StartPractice(PracticeOrder::Random); });
}

void TFrmKm4Wrong::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TFrmKm4Wrong::FormShow() {
    ShowWrongCount();
}

void TFrmKm4Wrong::ShowWrongCount() {
    ShowWrongCounter(this, lblMsg, 5);
}

void TFrmKm4Wrong::sbtnClearClick() {
    ClearWrongMarks(kTableKm4);
    ResetWrongTimes(kTableKm4);
    Dialogs::Information(this, QStringLiteral("清空科目四错题成功！"));
    ShowWrongCount();
}

void TFrmKm4Wrong::sbtnClearWrongTimesZeroClick() {
    ResetWrongTimes(kTableKm4);
    Dialogs::Information(this, QStringLiteral("清空科目四累计错误次数成功！"));
}

void TFrmKm4Wrong::StartPractice(PracticeOrder order) {
    SwitchToKm4();
    LoadSelectorList(SelectorModeTitle(QStringLiteral("05.错题练习"), order), Km4WrongPracticeSql(order));
    RaiseAutoSetIsWrongFalse(cbAutoSetIsWrongFalse);
    hide();
}
