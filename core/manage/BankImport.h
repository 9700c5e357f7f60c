// Filling the bank from a workbook and from picture folders: the import page's work without the window.
// The window hands in its stop flag and how to show counters and messages; everything else is here.
#pragma once

#include "core/manage/ImportPreview.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct ImportCounters {
    int total = 0;    // rows (or pictures) to import
    int imported = 0; // stored so far
    int less() const { return total - imported; }
};

struct ImportHooks {
    // Let pending window events run; called once per row before the stop flag is read.
    std::function<void()> letEventsRun;
    // The window's StopImport: cleared when an import starts, read once per row.
    bool* stopImport = nullptr;
    // After the total is known and after every row.
    std::function<void(const ImportCounters&)> showCounters;
    // A message the user confirms before the run goes on (final counts, the empty path, a skipped row).
    std::function<void(const QString&)> inform;
    // Called once before the first row or picture of a run is stored (the window backs the bank up).
    std::function<void()> beforeFirstStore;
    // Shown once per run before anything is stored, with the preview of every sheet the run imports; the
    // answer says which rows to store. Without it the new rows are stored.
    std::function<ImportChoice(const std::vector<SheetPreview>& previews)> choose;
};

// Rows of a sheet stored in one transaction.
constexpr int kImportBatchRows = 200;

// Where the import looks: the folder of the workbook named in the path box (the home folder while the
// box is empty), with the picture folders RivadeZara_Picture/Picture_Km1 and Picture_Km4 in it.
QString DefaultWorkbookPath();
QString ImportRoot(const QString& workbookPathText);
QString PictureFolder(const QString& workbookPathText, const QString& folderName);

// A picture name that names a file in the picture folder itself: no separator, not "." or "..", not empty.
bool IsPlainFileName(const QString& name);

QString EmptyPathMessage();
// "成功导入记录：" and the count, followed by the wholly empty rows skipped when there were any.
QString ImportedRowsMessage(int count, int emptyRowsSkipped = 0);
// The pictures stored, followed by those already in the bank with the same bytes when there were any.
QString ImportedPicturesMessage(int count, int unchanged = 0);
// A run stopped with 停止: what was stored stays.
QString StoppedImportMessage(int imported, int notImported);
// After the final count: the rows already in the bank that were left out, and the rows that cannot be
// imported; empty when there are none.
QString NotImportedNote(int existingLeft, int refused);
// "Picture_Km1" or "Picture_Km4", the picture folder of a question table.
QString PictureFolderNameOf(const QString& table);
// The picture names whose files are missing from the folder (or unreadable), listed at the end of a run.
QString MissingPicturesMessage(const QString& folder, const QStringList& names);

// Imports the sheet named after the table into that table. The sheet is read whole and previewed first
// (DrvError with a message that says what is wrong when the workbook, the sheet or a column is missing);
// hooks.choose decides which rows to store, and they are stored kImportBatchRows to a transaction.
// Returns the number of rows stored.
int ImportSheet(const QString& workbookPathText, const QString& table, const ImportHooks& hooks);
// The preview of the sheet of `table` in the workbook named in the path box, its pictures looked up in the
// picture folder beside the workbook.
SheetPreview PreviewOf(const QString& workbookPathText, const QString& table);
// Stores the rows of a preview the choice selects. Wholly empty rows and refused rows are never stored.
// A row the bank rejects is reported as DrvExec reports a failure, and the import goes on. Ends with the
// final count, or after 停止 with what was and was not stored.
int StoreSheetRows(const SheetPreview& preview, ImportChoice choice, const ImportHooks& hooks);

// Keeps one picture row per picture name: adds a row for every name the questions use that has none (and
// removes the further rows of a name that earlier imports left), then on one connection loads each named
// row's file from `folder` when the row has no picture or one with other bytes. Returns the number of
// pictures stored. A name that is not a plain file name is skipped with a message; a name whose file is
// missing or unreadable keeps the picture it has, and those names are listed at the end (the run goes on).
int ImportPictures(const QString& questionTable, const QString& pictureTable, const QString& folder,
                   const ImportHooks& hooks);

// "导入全部内容": both sheets previewed together and one choice for both; then subject-one questions and
// pictures, then subject-four questions and pictures, each step with its own final message. An error ends
// the run (the remaining steps do not run).
void ImportAll(const QString& workbookPathText, const ImportHooks& hooks);
