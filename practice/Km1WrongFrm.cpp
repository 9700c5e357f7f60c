#include "practice/Km1WrongFrm.h"

#include "app/MainFrm.h"
#include "app/Windows.h"
#include "practice/SelectorHelper.h"
#include "store/SqliteHelper.h"

TFrmKm1Wrong::TFrmKm1Wrong(QWidget* parent)
    : WrongSelectorWindow(QStringLiteral("TFrmKm1Wrong"), QStringLiteral("【科目一】错题练习"), kTableKm1,
                          QStringLiteral("科目一"), parent) {}

void TFrmKm1Wrong::FormShow() {
    ClassCopy = FrmMain->CurrentCar;
    ShowWrongCount();
}

// The subject-four bank counts as the small-car bank here.
int TFrmKm1Wrong::counterId() const {
    return ClassCopy == 5 ? 1 : ClassCopy;
}

QString TFrmKm1Wrong::switchBankAndBuildStatement(PracticeOrder order) {
    SwitchToKm1IfKm4(ClassCopy);
    return Km1WrongPracticeSql(ClassCopy, order);
}
