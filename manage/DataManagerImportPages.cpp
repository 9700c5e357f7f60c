// The data manager's pages "导入数据" and "导出EXCEL": thin over the import core (core/manage/BankImport).
#include "core/manage/BankImport.h"
#include "core/manage/ImportStatements.h"
#include "core/store/BankBackup.h"
#include "core/store/BankSchema.h"
#include "core/store/DrvHelper.h"
#include "manage/DataManagerFrm.h"
#include "manage/ImportPreviewFrm.h"
#include "manage/SGridHelper.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/ErrorGuard.h"
#include "widgets/EventPump.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>
#include <tuple>

namespace {

// The picture folders lie beside the workbook here, not on a fixed drive: the first line says so.
const QStringList kInstructionLines = {
    QStringLiteral("导入前准备："),
    QStringLiteral("1. 试题文件夹 RivadeZara_Picture 放在 Excel 文件所在的目录下"),
    QStringLiteral("2. 科目一Sheet表单和数据库统一为 tb_Test_Km1"),
    QStringLiteral("3. 科目四Sheet表单和数据库统一为 tb_Test_Km4"),
    QStringLiteral("4.注意：导入的数据中若有%百分号，会变成无数据，注意检查。"),
    QStringLiteral("     eg：科目一 1034、1036 题选项。 "),
    QStringLiteral("5.注意：很长的解释内容会被截断。"),
    QStringLiteral("     eg：科目一 628~633 的交警手势题。")};

// Qt separates the patterns of a filter with blanks (the ";" of other systems would make one pattern).
const QString kWorkbookFilter = QStringLiteral("Excel文件(*.xls *.xlsx);;OpenDocument表格(*.ods)");

// Builds a bold 28-pixel counter that starts at "0". Its minimum width fits five digits, so the
// counter row does not shift as a count grows, for example from 9 to 10000.
QLabel* counterLabel(QWidget* page, const char* name) {
    QLabel* label = MakeLabel(page, name, QStringLiteral("0"), QPoint(), 28);
    label->setFont(PixelFont(28, true));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    return label;
}

} // namespace

