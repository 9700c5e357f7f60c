// Statements of the bank management windows (browser, question editor, guide editor) and the reading of
// the texts that go into them. Outside text enters a statement only as a quoted literal; ids only as
// whole numbers; table names only from the fixed lists.
#pragma once

#include "core/practice/BankCounts.h"
#include "core/practice/QuestionText.h"
#include "core/store/GuideArticle.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The standard SQL string literal: single quotes around, inner single quotes doubled.
QString QuotedSql(const QString& text);

// A whole number written in decimal digits, optionally signed, blanks around allowed; nothing else.
std::optional<qint64> WholeNumber(const QString& text);

// The question table's chapter view and picture table; DrvError for any other table than the two.
QString CheckedQuestionTable(const QString& table);
QString ChapterViewOf(const QString& questionTable);
QString PictureTableOf(const QString& questionTable);

// ---- Browser ----

// Questions of `table` whose text contains `keyword` (taken as it is, LIKE wildcards included).
QString BrowseSearchSql(const QString& table, const QString& keyword);
// Questions of the ticked chapters; no chapter gives the empty list "()", which matches nothing.
QString BrowseChapterSql(const QString& table, const QList<int>& chapters);
// Questions holding any ticked topic letter; empty (no statement) when no letter A … R is ticked.
QString BrowseTopicSql(const QString& table, const QList<QChar>& letters);
// The rows of the chapter view, and the caption "Title(Counter)" of one.
QString ChapterCaptionsSql(const QString& chapterView);
// The rows of the chapter view in its order. Throws DrvError for another view or when the bank cannot be
// read.
QList<TitledCount> ReadChapterCaptions(const QString& chapterView);
QString ChapterCaptionText(const QString& title, const QString& counter);

// ---- Question editor ----

struct QuestionFields {
    QString topics;
    QString question;
    QString optionA, optionB, optionC, optionD;
    QString answer;
    QString analysis;
};

QString QuestionLoadSql(const QString& table, qint64 id);
// One question as the editor shows it, with its chapter title and picture.
struct EditedQuestion {
    QString testId; // the id as the bank writes it ("07" is 7)
    QString chapterTitle;
    QString question;
    QStringList options; // OptionA … OptionD
    QString answer;
    QString analysis;
    QString specialId;
    PictureKind pictureKind = PictureKind::None; // what PicName names
    QByteArray picture;                          // the picture's bytes when PicName names one, else empty
};
// Question `id` of `table`; nothing when the bank has no such question. Throws DrvError when the bank cannot
// be read.
std::optional<EditedQuestion> ReadEditedQuestion(const QString& table, qint64 id);
// The texts go in trimmed, as literals.
QString QuestionSaveSql(const QString& table, const QuestionFields& fields, qint64 id);

// The ticked answer controls read back from an answer text, and composed into one.
struct AnswerMarks {
    bool a = false, b = false, c = false, d = false;
    bool right = false, wrong = false;
    bool operator==(const AnswerMarks& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && right == o.right && wrong == o.wrong;
    }
};
AnswerMarks AnswerMarksOf(const QString& answer);
QString AnswerTextOf(const AnswerMarks& marks);
// The topic text of the ticked letters: in the topic boxes' order (O, Q, M, …), letters A … R only.
QString TopicTextOf(const QList<QChar>& tickedLetters);

// Leading and trailing blanks and control characters (line breaks included) removed; others kept.
QString TrimmedText(const QString& text);

// The text to store for what a text box shows now. `shownAtLoad` is what the box showed right after
// `loaded` (the stored text) was put into it: while the box still shows that, the stored text is kept
// as it was; an edited text takes the line breaks of the stored one (LF when it had none).
QString TextToStore(const QString& shownNow, const QString& shownAtLoad, const QString& loaded);

// ---- Guide articles ----

// The guide table of the data manager's guide list item 0 … 6; empty for any other index.
QString GuideTableAt(int index);
QString GuideListSql(const QString& guideTable);
QString GuideArticleSql(const QString& guideTable, qint64 id);
// Article `id` as the guide editor loads it; nothing when the table has no such row.
std::optional<GuideArticle> ReadEditedArticle(const QString& guideTable, qint64 id);
QString GuideAddSql(const QString& guideTable, const QString& title, const QString& content);
QString GuideChangeSql(const QString& guideTable, const QString& title, const QString& content, qint64 id);
// Deleting one question (its wrong-question marks are columns of its row and go with it) or one article.
QString QuestionDeleteSql(const QString& table, qint64 id);
QString GuideDeleteSql(const QString& guideTable, qint64 id);

// ---- Messages of the editors ----

QString IdNotWholeNumberMessage(const QString& idText);
QString ArticleIdNotWholeNumberMessage(const QString& idText);
QString NoQuestionChangedMessage(qint64 id);
QString NoArticleChangedMessage(qint64 id);
