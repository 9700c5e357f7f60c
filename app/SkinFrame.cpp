#include "app/SkinFrame.h"

#include "app/IniHelper.h"
#include "app/MainFrm.h"
#include "app/Skins.h"
#include "app/Windows.h"
#include "guide/SideBarFrames.h"

TFrameSkin::TFrameSkin(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TFrameSkin"));
    QStringList texts;
    QList<QIcon> icons;
    for (const SkinTheme& theme : SkinThemes()) {
        texts << theme.entry;
        icons << (FrmMain ? FrmMain->imgLst.value(14) : QIcon());
    }
    tv = MakeFrameTree(this, texts, icons);
}

bool TFrameSkin::eventFilter(QObject* watched, QEvent* event) {
    const bool click = IsTreeClick(tv, watched, event);
    const bool handled = QWidget::eventFilter(watched, event);
    if (click)
        tvClick();
    return handled;
}

void TFrameSkin::tvClick() {
    const int value = SkinValueOfEntry(SelectedEntryText(tv));
    if (value == 0)
        return;
    WriteIniString(kIniSection, QStringLiteral("Skin"), QString::number(value));
    FrmMain->ApplySkin();
}
