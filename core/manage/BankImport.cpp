#include "core/manage/BankImport.h"

#include "core/manage/ImportPreview.h"
#include "core/manage/ImportStatements.h"
#include "core/manage/ManageStatements.h"
#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void showCounters(const ImportHooks& hooks, const ImportCounters& counters) {
    if (hooks.showCounters)
        hooks.showCounters(counters);
}

void inform(const ImportHooks& hooks, const QString& message) {
    if (hooks.inform)
        hooks.inform(message);
}

void clearStop(const ImportHooks& hooks) {
    if (hooks.stopImport)
        *hooks.stopImport = false;
}

void beforeFirstStore(const ImportHooks& hooks) {
    if (hooks.beforeFirstStore)
        hooks.beforeFirstStore();
}

bool stopRequested(const ImportHooks& hooks) {
    if (hooks.letEventsRun)
        hooks.letEventsRun();
    return hooks.stopImport && *hooks.stopImport;
}

ImportChoice choose(const ImportHooks& hooks, const std::vector<SheetPreview>& previews) {
    return hooks.choose ? hooks.choose(previews) : ImportChoice::NewOnly;
}

// The rows of a sheet go in a few hundred to a transaction: a large import is not one commit per row, and
// what a stop or a crash leaves is whole batches. A statement the bank rejects fails alone (the batch goes
// on) and is reported as DrvExec reports it.
class BatchedInserts {
  public:
    BatchedInserts() : m_connection(AppFilePath(BankFileName()), BankPassPhrase()) {
        m_connection.SetBusyTimeout(2000);
        m_connection.Exec(QStringLiteral("begin immediate"));
    }
    ~BatchedInserts() {
        if (m_open) {
            try {
                m_connection.Exec(QStringLiteral("rollback"));
            } catch (const DrvError&) {
                // closing the connection rolls it back as well
            }
        }
    }
    BatchedInserts(const BatchedInserts&) = delete;
    BatchedInserts& operator=(const BatchedInserts&) = delete;

    bool insert(const QString& sql) {
        bool stored = true;
        try {
            m_connection.Exec(sql);
        } catch (const DrvError& error) {
            ReportDrvExecFailure(error.message());
            stored = false;
        }
        if (++m_inBatch == kImportBatchRows) {
            m_connection.Exec(QStringLiteral("commit"));
            m_connection.Exec(QStringLiteral("begin immediate"));
            m_inBatch = 0;
        }
        return stored;
    }
    void finish() {
        m_connection.Exec(QStringLiteral("commit"));
        m_open = false;
        m_connection.Close();
    }

  private:
    BankConnection m_connection;
    int m_inBatch = 0;
    bool m_open = true;
};

