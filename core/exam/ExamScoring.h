// The marks the exam writes into its sheet records and the score they add up to. A right answer's
// mark is its points: 1 on the 100-question subject-one paper, 2 on the 50-question subject-four paper,
// so both papers score out of 100.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

inline const QString kUnansweredMark = QStringLiteral("-1");

// The mark of a committed answer: "0" when wrong, else "2" on the subject-four table and "1" otherwise.
QString CommitMark(bool right, const QString& paperTable);
// Points of one mark: 1 or 2 count as they are; "0", "-1" and anything else count nothing.
int MarkPoints(const QString& mark);
// The sum of the points of the records' marks; empty cells (a short paper's last row) add nothing.
int PaperScore(const QStringList& records);
// "得分：92分"
QString ScoreText(int score);

// A question of a handed-in paper that lost its points: answered wrongly or not at all.
struct MissedQuestion {
    int number = 0;
    QString id;
    QString answer; // the learner's, empty when unanswered
};
// The paper's wrong and unanswered questions in question-number order, from its records in that order.
QList<MissedQuestion> MissedQuestions(const QStringList& recordsInOrder);
// Question text, right answer and analysis of the given ids of `table`.
QString MissedQuestionsSql(const QString& table, const QList<MissedQuestion>& missed);
struct MissedQuestionText {
    QString question;
    QString answer; // the right one
    QString analysis;
};
// The texts of the missed questions by id; none (and no statement) for none missed. Throws DrvError when the
// bank cannot be read.
QMap<QString, MissedQuestionText> ReadMissedQuestionTexts(const QString& table,
                                                          const QList<MissedQuestion>& missed);
