#include "core/history/PaperFromSheet.h"

#include "core/exam/ExamScoring.h"
#include "core/practice/SheetRecord.h"
#include "core/store/DrvHelper.h"

namespace {

bool isWholeNumber(const QString& text) {
    bool ok = false;
    text.toLongLong(&ok);
    return ok && !text.isEmpty();
}

} // namespace

QString ChaptersOfPaperSql(const QString& table, const QStringList& records) {
    QStringList ids;
    for (const QString& record : records) {
        const QString id = ParseSheetRecord(record).id;
        if (isWholeNumber(id))
            ids << id;
    }
    return SqlText({QStringLiteral(" select id, ChapterID "), QStringLiteral(" from ") + table,
                    QStringLiteral(" where id in ( ") + ids.join(QLatin1Char(',')) + QStringLiteral(" ) ")});
}

QMap<QString, int> ReadChaptersOfPaper(const QString& table, const QStringList& records) {
    QMap<QString, int> chapterOfId;
    for (ResultTable rows = DrvQuery(ChaptersOfPaperSql(table, records)); !rows.Eof(); rows.Next())
        chapterOfId.insert(rows.FieldValueAt(0), rows.FieldValueAt(1).toInt());
    return chapterOfId;
}

PaperRecord PaperFromSheet(const QStringList& records, const QMap<QString, int>& chapterOfId, int subject,
                           int car, int score, int secondsUsed, const QDateTime& takenAt) {
    PaperRecord paper;
    paper.takenAt = takenAt;
    paper.subject = subject;
    paper.car = car;
    paper.score = score;
    paper.secondsUsed = secondsUsed;
    for (const QString& record : records) {
        if (record.trimmed().isEmpty())
            continue;
        const SheetRecordFields fields = ParseSheetRecord(record);
        paper.answered += fields.mark != kUnansweredMark ? 1 : 0;
        paper.answers << PaperAnswer{chapterOfId.value(fields.id), MarkPoints(fields.mark) > 0};
    }
    return paper;
}
