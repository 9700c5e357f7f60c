// The counting views of the bank as the windows label with them: the class caption, the wrong-question count,
// the chapters and the topics, each a title with its number of questions.
#pragma once

#include <QList>
#include <QString>

struct TitledCount {
    QString title;
    QString count;
};

// The row of vehicle class `car` in vb_CarCounter (the practice display's caption). Throws DrvError when the
// bank has no such row or cannot be read.
TitledCount ReadClassCounter(int car);
// Row `id` of vb_WrongCounter (0 … 4 the subject-one classes, 5 subject four). Throws DrvError as above.
TitledCount ReadWrongCounter(int id);
// The rows of vb_Chapter_Km1 or vb_Chapter_Km4 in the view's order.
QList<TitledCount> ReadChapterCounts(bool subjectFour);
// The topic rows of subject one (kind 0: the whole bank; 1 … 4: a vehicle class) or of subject four (kind 5),
// in letter order, counted for that kind. Throws DrvError for another kind, before reading the bank.
QList<TitledCount> ReadSpecialCounts(int kind);
