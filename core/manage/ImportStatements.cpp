#include "core/manage/ImportStatements.h"

#include "core/manage/ManageStatements.h"
#include "core/store/BankSchema.h"
#include "core/store/DrvError.h"
#include "core/store/DrvHelper.h"

#include <QRegularExpression>

namespace {

QString checkedPictureTable(const QString& table) {
    if (table != QStringLiteral("tb_Pic_Km1") && table != QStringLiteral("tb_Pic_Km4"))
        throw DrvError(QStringLiteral("不是图片表：“%1”").arg(table));
    return table;
}

} // namespace

QStringList ImportColumnNames() {
    return {QStringLiteral("ChapterID"), QStringLiteral("SpecialID"), QStringLiteral("Question"),
            QStringLiteral("PicName"),   QStringLiteral("OptionA"),   QStringLiteral("OptionB"),
            QStringLiteral("OptionC"),   QStringLiteral("OptionD"),   QStringLiteral("Answer"),
            QStringLiteral("Analysis")};
}

QString SheetRowInsertSql(const QString& table, const QStringList& values) {
    QStringList lines{QStringLiteral(" insert into ") + CheckedQuestionTable(table),
                      QStringLiteral(" ( ChapterID,SpecialID,Question,PicName,OptionA,OptionB,"),
                      QStringLiteral(" OptionC,OptionD,Answer,Analysis,isWrong,WrongTimes ) values( ")};
    for (int i = 0; i < ImportColumnNames().size(); ++i)
        lines << QuotedSql(values.value(i)) + QLatin1Char(',');
    lines << QStringLiteral("0,0)");
    return SqlText(lines);
}

QString PictureRowsInsertSql(const QString& pictureTable, const QString& questionTable) {
    const QString pictures = checkedPictureTable(pictureTable);
    return SqlText({QStringLiteral(" insert into ") + pictures + QStringLiteral("( PicName)"),
                    QStringLiteral(" select distinct PicName from ") + CheckedQuestionTable(questionTable),
                    QStringLiteral(" where PicName <> '' "),
                    QStringLiteral(" and PicName not in ( select PicName from ") + pictures +
                        QStringLiteral(" where PicName is not null )")});
}

QString DuplicatePictureRowsDeleteSql(const QString& pictureTable) {
    // Of the rows of one name, the first holding a picture stays (the first row when none holds one).
    const QString pictures = checkedPictureTable(pictureTable);
    return SqlText({QStringLiteral(" delete from ") + pictures,
                    QStringLiteral(" where PicName is not null and id not in ( "),
                    QStringLiteral(" select coalesce(min(case when length(Pic) > 0 then id end), min(id)) "),
                    QStringLiteral(" from ") + pictures + QStringLiteral(" where PicName is not null "),
                    QStringLiteral(" group by PicName )")});
}

QString PictureBlobSql(const QString& pictureTable, qint64 id) {
    return SqlText({QStringLiteral(" select Pic from ") + checkedPictureTable(pictureTable),
                    QStringLiteral(" where id = ") + QString::number(id)});
}

QString PictureRowsSql(const QString& pictureTable) {
    return SqlText({QStringLiteral(" select id,PicName "),
                    QStringLiteral(" from ") + checkedPictureTable(pictureTable),
                    QStringLiteral(" where PicName <> ''")});
}

QString PictureBlobUpdateSql(const QString& pictureTable, qint64 id) {
    return SqlText({QStringLiteral(" update ") + checkedPictureTable(pictureTable),
                    QStringLiteral(" set Pic = ? "), QStringLiteral(" where id = ") + QString::number(id)});
}

QStringList ExportHeader() {
    return {QStringLiteral("id"),       QStringLiteral("ChapterID"), QStringLiteral("SpecialID"),
            QStringLiteral("Question"), QStringLiteral("PicName"),   QStringLiteral("OptionA"),
            QStringLiteral("OptionB"),  QStringLiteral("OptionC"),   QStringLiteral("OptionD"),
            QStringLiteral("Answer"),   QStringLiteral("Analysis")};
}

QString ExportRowsSql(const QString& table) {
    // The bank keeps PicName after Analysis; naming the columns keeps every value under its header.
    return SqlText({QStringLiteral(" select id,ChapterID,SpecialID,Question,PicName,OptionA,OptionB,"),
                    QStringLiteral(" OptionC,OptionD,Answer,Analysis,isWrong,WrongTimes "),
                    QStringLiteral(" from ") + CheckedQuestionTable(table) + QLatin1Char(' ')});
}

QString QuestionKeysSql(const QString& table) {
    return SqlText({QStringLiteral(" select Question,PicName,OptionA,OptionB,OptionC,OptionD "),
                    QStringLiteral(" from ") + CheckedQuestionTable(table) + QLatin1Char(' ')});
}

QString DerivedTopicLetters(const QString& picName, const QString& answer) {
    static const QRegularExpression single(QStringLiteral("^[A-D]$"));
    static const QRegularExpression multiple(QStringLiteral("^A?B?C?D?$"));
    const QString picture = picName.trimmed();
    const QString key = answer.trimmed().toUpper();
    QString letters = picture.isEmpty() ? QStringLiteral("A") : QStringLiteral("B");
    if (key == QStringLiteral("对") || key == QStringLiteral("错"))
        letters += QLatin1Char('E');
    else if (single.match(key).hasMatch())
        letters += QLatin1Char('C');
    else if (key.size() >= 2 && multiple.match(key).hasMatch())
        letters += QLatin1Char('D');
    if (picture.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        letters += QLatin1Char('Q');
    return letters;
}

QString UpgradeRowInsertSql(const QString& table, int chapter, const QStringList& cells) {
    auto q = [&](int column) { return QuotedSql(cells.value(column)); };
    return SqlText({QStringLiteral("insert into ") + CheckedQuestionTable(table) +
                        QStringLiteral("(ChapterID,SpecialID,Question, "),
                    QStringLiteral(" OptionA,OptionB,OptionC,OptionD, "),
                    QStringLiteral(" Answer,Analysis,PicName, "), QStringLiteral(" isWrong,WrongTimes)"),
                    QStringLiteral(" values(") + QString::number(chapter) + QLatin1Char(',') +
                        QuotedSql(DerivedTopicLetters(cells.value(9), cells.value(7))) + QLatin1Char(',') +
                        q(2) + QLatin1Char(','),
                    q(3) + QLatin1Char(',') + q(4) + QLatin1Char(',') + q(5) + QLatin1Char(',') + q(6) +
                        QLatin1Char(','),
                    q(7) + QLatin1Char(',') + q(8) + QLatin1Char(',') + q(9) + QLatin1Char(','),
                    QStringLiteral("0") + QLatin1Char(',') + QStringLiteral("0") + QLatin1Char(')')});
}
