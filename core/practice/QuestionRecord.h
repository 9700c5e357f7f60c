// One question as the practice and exam displays show it, read from the bank with its chapter title and
// picture, so that no window builds the statement or reads a column by name.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct QuestionRecord {
    QString id;
    QString chapterTitle; // the title of the question's chapter
    QString question;
    QStringList options; // OptionA … OptionD, empty texts included
    QString answer;
    QString analysis;
    QString specialId; // the topic letters, which also give the kind of question
    QString picName;
    QByteArray picture; // the picture's bytes when PicName names a picture, else empty
    QString wrongTimes;
    QString wrongMark; // isWrong as stored: "1" marked, "0" or empty not
};

// Question `id` of `table` (kTableKm1 or kTableKm4) with its chapter title and picture; nothing when the bank
// has no such question. Throws DrvError when the bank cannot be read.
std::optional<QuestionRecord> ReadQuestionRecord(const QString& table, const QString& id);

// The question ids of a list or paper statement (its column id), in the statement's order. Throws DrvError
// when the statement fails.
QStringList ReadListIds(const QString& statement);
