// What a sheet would bring into the bank, read whole before anything is stored: its rows in three groups
// (new, already in the bank, refused with the reason) and the pictures it names that the folder lacks.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct PreviewRow {
    int sheetRow = 0;   // as the spreadsheet numbers it, the header row being 1
    QStringList values; // in ImportColumnNames() order, ChapterID as a plain whole number
    QString note;       // why it is refused, or which row of the sheet it repeats
};

struct SheetPreview {
    QString table;                    // the question table the sheet goes into (and the sheet's name)
    QString folder;                   // the picture folder its picture names were looked up in
    std::vector<PreviewRow> fresh;    // not in the bank
    std::vector<PreviewRow> existing; // the same question is in the bank, or earlier in the sheet
    std::vector<PreviewRow> refused;  // cannot become a question
    QStringList missingPictures;      // named by rows that are not refused, absent from the folder
    int emptyRows = 0;                // wholly empty rows, never imported
};

enum class ImportChoice { NewOnly, All, Cancel };

// The rows a choice stores, in sheet order: the new ones, or the new and the existing ones.
std::vector<PreviewRow> RowsToStore(const SheetPreview& preview, ImportChoice choice);

// Why a row (values in ImportColumnNames() order) cannot become a question, empty when it can: no question
// text, a chapter that is not a whole number, an answer that fits no option, a picture name with a folder.
QString RowProblem(const QStringList& values);

// The key under which a question counts as already there: the trimmed text with the trimmed options, and,
// for a question with a picture, the trimmed text with the picture name.
QString QuestionOptionsKey(const QString& question, const QStringList& options);
QString QuestionPictureKey(const QString& question, const QString& picName);

// Reads the sheet named after `table` from the workbook at `workbookPath` and classifies its rows against
// the bank's questions of that table. DrvError, before anything else, when the workbook, the sheet or one
// of its columns is missing.
SheetPreview PreviewSheet(const QString& workbookPath, const QString& table, const QString& pictureFolder);

// One line of counts for the preview's heading: "新题 N 道，题库中已有 N 道，不能导入 N 行，缺少图片 N 个".
QString PreviewSummary(const SheetPreview& preview);
