#include "guide/Km1Frame.h"

#include "app/IniHelper.h"
#include "app/MainFrm.h"
#include "app/Windows.h"
#include "exam/Mock0Frm.h"
#include "exam/Mock1Frm.h"
#include "guide/ShowGuideFrm.h"
#include "guide/SideBarFrames.h"
#include "practice/Km1ChapterFrm.h"
#include "practice/Km1SpecialFrm.h"
#include "practice/Km1WrongFrm.h"
#include "practice/PracticeStatements.h"

namespace {
const int kHeading = 6;
} // namespace

TFrameKm1::TFrameKm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFrameKm1"));
    const QStringList entries = {QStringLiteral("01.顺序练习"),
                                 QStringLiteral("02.随机练习"),
                                 QStringLiteral("03.章节练习"),
                                 QStringLiteral("04.专项练习"),
                                 QStringLiteral("05.错题练习"),
                                 QStringLiteral("06.全真模拟"),
                                 QStringLiteral("考试技巧---------------------------"),
                                 QStringLiteral("01.科目一考试内容及合格标准"),
                                 QStringLiteral("02.交规记忆技巧"),
                                 QStringLiteral("03.八种交警手势信号口诀"),
                                 QStringLiteral("04.处罚相关题记忆技巧"),
                                 QStringLiteral("05.罚款金额题记忆技巧"),
                                 QStringLiteral("06.安全距离题记忆技巧"),
                                 QStringLiteral("07.日期类题记忆技巧"),
                                 QStringLiteral("08.易混淆知识")};
    QList<QIcon> icons;
    for (int i = 0; i < kHeading; ++i)
        icons << PracticeEntryIcon();
    tv = MakeFrameTree(this, entries, icons);
}

bool TFrameKm1::eventFilter(QObject* watched, QEvent* event) {
    const bool click = IsTreeClick(tv, watched, event);
    const bool handled = QWidget::eventFilter(watched, event);
    if (click)
        tvClick();
    return handled;
}

void TFrameKm1::tvClick() {
    const int entry = SelectedEntry(tv);
    switch (entry) {
    case 0:
    case 1:
        startPractice(entry == 1);
        break;
    case 2:
        ShowSelector(FrmKm1Chapter);
        break;
    case 3:
        ShowSelector(FrmKm1Special);
        break;
    case 4:
        ShowSelector(FrmKm1Wrong);
        break;
    case 5:
        FrmMock1->ExamSubject = 0;
        FrmMock0->show();
        FrmMock0->activateWindow();
        break;
    default:
        if (entry > kHeading)
            OpenGuideArticle(entry - kHeading, QStringLiteral("tb_Guide_Km1"));
        break;
    }
}

void TFrameKm1::startPractice(bool random) {
    if (FrmMain->CurrentCar == 5) {
        WriteIniString(kIniSection, QStringLiteral("Car"), QStringLiteral("1"));
        FrmMain->ReloadCarClass();
    }
    const QString sql =
        Km1FramePracticeSql(FrmMain->CurrentCar, random ? PracticeOrder::Random : PracticeOrder::Sequential);
    FrmMain->SetModeTitle(QStringLiteral("「") + SelectedEntryText(tv) + QStringLiteral("」"));
    FrmMain->LoadPracticeList(sql);
}
