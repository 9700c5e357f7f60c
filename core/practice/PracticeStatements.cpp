#include "core/practice/PracticeStatements.h"

#include "core/store/BankSchema.h"
#include "core/store/BankStatements.h"
#include "core/store/DrvHelper.h"

#include <QStringList>

namespace {

const QString kSelectIdAnswer = QStringLiteral(" select id, Answer ");

QString selectorOrder(PracticeOrder order) {
    return order == PracticeOrder::Sequential ? QStringLiteral(" order by id asc ")
                                              : QStringLiteral(" order by random() ");
}

QString fromTable(const QString& table) {
    return QStringLiteral(" from ") + table + QStringLiteral(" ");
}

QString chapterFilter(const QList<int>& chapters) {
    return QStringLiteral(" where ChapterID in ( ") + ChapterListText(chapters) + QStringLiteral(" ) ");
}

bool isTopicLetter(QChar letter) {
    return letter >= QLatin1Char('A') && letter <= QLatin1Char('R');
}

// Only the two question tables may be named in a statement.
QString checkedTable(const QString& table) {
    if (table != kTableKm1 && table != kTableKm4)
        throw DrvError(QStringLiteral("未知的题库表：") + table);
    return table;
}

} // namespace

QList<int> ClassChapters(int car) {
    return ClassChapterNumbers(SubjectOneClassOf(car));
}

QString Km1FramePracticeSql(int car, PracticeOrder order) {
    return SqlText({kSelectIdAnswer, QStringLiteral(" from tb_Test_Km1 "), chapterFilter(ClassChapters(car)),
                    order == PracticeOrder::Sequential ? QStringLiteral(" order by id  asc  ")
                                                       : QStringLiteral(" order by Random() ")});
}

QString Km4FramePracticeSql(PracticeOrder order) {
    return SqlText({kSelectIdAnswer, QStringLiteral(" from tb_Test_Km4 "),
                    order == PracticeOrder::Sequential ? QStringLiteral(" order by id asc ")
                                                       : QStringLiteral(" order by Random() ")});
}

QString ChapterListText(const QList<int>& chapters) {
    QStringList numbers;
    for (int chapter : chapters)
        if (chapter > 0)
            numbers << QString::number(chapter);
    return numbers.join(QLatin1Char(','));
}

QString ChapterPracticeSql(const QString& table, const QList<int>& chapters, PracticeOrder order) {
    return SqlText(
        {kSelectIdAnswer, fromTable(checkedTable(table)), chapterFilter(chapters), selectorOrder(order)});
}

QString TopicCondition(const QList<QChar>& letters) {
    QString condition;
    for (QChar letter : letters)
        if (isTopicLetter(letter))
            condition += QStringLiteral("or SpecialID like '%") + letter + QStringLiteral("%' ");
    return condition.mid(2);
}

QString Km1SpecialPracticeSql(int car, const QList<QChar>& letters, PracticeOrder order) {
    QStringList fragments = {kSelectIdAnswer, QStringLiteral(" from tb_Test_Km1 "),
                             chapterFilter(ClassChapters(car))};
    const QString condition = TopicCondition(letters);
    if (!condition.trimmed().isEmpty())
        fragments << QStringLiteral(" and ( ") + condition + QStringLiteral(" )");
    fragments << selectorOrder(order);
    return SqlText(fragments);
}

QString Km4SpecialPracticeSql(const QList<QChar>& letters, PracticeOrder order) {
    QStringList fragments = {kSelectIdAnswer, QStringLiteral(" from tb_Test_Km4 ")};
    const QString condition = TopicCondition(letters);
    if (!condition.trimmed().isEmpty())
        fragments << QStringLiteral(" where ") + condition;
    fragments << selectorOrder(order);
    return SqlText(fragments);
}

namespace {
QString wrongOrder(PracticeOrder order) {
    return order == PracticeOrder::Sequential ? QStringLiteral(" order by WrongTimes desc ")
                                              : QStringLiteral(" order by random() ");
}
} // namespace

QString Km1WrongPracticeSql(int car, PracticeOrder order) {
    return SqlText({kSelectIdAnswer, QStringLiteral(" from tb_Test_Km1 "), chapterFilter(ClassChapters(car)),
                    QStringLiteral(" and isWrong = 1 "), wrongOrder(order)});
}

QString Km4WrongPracticeSql(PracticeOrder order) {
    return SqlText({kSelectIdAnswer, QStringLiteral(" from tb_Test_Km4 "),
                    QStringLiteral(" where isWrong = 1 "), wrongOrder(order)});
}

QString SelectorModeTitle(const QString& mode, PracticeOrder order) {
    return QStringLiteral("「") + mode +
           (order == PracticeOrder::Sequential ? QStringLiteral("／顺序练习」")
                                               : QStringLiteral("／随机练习」"));
}

QString SequentialPracticeSql(int car, const QString& table) {
    QStringList fragments = {QStringLiteral(" select id, Answer "), QStringLiteral(" from ") + table};
    const QString chapters = ClassChapterListFragment(car);
    if (!chapters.isEmpty())
        fragments << chapters;
    fragments << QStringLiteral(" order by ChapterID asc, id asc  ");
    return SqlText(fragments);
}
