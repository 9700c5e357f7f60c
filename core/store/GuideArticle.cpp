#include "core/store/GuideArticle.h"

#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"

namespace {
// A guide table name is one of the seven fixed names; anything else never reaches a statement.
void checkGuideTable(const QString& table) {
    if (!IsGuideTable(table))
        throw DrvError(QStringLiteral("没有该文章表：") + table);
}
} // namespace

std::optional<GuideArticle> ReadGuideArticle(const QString& table, const QString& id) {
    checkGuideTable(table);
    bool isNumber = false;
    const int number = id.trimmed().toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    const ResultTable row = DrvQuery(SqlText({QStringLiteral(" select * "), QStringLiteral(" from ") + table,
                                              QStringLiteral(" where id = ") + QString::number(number)}));
    if (row.RowCount() == 0)
        return std::nullopt;
    return GuideArticle{row.FieldValue(QStringLiteral("Title")), row.FieldValue(QStringLiteral("Content"))};
}

std::vector<GuideListEntry> ReadGuideList(const QString& table) {
    checkGuideTable(table);
    std::vector<GuideListEntry> entries;
    ResultTable rows = DrvQuery(SqlText({QStringLiteral(" select id, Title "),
                                         QStringLiteral(" from ") + table, QStringLiteral(" order by id ")}));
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
