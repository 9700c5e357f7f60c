// The statements that start a practice list, one builder per starter. Every value that goes into
// a statement is a number or a letter of the fixed topic table, never text taken from a control.
#pragma once

#include <QList>
#include <QString>

enum class PracticeOrder { Sequential, Random };

// The default list of vehicle class `car` over its question table `table`: the class's chapters in chapter
// order, each in id order (01.顺序练习 at start and after a change of class).
QString SequentialPracticeSql(int car, const QString& table);
// Side-bar practice of subject one for vehicle class 1 … 4 (sequential by id, or shuffled).
QString Km1FramePracticeSql(int car, PracticeOrder order);
// Side-bar practice of the whole subject-four bank.
QString Km4FramePracticeSql(PracticeOrder order);

// "1,3,7" from chapter numbers (only positive numbers count), empty for none.
QString ChapterListText(const QList<int>& chapters);
// Chapter practice over `table` (kTableKm1 or kTableKm4).
QString ChapterPracticeSql(const QString& table, const QList<int>& chapters, PracticeOrder order);

// The topic condition for the ticked letters in box order: " SpecialID like '%J%' or SpecialID like '%B%' ".
// Letters outside A … R are left out; empty when none is left.
QString TopicCondition(const QList<QChar>& letters);
// Topic practice of subject one over the chapters of `car`, and of subject four.
QString Km1SpecialPracticeSql(int car, const QList<QChar>& letters, PracticeOrder order);
QString Km4SpecialPracticeSql(const QList<QChar>& letters, PracticeOrder order);

// Wrong-question practice of subject one over the chapters of `car`, and of subject four.
QString Km1WrongPracticeSql(int car, PracticeOrder order);
QString Km4WrongPracticeSql(PracticeOrder order);

// "「03.章节练习／顺序练习」" and the like for mode "03.章节练习" and the order.
QString SelectorModeTitle(const QString& mode, PracticeOrder order);

// The chapters of a subject-one vehicle class as numbers; class 5 and unknown classes practise class 1's.
QList<int> ClassChapters(int car);
