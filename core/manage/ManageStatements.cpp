#include "core/manage/ManageStatements.h"

#include "core/practice/PracticeStatements.h"
#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"

#include <QRegularExpression>

namespace {

const QString kBrowseSelect = QStringLiteral(" select  b.id, a.Title, SpecialID, Question, PicName, Answer ");
const QString kBrowseJoin = QStringLiteral(" where a.id = b.ChapterID ");

QStringList browseHead(const QString& table) {
    return {kBrowseSelect,
            QStringLiteral(" from ") + ChapterViewOf(table) + QStringLiteral(" a, ") + table +
                QStringLiteral(" b "),
            kBrowseJoin};
}

QString checkedGuideTable(const QString& guideTable) {
    if (!IsGuideTable(guideTable))
        throw DrvError(QStringLiteral("没有该文章表：") + guideTable);
    return guideTable;
}

bool isTopicLetter(QChar letter) {
    return letter >= QLatin1Char('A') && letter <= QLatin1Char('R');
}

// The line break a stored text uses; LF for a text without one.
QString lineBreakOf(const QString& text) {
    if (text.contains(QStringLiteral("\r\n")))
        return QStringLiteral("\r\n");
    if (text.contains(QLatin1Char('\r')))
        return QStringLiteral("\r");
    return QStringLiteral("\n");
}

} // namespace

