// What the learner should study: each question's memory from the stored answers, the smart-review list
// (due questions first, then new ones from the weakest chapter), the questions never answered and the
// progress by chapter.
#pragma once

#include "core/progress/Fsrs.h"
#include "core/progress/ProgressStore.h"

#include <QDateTime>
#include <QVector>

// A question of the current class, in bank order.
struct QuestionInfo {
    int id = 0;
    int chapter = 0;
    QString hash;
};

struct QuestionMemory {
    int id = 0;
    int chapter = 0;
    int answers = 0; // answers to the question as it reads now
    bool lastRight = false;
    fsrs::MemoryState state;
    double retrievability = 0; // now; 0 when never answered
    double daysUntilDue = 0;   // negative when overdue
    bool due() const { return answers > 0 && retrievability < fsrs::kDesiredRetention; }
    // Answered right last and recalled now with at least 90 %.
    bool mastered() const { return answers > 0 && lastRight && retrievability >= fsrs::kDesiredRetention; }
};

// The rating of an answer: wrong is "again"; right is "good", or "hard" when it took more than twice the
// learner's median time.
fsrs::Rating RatingOf(const AnswerEvent& answer, int medianMillis);
int MedianMillis(const QVector<AnswerEvent>& answers);

// The memory of each question (in the order given) from `answers` in time order; answers given while the
// question read otherwise (another hash) do not count.
QVector<QuestionMemory> MemoriesOf(const QVector<QuestionInfo>& questions,
                                   const QVector<AnswerEvent>& answers, const QDateTime& now);

struct ReviewList {
    QVector<int> ids;
    int due = 0; // how many questions are due in all (the list may hold fewer)
};
// Due questions, the least recalled first; then never answered ones, chapter by chapter from the weakest
// (the least mastered), in bank order; at most `limit` in all.
ReviewList PlanReview(const QVector<QuestionMemory>& memories, int limit);
// Never answered, in the order given.
QVector<int> UnansweredIds(const QVector<QuestionMemory>& memories);

struct ChapterProgress {
    int chapter = 0;
    int total = 0;
    int seen = 0;      // answered at least once
    int rightLast = 0; // answered right on the last try
    int mastered = 0;  // right last and recalled now with at least 90 %
};
// One entry per chapter, in chapter order.
QVector<ChapterProgress> ProgressByChapter(const QVector<QuestionMemory>& memories);
// Questions answered before whose recall falls below 90 % within `days` from now (0: due now).
int DueWithin(const QVector<QuestionMemory>& memories, double days);

// The questions of a vehicle class in bank order with what their hash needs: subject one over the class's
// chapters, subject four (class 5) whole.
QString ClassQuestionsSql(int car);
// The class's questions from the bank, with their hashes.
QVector<QuestionInfo> ClassQuestions(int car);
// A question of the class as the learner's search reads it: its text and its non-blank options, joined by
// two blanks.
struct SearchableQuestion {
    int id = 0;
    QString text;
};
// The class's questions in bank order, for searching in memory.
QVector<SearchableQuestion> ClassSearchTexts(int car);
// The practice list of the given ids in the given order.
QString IdListPracticeSql(int car, const QVector<int>& ids);
int ProgressSubjectOf(int car);
