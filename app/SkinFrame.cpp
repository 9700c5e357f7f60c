#include "app/SkinFrame.h"

#include "app/IniHelper.h"
#include "app/MainFrm.h"
#include "app/Skins.h"
#include "app/Windows.h"
#include "guide/SideBarFrames.h"

namespace {
QStringList skinEntries() {
    QStringList texts;
    for (const SkinTheme& theme : SkinThemes())
        texts << theme.entry;
    return texts;
}
} // namespace

TFrameSkin::TFrameSkin(QWidget* parent)
    : TreeFrame(QStringLiteral("TFrameSkin"), skinEntries(),
                QList<QIcon>(int(SkinThemes().size()), FrmMain ? FrmMain->imgLst.value(14) : QIcon()),
                parent) {}

void TFrameSkin::tvClick() {
    const int value = SkinValueOfEntry(SelectedEntryText(tv));
    if (value == 0)
        return;
    WriteIniString(kIniSection, QStringLiteral("Skin"), QString::number(value));
    FrmMain->ApplySkin();
}
