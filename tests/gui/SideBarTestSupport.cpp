#include "tests/gui/SideBarTestSupport.h"

#include "app/MainFrm.h"
#include "core/practice/SheetRecord.h"
#include "core/settings/IniHelper.h"
#include "tests/TestBank.h"
#include "widgets/AnswerSheet.h"
#include "widgets/SideBar.h"
#include "widgets/WindowRegistry.h"

#include <QTreeWidget>

BankContent SideBarContent() {
    BankContent content = FixtureContent();
    for (int i = 1; i <= 8; ++i)
        content.guides["Km1"] << BankArticle{QStringLiteral("技巧%1").arg(i),
                                             QStringLiteral("技巧内容%1").arg(i)};
    content.guides["Km4"] = {BankArticle{"科目四说明", "说明内容"}, BankArticle{"科目四变化", "变化内容"}};
    content.guides["Law"] = {BankArticle{"记分分值", "第一条\r\n第二条"}};
    return content;
}

QWidget* OpenFrame(int item) {
    SideBar* bar = Find<SideBar>(FrmMain, "sFrameBar1");
    if (!bar->isOpen(item))
        Click(bar->titleButton(item));
    return bar->frame(item);
}

QTreeWidget* FrameTree(QWidget* frame) {
    return frame ? Find<QTreeWidget>(frame, "tv") : nullptr;
}

void ClickEntry(QWidget* frame, int pos, const char* file, int line) {
    QTreeWidget* tv = FrameTree(frame);
    QTreeWidgetItem* entry = tv ? tv->topLevelItem(pos) : nullptr;
    if (!entry) {
        QTest::qFail(qPrintable(QStringLiteral("no entry %1 in the frame's tree").arg(pos)), file, line);
        return;
    }
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(entry).center());
}

QStringList LoadedIds() {
    QStringList ids;
    const SheetModel* sheet = Find<AnswerSheet>(FrmMain, "sgUp")->sheet();
    for (int n = 1; n <= Panel()->QuestionCount; ++n)
        ids << ParseSheetRecord(sheet->record((n - 1) % 20, (n - 1) / 20)).id;
    return ids;
}

QSet<QString> IdSet(const QStringList& ids) {
    return QSet<QString>(ids.begin(), ids.end());
}

QString QuestionCaption() {
    return Panel()->title();
}

QString IniValue(const QString& key) {
    return ReadIniString(kIniSection, key, QStringLiteral("<none>"));
}

QStringList Ids(std::initializer_list<int> ids) {
    QStringList list;
    for (int id : ids)
        list << QString::number(id);
    return list;
}