QString QuotedSql(const QString& text) {
    QString inner = text;
    inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

std::optional<qint64> WholeNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    const QString number = text.trimmed();
    if (!digits.match(number).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString CheckedQuestionTable(const QString& table) {
    if (table != kTableKm1 && table != kTableKm4)
        throw DrvError(QStringLiteral("未知的题库表：") + table);
    return table;
}

QString ChapterViewOf(const QString& questionTable) {
    return CheckedQuestionTable(questionTable) == kTableKm1 ? QStringLiteral("vb_Chapter_Km1")
                                                            : QStringLiteral("vb_Chapter_Km4");
}

QString PictureTableOf(const QString& questionTable) {
    return CheckedQuestionTable(questionTable) == kTableKm1 ? QStringLiteral("tb_Pic_Km1")
                                                            : QStringLiteral("tb_Pic_Km4");
}

QString BrowseSearchSql(const QString& table, const QString& keyword) {
    QStringList lines = browseHead(table);
    lines << QStringLiteral(" and (Question like ") +
                 QuotedSql(QLatin1Char('%') + keyword + QLatin1Char('%')) + QLatin1Char(')');
    return SqlText(lines);
}

QString BrowseChapterSql(const QString& table, const QList<int>& chapters) {
    QStringList lines = browseHead(table);
    lines << QStringLiteral(" and ( ChapterID in (") + ChapterListText(chapters) + QStringLiteral("))");
    return SqlText(lines);
}

QString BrowseTopicSql(const QString& table, const QList<QChar>& letters) {
    const QString terms = TopicCondition(letters);
    if (terms.trimmed().isEmpty())
        return QString();
    QStringList lines = browseHead(table);
    lines << QStringLiteral(" and ( ") + terms + QStringLiteral(" )");
    return SqlText(lines);
}

QString ChapterCaptionsSql(const QString& chapterView) {
    if (chapterView != QStringLiteral("vb_Chapter_Km1") && chapterView != QStringLiteral("vb_Chapter_Km4"))
        throw DrvError(QStringLiteral("未知的章节视图：") + chapterView);
    return SqlText({QStringLiteral(" select * "), QStringLiteral(" from ") + chapterView});
}

QString ChapterCaptionText(const QString& title, const QString& counter) {
    return title + QLatin1Char('(') + counter + QLatin1Char(')');
}

QString QuestionLoadSql(const QString& table, qint64 id) {
    return SqlText({QStringLiteral(" select * from (select a.ID as TestID , * "),
                    QStringLiteral(" from ") + CheckedQuestionTable(table) + QStringLiteral(" a,") +
                        ChapterViewOf(table) + QStringLiteral(" b"),
                    QStringLiteral(" where a.ChapterID = b.ID and a.id =") + QString::number(id) +
                        QStringLiteral(") c "),
                    QStringLiteral(" left outer join ") + PictureTableOf(table) + QStringLiteral(" d "),
                    QStringLiteral(" on c.PicName = d.PicName ")});
}

QString QuestionSaveSql(const QString& table, const QuestionFields& f, qint64 id) {
    return SqlText({QStringLiteral(" update ") + CheckedQuestionTable(table),
                    QStringLiteral(" set SpecialID =") + QuotedSql(f.topics),
                    QStringLiteral(" , Question =") + QuotedSql(TrimmedText(f.question)),
                    QStringLiteral(" , OptionA =") + QuotedSql(TrimmedText(f.optionA)),
                    QStringLiteral(" , OptionB =") + QuotedSql(TrimmedText(f.optionB)),
                    QStringLiteral(" , OptionC =") + QuotedSql(TrimmedText(f.optionC)),
                    QStringLiteral(" , OptionD =") + QuotedSql(TrimmedText(f.optionD)),
                    QStringLiteral(" , Answer =") + QuotedSql(f.answer),
                    QStringLiteral(" , Analysis =") + QuotedSql(TrimmedText(f.analysis)),
                    QStringLiteral(" where id =") + QString::number(id)});
}

AnswerMarks AnswerMarksOf(const QString& answer) {
    AnswerMarks marks;
    marks.a = answer.contains(QLatin1Char('A'));
    marks.b = answer.contains(QLatin1Char('B'));
    marks.c = answer.contains(QLatin1Char('C'));
    marks.d = answer.contains(QLatin1Char('D'));
    // Where both occur, "错" wins: the pair is one choice.
    marks.wrong = answer.contains(QStringLiteral("错"));
    marks.right = answer.contains(QStringLiteral("对")) && !marks.wrong;
    return marks;
}

QString AnswerTextOf(const AnswerMarks& marks) {
    QString answer;
    if (marks.a)
        answer += QLatin1Char('A');
    if (marks.b)
        answer += QLatin1Char('B');
    if (marks.c)
        answer += QLatin1Char('C');
    if (marks.d)
        answer += QLatin1Char('D');
    if (marks.right)
        answer += QStringLiteral("对");
    if (marks.wrong)
        answer += QStringLiteral("错");
    return answer;
}

QString TopicTextOf(const QList<QChar>& tickedLetters) {
    QString text;
    for (QChar letter : TopicBoxOrder())
        if (tickedLetters.contains(letter) && isTopicLetter(letter))
            text += letter;
    return text;
}

QString TrimmedText(const QString& text) {
    int first = 0;
    int last = int(text.size()) - 1;
    while (first <= last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last >= first && text.at(last).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first + 1);
}

QString TextToStore(const QString& shownNow, const QString& shownAtLoad, const QString& loaded) {
    if (shownNow == shownAtLoad)
        return loaded;
    const QString lineBreak = lineBreakOf(loaded);
    QString text = shownNow;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lineBreak != QStringLiteral("\n"))
        text.replace(QLatin1Char('\n'), lineBreak);
    return text;
}

QString GuideTableAt(int index) {
    const QStringList suffixes = GuideTableNames();
    if (index < 0 || index >= suffixes.size())
        return QString();
    return QStringLiteral("tb_Guide_") + suffixes.at(index);
}

QString GuideListSql(const QString& guideTable) {
    return SqlText({QStringLiteral(" select id, Title "),
                    QStringLiteral(" from ") + checkedGuideTable(guideTable) + QLatin1Char(' ')});
}

QString GuideArticleSql(const QString& guideTable, qint64 id) {
    return SqlText({QStringLiteral(" select * "), QStringLiteral(" from ") + checkedGuideTable(guideTable),
                    QStringLiteral(" where id = ") + QString::number(id)});
}

QString GuideAddSql(const QString& guideTable, const QString& title, const QString& content) {
    return SqlText({QStringLiteral(" insert into ") + checkedGuideTable(guideTable) +
                        QStringLiteral("( Title, Content )"),
                    QStringLiteral(" values(") + QuotedSql(title),
                    QLatin1Char(',') + QuotedSql(content) + ')'});
}

QString GuideChangeSql(const QString& guideTable, const QString& title, const QString& content, qint64 id) {
    return SqlText({QStringLiteral(" update ") + checkedGuideTable(guideTable),
                    QStringLiteral(" set Title =") + QuotedSql(title),
                    QStringLiteral("  , Content =") + QuotedSql(content),
                    QStringLiteral(" where id = ") + QString::number(id)});
}

QString QuestionDeleteSql(const QString& table, qint64 id) {
    return SqlText({QStringLiteral(" delete from ") + CheckedQuestionTable(table),
                    QStringLiteral(" where id = ") + QString::number(id)});
}

QString GuideDeleteSql(const QString& guideTable, qint64 id) {
    return SqlText({QStringLiteral(" delete from ") + checkedGuideTable(guideTable),
                    QStringLiteral(" where id = ") + QString::number(id)});
}

QString IdNotWholeNumberMessage(const QString& idText) {
    return QStringLiteral("题号必须是整数：“%1”").arg(idText);
}

QString ArticleIdNotWholeNumberMessage(const QString& idText) {
    if (idText.trimmed().isEmpty())
        return QStringLiteral("没有选中文章：请先在“指导信息管理”的列表中双击一篇文章");
    return QStringLiteral("文章编号必须是整数：“%1”").arg(idText);
}

QString NoQuestionChangedMessage(qint64 id) {
    return QStringLiteral("没有修改任何试题：不存在该题：%1").arg(id);
}

QString NoArticleChangedMessage(qint64 id) {
    return QStringLiteral("没有修改任何文章：不存在该文章：%1").arg(id);
}

QList<TitledCount> ReadChapterCaptions(const QString& chapterView) {
    QList<TitledCount> captions;
    for (ResultTable rows = DrvQuery(ChapterCaptionsSql(chapterView)); !rows.Eof(); rows.Next())
        captions << TitledCount{rows.FieldValue(QStringLiteral("Title")),
                                rows.FieldValue(QStringLiteral("Counter"))};
    return captions;
}

std::optional<EditedQuestion> ReadEditedQuestion(const QString& table, qint64 id) {
    const ResultTable row = DrvQuery(QuestionLoadSql(table, id));
    if (row.RowCount() == 0)
        return std::nullopt;
    EditedQuestion question;
    question.chapterTitle = row.FieldValue(QStringLiteral("Title"));
    question.testId = row.FieldValue(QStringLiteral("TestID"));
    question.question = row.FieldValue(QStringLiteral("Question"));
    question.analysis = row.FieldValue(QStringLiteral("Analysis"));
    for (const char* column : {"OptionA", "OptionB", "OptionC", "OptionD"})
        question.options << row.FieldValue(QString::fromLatin1(column));
    question.answer = row.FieldValue(QStringLiteral("Answer"));
    question.specialId = row.FieldValue(QStringLiteral("SpecialID"));
    question.pictureKind = PictureKindOf(row.FieldValue(QStringLiteral("PicName")));
    if (question.pictureKind != PictureKind::None)
        question.picture = row.BlobStream(row.FieldIndex(QStringLiteral("Pic")));
    return question;
}

std::optional<GuideArticle> ReadEditedArticle(const QString& guideTable, qint64 id) {
    const ResultTable row = DrvQuery(GuideArticleSql(guideTable, id));
    if (row.RowCount() == 0)
        return std::nullopt;
    return GuideArticle{row.FieldValue(QStringLiteral("Title")), row.FieldValue(QStringLiteral("Content"))};
}
