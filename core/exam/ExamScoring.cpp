#include "core/exam/ExamScoring.h"

#include "core/practice/SheetRecord.h"
#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"

QString CommitMark(bool right, const QString& paperTable) {
    if (!right)
        return QStringLiteral("0");
    return paperTable == kTableKm4 ? QStringLiteral("2") : QStringLiteral("1");
}

int MarkPoints(const QString& mark) {
    bool ok = false;
    const int value = mark.toInt(&ok);
    return ok && (value == 1 || value == 2) ? value : 0;
}

int PaperScore(const QStringList& records) {
    int sum = 0;
    for (const QString& record : records)
        if (!record.isEmpty())
            sum += MarkPoints(ParseSheetRecord(record).mark);
    return sum;
}

QString ScoreText(int score) {
    return QStringLiteral("得分：") + QString::number(score) + QStringLiteral("分");
}

QList<MissedQuestion> MissedQuestions(const QStringList& recordsInOrder) {
    QList<MissedQuestion> missed;
    for (const QString& record : recordsInOrder) {
        if (record.trimmed().isEmpty())
            continue;
        const SheetRecordFields fields = ParseSheetRecord(record);
        if (MarkPoints(fields.mark) == 0)
            missed << MissedQuestion{fields.number, fields.id, fields.answer};
    }
    return missed;
}

QString MissedQuestionsSql(const QString& table, const QList<MissedQuestion>& missed) {
    QStringList ids;
    for (const MissedQuestion& question : missed) {
        bool number = false;
        question.id.toLongLong(&number);
        if (number) // ids go into the statement as they are: only whole numbers
            ids << question.id;
    }
    return SqlText({QStringLiteral(" select id, Question, Answer, Analysis "),
                    QStringLiteral(" from ") + table,
                    QStringLiteral(" where id in ( ") + ids.join(QLatin1Char(',')) + QStringLiteral(" ) ")});
}

QMap<QString, MissedQuestionText> ReadMissedQuestionTexts(const QString& table,
                                                          const QList<MissedQuestion>& missed) {
    QMap<QString, MissedQuestionText> texts;
    if (missed.isEmpty())
        return texts;
    for (ResultTable rows = DrvQuery(MissedQuestionsSql(table, missed)); !rows.Eof(); rows.Next())
        texts.insert(rows.FieldValue(QStringLiteral("id")),
                     {rows.FieldValue(QStringLiteral("Question")), rows.FieldValue(QStringLiteral("Answer")),
                      rows.FieldValue(QStringLiteral("Analysis"))});
    return texts;
}
