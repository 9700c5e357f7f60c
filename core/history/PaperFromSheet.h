// A submitted paper as the history keeps it, read from the exam sheet's records.
#pragma once

#include "core/history/ScoreHistory.h"

#include <QMap>
#include <QStringList>

// " select id, ChapterID from <table> where id in ( 1,2,… ) "; ids that are not whole numbers are left out.
QString ChaptersOfPaperSql(const QString& table, const QStringList& records);
// The chapter of each question id of `records` from the bank. Throws DrvError when the bank cannot be read.
QMap<QString, int> ReadChaptersOfPaper(const QString& table, const QStringList& records);

// The paper of `records` (sheet records in paper order; empty ones are passed over) with the chapter of
// each question from `chapterOfId`: a question is right when its mark gives points, answered when it has a
// mark other than "-1".
PaperRecord PaperFromSheet(const QStringList& records, const QMap<QString, int>& chapterOfId, int subject,
                           int car, int score, int secondsUsed, const QDateTime& takenAt);
