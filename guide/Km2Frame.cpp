#include "guide/Km2Frame.h"

#include "guide/ShowGuideFrm.h"
#include "guide/SideBarFrames.h"

TFrameKm2::TFrameKm2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFrameKm2"));
    tv = MakeFrameTree(this, {QStringLiteral("01.科目二考试内容及合格标准"), QStringLiteral("02.倒车入库"),
                              QStringLiteral("03.坡道定点停车与起步"), QStringLiteral("04.侧方停车"),
                              QStringLiteral("05.直角转弯"), QStringLiteral("06.曲线行驶")});
}

bool TFrameKm2::eventFilter(QObject* watched, QEvent* event) {
    const bool click = IsTreeClick(tv, watched, event);
    const bool handled = QWidget::eventFilter(watched, event);
    if (click)
        tvClick();
    return handled;
}

void TFrameKm2::tvClick() {
    const int entry = SelectedEntry(tv);
    if (entry >= 0)
        OpenGuideArticle(entry + 1, QStringLiteral("tb_Guide_Km2"));
}
