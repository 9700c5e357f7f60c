// Statements of the bank import, export and upgrade. Table names come only from the fixed pairs
// (CheckedQuestionTable, PictureTableOf of ManageStatements);
// every text from a workbook or the upgrade grid goes in as a quoted literal, numbers as whole numbers.
#pragma once

#include <QString>
#include <QStringList>

// The columns an import sheet must have, in the order of the insert statement.
QStringList ImportColumnNames();

// One sheet row into the question table: the ten values in ImportColumnNames() order, all quoted.
QString SheetRowInsertSql(const QString& table, const QStringList& values);

// The picture import: a picture row for every name questions use that has none yet; removing the further
// rows of a name that has several (left by earlier imports); the named rows; one row's blob, read and set.
QString PictureRowsInsertSql(const QString& pictureTable, const QString& questionTable);
QString DuplicatePictureRowsDeleteSql(const QString& pictureTable);
QString PictureBlobSql(const QString& pictureTable, qint64 id);
QString PictureRowsSql(const QString& pictureTable);
QString PictureBlobUpdateSql(const QString& pictureTable, qint64 id);

// Every row of a question table for the export, columns in the order of the export header.
QString ExportRowsSql(const QString& table);
// What tells one question of the table from another: Question, PicName, OptionA … OptionD in this order.
QString QuestionKeysSql(const QString& table);
// The header row of the export grid.
QStringList ExportHeader();

// The topic letters a question gets from what it is, as the shipped bank has them: A text or B picture;
// E judgement (answer 对 or 错), C single choice (one letter), D multiple choice (two to four letters in
// order); Q an animated (.gif) picture. Letters in alphabetical order.
QString DerivedTopicLetters(const QString& picName, const QString& answer);

// The upgrade's insert of one grid row; `cells` are the grid's columns 0 … 9, its topic letters derived.
QString UpgradeRowInsertSql(const QString& table, int chapter, const QStringList& cells);