QByteArray readPicture(const QString& path) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw DrvError(QStringLiteral("无法读取图片文件“%1”：%2")
                           .arg(QDir::toNativeSeparators(path), QFileInfo(path).isDir()
                                                                    ? QStringLiteral("这是一个文件夹")
                                                                    : file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DrvError(QStringLiteral("无法读取图片文件“%1”：%2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    return bytes;
}

// The picture a row holds now (empty when none).
QByteArray storedPicture(BankConnection& connection, const QString& pictureTable, qint64 id) {
    ResultTable row = connection.Query(PictureBlobSql(pictureTable, id));
    if (row.Eof())
        return {};
    return row.BlobStream(0);
}

} // namespace

QString DefaultWorkbookPath() {
    return QDir::toNativeSeparators(QDir::home().filePath(QStringLiteral("RivadeZara_Excel.xls")));
}

QString ImportRoot(const QString& workbookPathText) {
    const QString path = workbookPathText.trimmed();
    if (path.isEmpty())
        return QDir::homePath();
    return QFileInfo(QDir::fromNativeSeparators(path)).absolutePath();
}

QString PictureFolder(const QString& workbookPathText, const QString& folderName) {
    return QDir(ImportRoot(workbookPathText)).filePath(QStringLiteral("RivadeZara_Picture/") + folderName);
}

bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString EmptyPathMessage() {
    return QStringLiteral("请正确选择Excel路径！");
}

QString ImportedRowsMessage(int count, int emptyRowsSkipped) {
    QString message = QStringLiteral("成功导入记录：") + QString::number(count);
    if (emptyRowsSkipped > 0)
        message += QStringLiteral("（跳过空行：%1）").arg(emptyRowsSkipped);
    return message;
}

QString ImportedPicturesMessage(int count, int unchanged) {
    QString message = QStringLiteral("成功导入图片数量:") + QString::number(count);
    if (unchanged > 0)
        message += QStringLiteral("（与题库中相同、未改动：%1）").arg(unchanged);
    return message;
}

QString StoppedImportMessage(int imported, int notImported) {
    return QStringLiteral("已停止：导入 %1 题，未导入 %2 题").arg(imported).arg(notImported);
}

QString NotImportedNote(int existingLeft, int refused) {
    QString note;
    if (existingLeft > 0)
        note += QStringLiteral("（题库中已有、未导入：%1）").arg(existingLeft);
    if (refused > 0)
        note += QStringLiteral("（不能导入：%1 行）").arg(refused);
    return note;
}

QString PictureFolderNameOf(const QString& table) {
    return CheckedQuestionTable(table) == kTableKm1 ? QStringLiteral("Picture_Km1")
                                                    : QStringLiteral("Picture_Km4");
}

QString MissingPicturesMessage(const QString& folder, const QStringList& names) {
    return QStringLiteral("图片文件夹“%1”中没有以下 %2 个图片文件（或无法读取），这些题保留原有图片：\r%3")
        .arg(QDir::toNativeSeparators(folder), QString::number(names.size()),
             names.join(QStringLiteral("、")));
}

int ImportSheet(const QString& workbookPathText, const QString& table, const ImportHooks& hooks) {
    clearStop(hooks);
    if (workbookPathText.trimmed().isEmpty()) {
        inform(hooks, EmptyPathMessage());
        return 0;
    }
    const SheetPreview preview = PreviewOf(workbookPathText, table);
    const ImportChoice choice = choose(hooks, {preview});
    if (choice == ImportChoice::Cancel)
        return 0;
    return StoreSheetRows(preview, choice, hooks);
}

SheetPreview PreviewOf(const QString& workbookPathText, const QString& table) {
    return PreviewSheet(QDir::fromNativeSeparators(workbookPathText.trimmed()), table,
                        PictureFolder(workbookPathText, PictureFolderNameOf(table)));
}

int StoreSheetRows(const SheetPreview& preview, ImportChoice choice, const ImportHooks& hooks) {
    clearStop(hooks);
    const std::vector<PreviewRow> rows = RowsToStore(preview, choice);
    ImportCounters counters;
    counters.total = int(rows.size());
    showCounters(hooks, counters);
    bool stopped = false;
    if (!rows.empty()) {
        beforeFirstStore(hooks);
        BatchedInserts batch;
        for (const PreviewRow& row : rows) {
            if ((stopped = stopRequested(hooks)))
                break;
            if (batch.insert(SheetRowInsertSql(preview.table, row.values)))
                ++counters.imported;
            showCounters(hooks, counters);
        }
        batch.finish();
    }
    if (stopped)
        inform(hooks, StoppedImportMessage(counters.imported, counters.less()));
    else
        inform(hooks, ImportedRowsMessage(counters.imported, preview.emptyRows) +
                          NotImportedNote(int(preview.fresh.size() + preview.existing.size() - rows.size()),
                                          int(preview.refused.size())));
    return counters.imported;
}

int ImportPictures(const QString& questionTable, const QString& pictureTable, const QString& folder,
                   const ImportHooks& hooks) {
    beforeFirstStore(hooks);
    DrvExec(DuplicatePictureRowsDeleteSql(pictureTable));
    DrvExec(PictureRowsInsertSql(pictureTable, questionTable));
    clearStop(hooks);
    const QDir directory(folder);
    ResultTable rows = DrvQuery(PictureRowsSql(pictureTable));
    ImportCounters counters;
    counters.total = rows.RowCount();
    showCounters(hooks, counters);

    BankConnection connection(AppFilePath(BankFileName()), BankPassPhrase()); // one for the whole run
    int stored = 0;
    QStringList missing;
    for (; !rows.Eof(); rows.Next()) {
        if (stopRequested(hooks))
            break;
        const QString name = rows.FieldValue(QStringLiteral("PicName"));
        if (!IsPlainFileName(name)) {
            inform(hooks,
                   QStringLiteral("图片名称“%1”不是单纯的文件名（含有路径），这一行没有导入。").arg(name));
            continue;
        }
        QByteArray bytes;
        try {
            bytes = readPicture(directory.filePath(name));
        } catch (const DrvError&) {
            missing << name; // the row keeps the picture it has
            continue;
        }
        const qint64 id = rows.FieldValue(QStringLiteral("id")).toLongLong();
        if (storedPicture(connection, pictureTable, id) != bytes) {
            connection.UpdateBlob(PictureBlobUpdateSql(pictureTable, id), bytes);
            ++stored;
        }
        ++counters.imported;
        showCounters(hooks, counters);
    }
    connection.Close();
    if (!missing.isEmpty())
        inform(hooks, MissingPicturesMessage(folder, missing));
    inform(hooks, ImportedPicturesMessage(stored, counters.imported - stored));
    return stored;
}

void ImportAll(const QString& workbookPathText, const ImportHooks& hooks) {
    if (workbookPathText.trimmed().isEmpty()) {
        inform(hooks, EmptyPathMessage());
        return;
    }
    // Both sheets are read and shown before the first row of either is stored.
    const std::vector<SheetPreview> previews = {PreviewOf(workbookPathText, kTableKm1),
                                                PreviewOf(workbookPathText, kTableKm4)};
    const ImportChoice choice = choose(hooks, previews);
    if (choice == ImportChoice::Cancel)
        return;
    for (const SheetPreview& preview : previews) {
        StoreSheetRows(preview, choice, hooks);
        ImportPictures(preview.table, PictureTableOf(preview.table), preview.folder, hooks);
    }
}
