#include "core/practice/QuestionRecord.h"

#include "core/practice/QuestionText.h"
#include "core/store/BankStatements.h"
#include "core/store/DrvHelper.h"

std::optional<QuestionRecord> ReadQuestionRecord(const QString& table, const QString& id) {
    const ResultTable row = DrvQuery(TestRecordSql(table, id));
    if (row.RowCount() == 0)
        return std::nullopt;
    QuestionRecord record;
    record.id = id;
    record.chapterTitle = row.FieldValue(QStringLiteral("Title"));
    record.question = row.FieldValue(QStringLiteral("Question"));
    record.options = {row.FieldValue(QStringLiteral("OptionA")), row.FieldValue(QStringLiteral("OptionB")),
                      row.FieldValue(QStringLiteral("OptionC")), row.FieldValue(QStringLiteral("OptionD"))};
    record.answer = row.FieldValue(QStringLiteral("Answer"));
    record.analysis = row.FieldValue(QStringLiteral("Analysis"));
    record.specialId = row.FieldValue(QStringLiteral("SpecialID"));
    record.picName = row.FieldValue(QStringLiteral("PicName"));
    // The picture column is the last one of the row (the picture table's Pic).
    if (PictureKindOf(record.picName) != PictureKind::None)
        record.picture = row.BlobStream(row.ColumnCount() - 1);
    record.wrongTimes = row.FieldValue(QStringLiteral("WrongTimes"));
    record.wrongMark = row.FieldValue(QStringLiteral("isWrong"));
    return record;
}

QStringList ReadListIds(const QString& statement) {
    ResultTable rows = DrvQuery(statement);
    QStringList ids;
    ids.reserve(rows.RowCount());
    for (; !rows.Eof(); rows.Next())
        ids << rows.FieldValue(QStringLiteral("id"));
    return ids;
}
