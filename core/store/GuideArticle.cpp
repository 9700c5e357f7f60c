#include "core/store/GuideArticle.h"

#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"

std::optional<GuideArticle> ReadGuideArticle(const QString& table, const QString& id) {
    // A guide table name is one of the seven fixed names; anything else never reaches a statement.
    if (!IsGuideTable(table))
        throw DrvError(QStringLiteral("没有该文章表：") + table);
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
