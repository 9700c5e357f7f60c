#include "guide/EndFrame.h"

#include "guide/ShowGuideFrm.h"
#include "guide/SideBarFrames.h"

TFrameEnd::TFrameEnd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFrameEnd"));
    tv = MakeFrameTree(this, {QStringLiteral("01.驾照年审年检"), QStringLiteral("02.驾照换证"),
                              QStringLiteral("03.驾照遗失"), QStringLiteral("04.驾照挂失")});
}

bool TFrameEnd::eventFilter(QObject* watched, QEvent* event) {
    const bool click = IsTreeClick(tv, watched, event);
    const bool handled = QWidget::eventFilter(watched, event);
    if (click)
        tvClick();
    return handled;
}

void TFrameEnd::tvClick() {
    const int entry = SelectedEntry(tv);
    if (entry >= 0)
        OpenGuideArticle(entry + 1, QStringLiteral("tb_Guide_End"));
}
