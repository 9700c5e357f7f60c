#include "guide/Km4Frame.h"

#include "app/IniHelper.h"
#include "app/MainFrm.h"
#include "app/Windows.h"
#include "exam/Mock0Frm.h"
#include "exam/Mock1Frm.h"
#include "guide/ShowGuideFrm.h"
#include "guide/SideBarFrames.h"
#include "practice/Km4ChapterFrm.h"
#include "practice/Km4SpecialFrm.h"
#include "practice/Km4WrongFrm.h"
#include "practice/PracticeStatements.h"

namespace {
const int kHeading = 6;
} // namespace

TFrameKm4::TFrameKm4(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFrameKm4"));
    const QStringList entries = {QStringLiteral("01.顺序练习"),
                                 QStringLiteral("02.随机练习"),
                                 QStringLiteral("03.章节练习"),
                                 QStringLiteral("04.专项练习"),
                                 QStringLiteral("05.错题练习"),
                                 QStringLiteral("06.全真模拟"),
                                 QStringLiteral("考试说明------------------------------"),
                                 QStringLiteral("01.科目四考试内容及合格标准"),
                                 QStringLiteral("02.2014年科目四考试有什么变化")};
    QList<QIcon> icons;
    for (int i = 0; i < kHeading; ++i)
        icons << PracticeEntryIcon();
    tv = MakeFrameTree(this, entries, icons);
}

bool TFrameKm4::eventFilter(QObject* watched, QEvent* event) {
    const bool click = IsTreeClick(tv, watched, event);
    const bool handled = QWidget::eventFilter(watched, event);
    if (click)
        tvClick();
    return handled;
}

void TFrameKm4::tvClick() {
    const int entry = SelectedEntry(tv);
    switch (entry) {
    case 0:
    case 1:
        startPractice(entry == 1);
        break;
    case 2:
        ShowSelector(FrmKm4Chapter);
        break;
    case 3:
        ShowSelector(FrmKm4Special);
        break;
    case 4:
        ShowSelector(FrmKm4Wrong);
        break;
    case 5:
        FrmMock1->ExamSubject = 1;
        FrmMock0->show();
        FrmMock0->activateWindow();
        break;
    default:
        if (entry > kHeading)
            OpenGuideArticle(entry - kHeading, QStringLiteral("tb_Guide_Km4"));
        break;
    }
}

void TFrameKm4::startPractice(bool random) {
    const QString sql = Km4FramePracticeSql(random ? PracticeOrder::Random : PracticeOrder::Sequential);
    WriteIniString(kIniSection, QStringLiteral("Car"), QStringLiteral("5"));
    FrmMain->ReloadCarClass();
    FrmMain->SetModeTitle(QStringLiteral("「") + SelectedEntryText(tv) + QStringLiteral("」"));
    FrmMain->LoadPracticeList(sql);
}
