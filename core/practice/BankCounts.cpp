#include "core/practice/BankCounts.h"

#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"

#include <QStringList>

namespace {

TitledCount countRow(const ResultTable& row, const QString& countColumn) {
    return {row.FieldValue(QStringLiteral("Title")), row.FieldValue(countColumn)};
}

QList<TitledCount> countRows(ResultTable rows, const QString& countColumn) {
    QList<TitledCount> counts;
    for (; !rows.Eof(); rows.Next())
        counts << countRow(rows, countColumn);
    return counts;
}

QString specialCountColumn(int kind) {
    static const QStringList columns = {"Counter_Car0", "Counter_Car1", "Counter_Car2",
                                        "Counter_Car3", "Counter_Car4", "Counter"};
    if (kind < 0 || kind >= columns.size())
        throw DrvError(QStringLiteral("未知的专项统计类别：") + QString::number(kind));
    return columns.at(kind);
}

} // namespace

TitledCount ReadClassCounter(int car) {
    const ResultTable row =
        DrvQuery(SqlText({QStringLiteral(" select * "), QStringLiteral(" from vb_CarCounter "),
                          QStringLiteral(" where id =") + QString::number(car)}));
    return countRow(row, QStringLiteral("Counter"));
}

TitledCount ReadWrongCounter(int id) {
    const ResultTable row =
        DrvQuery(SqlText({QStringLiteral(" select * "), QStringLiteral(" from vb_WrongCounter "),
                          QStringLiteral(" where id = ") + QString::number(id)}));
    return countRow(row, QStringLiteral("Counter"));
}

QList<TitledCount> ReadChapterCounts(bool subjectFour) {
    return countRows(DrvQuery(SqlText({QStringLiteral(" select * "),
                                       subjectFour ? QStringLiteral(" from vb_Chapter_Km4 ")
                                                   : QStringLiteral(" from vb_Chapter_Km1 ")})),
                     QStringLiteral("Counter"));
}

QList<TitledCount> ReadSpecialCounts(int kind) {
    const QString column = specialCountColumn(kind);
    return countRows(DrvQuery(SqlText({QStringLiteral(" select * "),
                                       kind == kSubjectFourClass ? QStringLiteral(" from vb_Special_Km4 ")
                                                                 : QStringLiteral(" from vb_Special_Km1 ")})),
                     column);
}
