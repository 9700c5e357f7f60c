#include "core/store/GuideList.h"

#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"

std::vector<GuideListEntry> ReadGuideList(const QString& guideTable) {
    if (!IsGuideTable(guideTable))
        throw DrvError(QStringLiteral("未知的指导信息表：") + guideTable);
    std::vector<GuideListEntry> entries;
    ResultTable rows =
        DrvQuery(SqlText({QStringLiteral(" select id, Title "), QStringLiteral(" from ") + guideTable,
                          QStringLiteral(" order by id ")}));
    for (; !rows.Eof(); rows.Next())
        entries.push_back({rows.FieldValueAt(0).toLongLong(), rows.FieldValueAt(1)});
    return entries;
}

QString GuideEntryText(int number, const QString& title) {
    const QString shown = title.simplified();
    return QStringLiteral("%1.%2")
        .arg(number, 2, 10, QLatin1Char('0'))
        .arg(shown.isEmpty() ? QStringLiteral("（无标题）") : shown);
}
