#include "practice/Km1WrongFrm.h"

#include "app/Dialogs.h"
#include "app/MainFrm.h"
#include "app/Windows.h"
#include "practice/SelectorHelper.h"
#include "store/SqliteHelper.h"

TFrmKm1Wrong::TFrmKm1Wrong(QWidget* parent) : QWidget(parent) {
    SetUpSelectorWindow(this, QStringLiteral("TFrmKm1Wrong"), QStringLiteral("【科目一】错题练习"),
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
            &TFrmKm1Wrong::sbtnClearWrongTimesZeroClick);
    connect(sbtnClear, &QPushButton::clicked, this, &TFrmKm1Wrong::sbtnClearClick);
    connect(sbtnOrder, &QPushButton::clicked, this, [this]() { StartPractice(PracticeOrder::Sequential); });
    connect(sbtnRandom, &QPushButton::clicked, this, [this]() { StartPractice(PracticeOrder::Random); });
}

void TFrmKm1Wrong::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TFrmKm1Wrong::FormShow() {
    ClassCopy = FrmMain->CurrentCar;
    ShowWrongCount();
}

void TFrmKm1Wrong::ShowWrongCount() {
    ShowWrongCounter(this, lblMsg, ClassCopy == 5 ? 1 : ClassCopy);
}

void TFrmKm1Wrong::sbtnClearClick() {
    ClearWrongMarks(kTableKm1);
    ResetWrongTimes(kTableKm1);
    Dialogs::Information(this, QStringLiteral("清空科目一错题成功！"));
    ShowWrongCount();
}

void TFrmKm1Wrong::sbtnClearWrongTimesZeroClick() {
    ResetWrongTimes(kTableKm1);
    Dialogs::Information(this, QStringLiteral("清空科目一累计错误次数成功！"));
}

void TFrmKm1Wrong::StartPractice(PracticeOrder order) {
    SwitchToKm1IfKm4(ClassCopy);
    LoadSelectorList(SelectorModeTitle(QStringLiteral("05.错题练习"), order),
                     Km1WrongPracticeSql(ClassCopy, order));
    RaiseAutoSetIsWrongFalse(cbAutoSetIsWrongFalse);
    hide();
}
