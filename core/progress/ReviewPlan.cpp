#include "core/progress/ReviewPlan.h"

#include "core/store/BankSchema.h"
#include "core/store/BankStatements.h"
#include "core/store/DrvHelper.h"

#include <QHash>
#include <QMap>
#include <algorithm>

namespace {
constexpr double kMillisPerDay = 86400000.0;

double daysBetween(qint64 fromMs, qint64 toMs) {
    return double(toMs - fromMs) / kMillisPerDay;
}

double chapterMastery(const ChapterProgress& c) {
    return c.total == 0 ? 1.0 : double(c.mastered) / c.total;
}
} // namespace

fsrs::Rating RatingOf(const AnswerEvent& answer, int medianMillis) {
    if (!answer.right)
        return fsrs::Rating::Again;
    return medianMillis > 0 && answer.millis > 2 * medianMillis ? fsrs::Rating::Hard : fsrs::Rating::Good;
}

int MedianMillis(const QVector<AnswerEvent>& answers) {
    QVector<int> times;
    times.reserve(answers.size());
    for (const AnswerEvent& a : answers)
        if (a.millis > 0)
            times << a.millis;
    if (times.isEmpty())
        return 0;
    auto middle = times.begin() + times.size() / 2;
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

QVector<QuestionMemory> MemoriesOf(const QVector<QuestionInfo>& questions,
                                   const QVector<AnswerEvent>& answers, const QDateTime& now) {
    QHash<int, int> indexOf;
    QVector<QuestionMemory> memories(questions.size());
    for (int i = 0; i < questions.size(); ++i) {
        memories[i].id = questions[i].id;
        memories[i].chapter = questions[i].chapter;
        indexOf.insert(questions[i].id, i);
    }
    const int median = MedianMillis(answers);
    QVector<qint64> lastReview(questions.size());
    for (const AnswerEvent& a : answers) {
        const auto found = indexOf.constFind(a.question);
        if (found == indexOf.constEnd() || questions[*found].hash != a.hash)
            continue;
        QuestionMemory& m = memories[*found];
        const qint64 at = a.at.toMSecsSinceEpoch();
        const double elapsed = m.answers > 0 ? daysBetween(lastReview[*found], at) : 0;
        m.state = fsrs::NextReview(m.state, elapsed, RatingOf(a, median));
        m.lastRight = a.right;
        ++m.answers;
        lastReview[*found] = at;
    }
    const qint64 nowMs = now.toMSecsSinceEpoch();
    for (int i = 0; i < memories.size(); ++i) {
        QuestionMemory& m = memories[i];
        if (m.answers == 0)
            continue;
        const double elapsed = daysBetween(lastReview[i], nowMs);
        m.retrievability = fsrs::Retrievability(elapsed, m.state.stability);
        m.daysUntilDue = fsrs::IntervalDays(m.state.stability) - elapsed;
    }
    return memories;
}

ReviewList PlanReview(const QVector<QuestionMemory>& memories, int limit) {
    ReviewList list;
    QVector<const QuestionMemory*> due;
    for (const QuestionMemory& m : memories)
        if (m.due())
            due << &m;
    list.due = int(due.size());
    std::stable_sort(due.begin(), due.end(), [](const QuestionMemory* a, const QuestionMemory* b) {
        return a->retrievability < b->retrievability;
    });
    for (const QuestionMemory* m : due) {
        if (list.ids.size() >= limit)
            return list;
        list.ids << m->id;
    }
    QVector<ChapterProgress> chapters = ProgressByChapter(memories);
    std::stable_sort(chapters.begin(), chapters.end(),
                     [](const ChapterProgress& a, const ChapterProgress& b) {
                         return chapterMastery(a) < chapterMastery(b);
                     });
    for (const ChapterProgress& chapter : chapters)
        for (const QuestionMemory& m : memories) {
            if (list.ids.size() >= limit)
                return list;
            if (m.chapter == chapter.chapter && m.answers == 0)
                list.ids << m.id;
        }
    return list;
}

QVector<int> UnansweredIds(const QVector<QuestionMemory>& memories) {
    QVector<int> ids;
    for (const QuestionMemory& m : memories)
        if (m.answers == 0)
            ids << m.id;
    return ids;
}

QVector<ChapterProgress> ProgressByChapter(const QVector<QuestionMemory>& memories) {
    QMap<int, ChapterProgress> byChapter;
    for (const QuestionMemory& m : memories) {
        ChapterProgress& c = byChapter[m.chapter];
        c.chapter = m.chapter;
        ++c.total;
        c.seen += m.answers > 0 ? 1 : 0;
        c.rightLast += m.answers > 0 && m.lastRight ? 1 : 0;
        c.mastered += m.mastered() ? 1 : 0;
    }
    return byChapter.values().toVector();
}

int DueWithin(const QVector<QuestionMemory>& memories, double days) {
    return int(std::count_if(memories.begin(), memories.end(), [days](const QuestionMemory& m) {
        return m.answers > 0 && m.daysUntilDue <= days;
    }));
}

int ProgressSubjectOf(int car) {
    return car == kSubjectFourClass ? kProgressSubjectFour : kProgressSubjectOne;
}

QString ClassQuestionsSql(int car) {
    const QString table = ClassTable(car);
    return SqlText(
        {QStringLiteral(" select id, ChapterID, Question, OptionA, OptionB, OptionC, OptionD, Answer "),
         QStringLiteral(" from ") + table,
         car == kSubjectFourClass ? QString() : ClassChapterListFragment(car),
         QStringLiteral(" order by ChapterID asc, id asc ")});
}

QVector<SearchableQuestion> ClassSearchTexts(int car) {
    QVector<SearchableQuestion> questions;
    ResultTable rows = DrvQuery(ClassQuestionsSql(car));
    questions.reserve(rows.RowCount());
    for (; !rows.Eof(); rows.Next()) {
        QStringList parts = {rows.FieldValueAt(2)};
        for (int option = 3; option <= 6; ++option)
            if (!rows.FieldValueAt(option).trimmed().isEmpty())
                parts << rows.FieldValueAt(option);
        questions << SearchableQuestion{rows.FieldValueAt(0).toInt(), parts.join(QStringLiteral("  "))};
    }
    return questions;
}

QString IdListPracticeSql(int car, const QVector<int>& ids) {
    QStringList numbers, order;
    for (int i = 0; i < ids.size(); ++i) {
        numbers << QString::number(ids[i]);
        order << QStringLiteral(" when %1 then %2").arg(ids[i]).arg(i);
    }
    return SqlText(
        {QStringLiteral(" select id, Answer "), QStringLiteral(" from ") + ClassTable(car),
         QStringLiteral(" where id in ( ") + numbers.join(QLatin1Char(',')) + QStringLiteral(" ) "),
         QStringLiteral(" order by case id") + order.join(QString()) + QStringLiteral(" end ")});
}

QVector<QuestionInfo> ClassQuestions(int car) {
    QVector<QuestionInfo> questions;
    ResultTable rows = DrvQuery(ClassQuestionsSql(car));
    questions.reserve(rows.RowCount());
    for (; !rows.Eof(); rows.Next())
        questions << QuestionInfo{rows.FieldValueAt(0).toInt(), rows.FieldValueAt(1).toInt(),
                                  QuestionHash(rows.FieldValueAt(2),
                                               {rows.FieldValueAt(3), rows.FieldValueAt(4),
                                                rows.FieldValueAt(5), rows.FieldValueAt(6)},
                                               rows.FieldValueAt(7))};
    return questions;
}