// Builds the "导入数据" page and fills the member pointers for its controls. The page stacks the
// instructions, a row of three caption and counter pairs, the workbook path with its browse
// button, and a three-row grid of buttons. The path field starts at DefaultWorkbookPath(), and
// each import reads it only when its run begins.
QWidget* TFrmDataManager::makeImportPage() {
    auto* page = Named(new QWidget, "TabSheet2");
    lblInstructions = MakeLabel(page, "lblInstructions", kInstructionLines.join(QLatin1Char('\n')), QPoint());
    // The instructions are joined with '\n', so each entry of kInstructionLines is its own line;
    // with wrapping off, those breaks are the only ones.
    lblInstructions->setWordWrap(false);
    lblTotal = counterLabel(page, "lblTotal");
    lblSuccess = counterLabel(page, "lblSuccess");
    lblLess = counterLabel(page, "lblLess");
    edExcel = Named(new QLineEdit(DefaultWorkbookPath(), page), "edExcel");
    btnView = MakeButton(page, "btnView", QStringLiteral("浏览Excel"), QRect());
    btnImport1 = MakeButton(page, "btnImport1", QStringLiteral("【科目一】导入数据库"), QRect());
    btnImport4 = MakeButton(page, "btnImport4", QStringLiteral("【科目四】导入数据库"), QRect());
    btnImportPic1 = MakeButton(page, "btnImportPic1", QStringLiteral("【科目一】导入图片"), QRect());
    btnImportPic4 = MakeButton(page, "btnImportPic4", QStringLiteral("【科目四】导入图片"), QRect());
    btnImportAll = MakeButton(page, "btnImportAll", QStringLiteral("导入全部内容"), QRect());
    btnStop = MakeButton(page, "btnStop", QStringLiteral("停止"), QRect());

    auto* counters = new QHBoxLayout;
    // Each entry gives the caption label's object name, its caption as UTF-8 bytes, and the
    // counter it labels. The loop places caption, counter and a 16-pixel gap in that order.
    const std::tuple<const char*, const char*, QLabel*> counterRows[] = {
        {"sLabel3", "总数:", lblTotal}, {"sLabel4", "成功:", lblSuccess}, {"sLabel5", "剩余:", lblLess}};
    for (const auto& [name, caption, label] : counterRows) {
        counters->addWidget(MakeLabel(page, name, QString::fromUtf8(caption), QPoint(), 16));
        counters->addWidget(label);
        counters->addSpacing(16);
    }
    counters->addStretch();
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(edExcel, 1);
    pathRow->addWidget(btnView);
    auto* buttons = new QGridLayout;
    buttons->addWidget(btnImport1, 0, 0);
    buttons->addWidget(btnImport4, 0, 1);
    buttons->addWidget(btnImportPic1, 1, 0);
    buttons->addWidget(btnImportPic4, 1, 1);
    buttons->addWidget(btnImportAll, 2, 0);
    buttons->addWidget(btnStop, 2, 1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(lblInstructions);
    layout->addLayout(counters);
    layout->addLayout(pathRow);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(btnView, &QPushButton::clicked, this, Guarded([this] { btnViewClick(); }));
    connect(btnImport1, &QPushButton::clicked, this, Guarded([this] { btnImport1Click(); }));
    connect(btnImport4, &QPushButton::clicked, this, Guarded([this] { btnImport4Click(); }));
    connect(btnImportPic1, &QPushButton::clicked, this, Guarded([this] { btnImportPic1Click(); }));
    connect(btnImportPic4, &QPushButton::clicked, this, Guarded([this] { btnImportPic4Click(); }));
    connect(btnImportAll, &QPushButton::clicked, this, Guarded([this] { btnImportAllClick(); }));
    connect(btnStop, &QPushButton::clicked, this, Guarded([this] { btnStopClick(); }));
    return page;
}

// Builds the "导出EXCEL" page: two export buttons above sgExport. The grid starts with the
// ExportHeader() columns and no rows, and takes all the height left (stretch 1).
QWidget* TFrmDataManager::makeExportPage() {
    auto* page = Named(new QWidget, "TabSheet3");
    btnExportKm1 = MakeButton(page, "btnExportKm1", QStringLiteral("导出科目一试题"), QRect());
    btnExportKm4 = MakeButton(page, "btnExportKm4", QStringLiteral("导出科目四试题"), QRect());
    sgExport = MakeStringGrid(page, "sgExport", ExportHeader(), {}, false);
    auto* row = new QHBoxLayout;
    row->addWidget(btnExportKm1);
    row->addWidget(btnExportKm4);
    row->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(row);
    layout->addWidget(sgExport, 1);
    connect(btnExportKm1, &QPushButton::clicked, this, Guarded([this] { btnExportKm1Click(); }));
    connect(btnExportKm4, &QPushButton::clicked, this, Guarded([this] { btnExportKm4Click(); }));
    return page;
}

// Builds a fresh set of callbacks for the import core on every call. They pace event handling,
// share the StopImport flag by pointer, write progress into the three counters, show messages and
// the sheet preview dialog, and take the bank backup.
ImportHooks TFrmDataManager::importHooks() {
    ImportHooks hooks;
    // A row costs about a millisecond; the window is repainted at most every 40 ms, not after each one.
    hooks.letEventsRun = [pump = std::make_shared<PacedEventPump>()] { (*pump)(); };
    hooks.stopImport = &StopImport;
    // The three counters are written as decimal text: total, imported and counters.less().
    hooks.showCounters = [this](const ImportCounters& counters) {
        lblTotal->setText(QString::number(counters.total));
        lblSuccess->setText(QString::number(counters.imported));
        lblLess->setText(QString::number(counters.less()));
    };
    hooks.inform = [this](const QString& message) { Dialogs::Information(this, message); };
    // The sheet previews go to the preview dialog, and its answer is returned to the import core
    // as it stands.
    hooks.choose = [this](const std::vector<SheetPreview>& previews) {
        return TFrmImportPreview::Ask(previews, this);
    };
    // runImport clears m_runBackup before each run, so the first call in a run copies the bank
    // under m_runWhat and refreshes the backup page's list. Any later call in the same run returns
    // early and keeps that one copy.
    hooks.beforeFirstStore = [this] {
        if (!m_runBackup.isEmpty())
            return; // "导入全部内容" is one run with one copy
        m_runBackup = BackupBank(m_runWhat);
        LoadBackupList();
    };
    return hooks;
}

// Disables every button that starts a run or changes the path. btnStop stays enabled, so the run
// can be stopped while letEventsRun lets clicks through. The Enable guard re-enables the buttons
// on every exit, including a rethrown error. A DrvError becomes an offer to undo only if a backup
// was taken and the bank changed; otherwise it propagates as is. Errors of any other type are not
// caught here.
void TFrmDataManager::runImport(const QString& what, const std::function<void()>& import) {
    const QList<QWidget*> starters = {btnView,       btnImport1,    btnImport4,
                                      btnImportPic1, btnImportPic4, btnImportAll};
    for (QWidget* button : starters)
        button->setEnabled(false);
    // Holds a reference to starters. This stays valid because starters is declared first and so is
    // destroyed after enableAgain.
    struct Enable {
        const QList<QWidget*>& buttons;
        ~Enable() {
            for (QWidget* button : buttons)
                button->setEnabled(true);
        }
    } enableAgain{starters};
    // The run state is reset before import() starts, so beforeFirstStore and the checks below see
    // only this run.
    m_stopPressed = false;
    m_runBackup.clear();
    m_runWhat = what;
    BankChangeWatch watch;
    try {
        import();
    } catch (const DrvError& error) {
        if (m_runBackup.isEmpty() || !watch.Changed())
            throw; // nothing was stored: the error alone

        offerUndo(QStringLiteral("导入失败：") + error.message());
        return;
    }
    // A run that ends normally offers the undo only when 停止 was pressed, a copy exists, and the
    // bank really changed.
    if (m_stopPressed && !m_runBackup.isEmpty() && watch.Changed())
        offerUndo(QStringLiteral("导入已停止。"));
}

// Asks with the outcome first, then a blank line ("\r\r"), then the question. On yes, the bank is
// restored from the copy this run took.
void TFrmDataManager::offerUndo(const QString& outcome) {
    if (Dialogs::Confirm(this, outcome + QStringLiteral("\r\r撤销本次导入？（题库恢复成导入前的备份）")))
        restoreBankFrom(m_runBackup);
}

// A cancelled dialog returns an empty name and leaves m_chosenWorkbook as it was. In both cases
// the path field is then set to m_chosenWorkbook.
void TFrmDataManager::btnViewClick() {
    const QString chosen = Dialogs::OpenFileName(this, QStringLiteral("浏览Excel"), kWorkbookFilter);
    if (!chosen.isEmpty())
        m_chosenWorkbook = chosen;
    edExcel->setText(m_chosenWorkbook);
}

// The sheet import reads the path from edExcel inside the lambda, so it uses what the field holds
// when the button is clicked.
void TFrmDataManager::btnImport1Click() {
    runImport(QStringLiteral("导入科目一"),
              [this] { ImportSheet(edExcel->text(), kTableKm1, importHooks()); });
}

void TFrmDataManager::btnImport4Click() {
    runImport(QStringLiteral("导入科目四"),
              [this] { ImportSheet(edExcel->text(), kTableKm4, importHooks()); });
}

// PictureFolder derives the picture folder from the workbook path in edExcel together with the
// subfolder name "Picture_Km1".
void TFrmDataManager::btnImportPic1Click() {
    runImport(QStringLiteral("导入科目一图片"), [this] {
        ImportPictures(kTableKm1, QStringLiteral("tb_Pic_Km1"),
                       PictureFolder(edExcel->text(), QStringLiteral("Picture_Km1")), importHooks());
    });
}

void TFrmDataManager::btnImportPic4Click() {
    runImport(QStringLiteral("导入科目四图片"), [this] {
        ImportPictures(kTableKm4, QStringLiteral("tb_Pic_Km4"),
                       PictureFolder(edExcel->text(), QStringLiteral("Picture_Km4")), importHooks());
    });
}

void TFrmDataManager::btnImportAllClick() {
    runImport(QStringLiteral("导入全部内容"), [this] { ImportAll(edExcel->text(), importHooks()); });
}

// StopImport is the flag the import core sees through hooks.stopImport. m_stopPressed tells
// runImport afterwards that the run was stopped, so it can offer the undo.
void TFrmDataManager::btnStopClick() {
    StopImport = true;
    m_stopPressed = true;
}

// Queries the export rows of the given table into sgExport, gives any extra columns an empty
// header, then writes the grid out with ExportGridToExcel. For example, if the query yields two
// more columns than ExportHeader() has, those two get blank header cells.
void TFrmDataManager::exportTable(const QString& table) {
    ResultTable rows = DrvQuery(ExportRowsSql(table));
    FillGridFromTable(sgExport, rows, 0, 1);
    // The header row stays as written; columns past it have empty header cells.
    for (int column = int(ExportHeader().size()); column < sgExport->columnCount(); ++column)
        sgExport->setHorizontalHeaderItem(column, new QTableWidgetItem(QString()));
    ExportGridToExcel({sgExport});
}

void TFrmDataManager::btnExportKm1Click() {
    exportTable(kTableKm1);
}

void TFrmDataManager::btnExportKm4Click() {
    exportTable(kTableKm4);
}
