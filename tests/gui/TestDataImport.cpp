// The data manager's pages "导入数据" and "导出EXCEL" driven by their controls.
#include "core/manage/ImportStatements.h"
#include "core/store/BankBackup.h"
#include "core/store/DrvHelper.h"
#include "core/workbook/WorkbookReader.h"
#include "tests/core/WorkbookFixtures.h"
#include "tests/gui/ManageTestSupport.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Every helper and test reaches controls through this global form, looking them up under it by
// object name after OpenDataManager has shown it.
TFrmDataManager* manager() {
    return FrmDataManager;
}

// Joins lblTotal, lblSuccess and lblLess with slashes so one QCOMPARE checks all three counters.
// For example, three rows read with one refused by the bank gives "3/2/1".
QString counters() {
    return Find<QLabel>(manager(), "lblTotal")->text() + "/" + Find<QLabel>(manager(), "lblSuccess")->text() +
           "/" + Find<QLabel>(manager(), "lblLess")->text();
}

// Replaces whatever the file held. A failing QVERIFY only returns from this helper, but the
// failure is still recorded, so the calling test is marked failed even though it keeps running.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Queues a click on the button as the user would make it while a run lets window events through.
void clickDuringTheRun(QPushButton* button) {
    // Both events carry the button centre in local and global coordinates, so the button's own hit
    // test accepts the press and release as a real click.
    const QPoint centre = button->rect().center();
    // postEvent only queues the events. They reach the button when the running import next
    // processes events, which is how the stop click lands in the middle of a run rather than
    // before it. The press comes first and the release follows with no buttons held, so the button
    // emits clicked.
    QCoreApplication::postEvent(button,
                                new QMouseEvent(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                        button->mapToGlobal(centre), Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// Subject-one questions naming these pictures; no picture rows yet.
BankContent namingPictures(const QStringList& names) {
    // Starts from the standard bank, with no subject-one picture rows. The i-th subject-one
    // question gets the i-th name, and every question past the end of the list gets an empty
    // picName, so namingPictures({}) leaves no question naming a picture.
    BankContent content = ManageContent();
    content.picsKm1.clear();
    for (int i = 0; i < content.km1.size(); ++i)
        content.km1[i].picName = i < names.size() ? names[i] : QString();
    return content;
}

} // namespace

// Each slot opens its own data manager session, drives the import or export page through its
// controls, and checks the recorded dialogs, the counters and the bank contents.
class TestDataImport : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls init before every test function and every data row. Clearing the record here
    // means each Dialogs::Shown() comparison sees only the messages of its own run.
    void init() { Dialogs::Shown().clear(); }

    void importPageAsOpened() {
        // The session is held for the whole test. QVERIFY ends the test at once if the window
        // could not be opened, before any Find would run on a missing form.
        auto session = OpenDataManager();
        QVERIFY(session);
        // The window opens on the import page, TabSheet2, not on the first tab.
        QCOMPARE(Find<QTabWidget>(manager(), "PageControl1")->currentWidget(),
                 Find<QWidget>(manager(), "TabSheet2"));
        // The instructions label holds eight lines joined by '\n'. Only the first, third and last
        // lines are pinned, so the others may change wording without breaking this test.
        const QStringList lines = Find<QLabel>(manager(), "lblInstructions")->text().split('\n');
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QString("导入前准备："));
        QCOMPARE(lines[2], QString("2. 科目一Sheet表单和数据库统一为 tb_Test_Km1"));
        QCOMPARE(lines[7], QString("     eg：科目一 628~633 的交警手势题。"));
        QCOMPARE(counters(), QString("0/0/0"));
        QCOMPARE(Find<QLabel>(manager(), "sLabel3")->text(), QString("总数:"));
        QCOMPARE(Find<QLabel>(manager(), "sLabel5")->text(), QString("剩余:"));
        // The default workbook path is RivadeZara_Excel.xls in the user's home directory. The
        // picture tests rely on the same file name to find the RivadeZara_Picture folder beside
        // it.
        QCOMPARE(Find<QLineEdit>(manager(), "edExcel")->text(),
                 QDir::home().filePath("RivadeZara_Excel.xls"));
        const QList<QPair<const char*, QString>> buttons = {{"btnView", "浏览Excel"},
                                                            {"btnImport1", "【科目一】导入数据库"},
                                                            {"btnImport4", "【科目四】导入数据库"},
                                                            {"btnImportPic1", "【科目一】导入图片"},
                                                            {"btnImportPic4", "【科目四】导入图片"},
                                                            {"btnImportAll", "导入全部内容"},
                                                            {"btnStop", "停止"}};
        // Structured bindings split each pair into the object name and its expected caption.
        for (const auto& [name, caption] : buttons)
            QCOMPARE(Find<QPushButton>(manager(), name)->text(), caption);
        // Each button and label on the page must be visible, show its whole text, and be at least
        // as tall as its size hint. The object name goes into the failure message so the offending
        // control is named.
        for (QWidget* control : Find<QWidget>(manager(), "TabSheet2")->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control)) {
                QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
                QVERIFY2(TextFits(control), qPrintable(control->objectName()));
                QVERIFY2(control->height() >= control->sizeHint().height(),
                         qPrintable(control->objectName()));
            }
    }

    // Three rows, the second refused by the bank: the preview first, then the counters read 3 / 2 / 1 and
    // the refusal is shown.
    void importsAWorkbook() {
        auto session = OpenDataManager();
        QVERIFY(session);
        // The trigger aborts any insert whose Question starts with 拒收 and raises that message.
        // This makes exactly one fixture row fail inside the bank while the other rows go in.
        QVERIFY(DrvExec("create trigger refuse before insert on tb_Test_Km1 when new.Question like '拒收%'"
                        " begin select raise(abort, '拒收的试题'); end"));
        Find<QLineEdit>(manager(), "edExcel")->setText(FixtureWorkbook("import.xlsx"));
        // No answer is queued for the preview here, yet rows are stored, so the test relies on the
        // preview letting the import continue by default.
        Click(Find<QPushButton>(manager(), "btnImport1"));
        // The counters read three rows read, two stored and one left over, and the bank's own
        // error text must appear in the second message.
        QCOMPARE(counters(), QString("3/2/1"));
        QCOMPARE(Dialogs::Shown().size(), 3);
        QCOMPARE(Dialogs::Shown()[0], QString("dialog: 导入预览"));
        QVERIFY(Dialogs::Shown()[1].contains("拒收的试题"));
        QCOMPARE(Dialogs::Shown()[2], QString("info: 成功导入记录：2"));
        // Fourteen is the twelve rows the bank opens with (see storedWhileShown in
        // previewBeforeStoring) plus the two rows the trigger let through.
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), QString("14"));
    }

    // The preview lists the sheet's rows in groups before anything is stored; its three buttons decide.
    void previewBeforeStoring_data() {
        // Each row names the preview button to press and how many rows it should add. Storing new
        // questions only adds the 4 new ones, storing all adds 7 (the 4 new plus the 3 already in
        // the bank), and cancelling adds 0.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("added");
        QTest::newRow("导入新题") << "btnPreviewNew" << 4;
        QTest::newRow("全部导入") << "btnPreviewAll" << 7;
        QTest::newRow("取消") << "btnPreviewCancel" << 0;
    }
    void previewBeforeStoring() {
        QFETCH(QString, button);
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QLineEdit>(manager(), "edExcel")->setText(FixtureWorkbook("preview.ods"));
        QStringList groups;
        QString summary;
        int storedWhileShown = -1;
        // The answer runs while the preview is open. It counts the bank's rows there to prove
        // nothing is stored yet, copies the summary and the top-level group captions, then clicks
        // the chosen button and hands back the result that click set.
        Dialogs::SetNextDialogAnswer([&](QDialog* dialog) {
            storedWhileShown = BankValue("select count(*) from tb_Test_Km1").toInt();
            summary = Find<QLabel>(dialog, "lblPreviewSummary")->text();
            auto* rows = Find<QTreeWidget>(dialog, "tvPreview");
            for (int i = 0; i < rows->topLevelItemCount(); ++i)
                groups << rows->topLevelItem(i)->text(0);
            Find<QPushButton>(dialog, qPrintable(button))->click();
            return dialog->result();
        });
        Click(Find<QPushButton>(manager(), "btnImport1"));
        // Twelve rows is the opening count, so the preview itself stored nothing.
        QCOMPARE(storedWhileShown, 12);
        QVERIFY2(
            summary.startsWith(
                "科目一（工作表 tb_Test_Km1）：新题 4 道，题库中已有 3 道，不能导入 4 行，缺少图片 3 个"),
            qPrintable(summary));
        // The first three groups are fixed. The fourth caption starts with a folder name, so only
        // its ending, with the count of 3 missing pictures, is checked.
        QCOMPARE(groups.mid(0, 3), QStringList({"新题（4）", "题库中已有（3）", "不能导入（4）"}));
        QVERIFY(groups.value(3).endsWith("中缺少的图片（3）"));
        // QTEST compares the growth over the opening twelve rows with the added column of the
        // current data row.
        QTEST(BankValue("select count(*) from tb_Test_Km1").toInt() - 12, "added");
        // Either storing choice leaves exactly one backup, while cancelling leaves none.
        QCOMPARE(ListBackups().size(), button == "btnPreviewCancel" ? 0 : 1);
    }

    // Rows that cannot be imported are in the preview; the final count tells how many, with the empty row.
    void emptyAndIncompleteRowsAreTold() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QLineEdit>(manager(), "edExcel")->setText(FixtureWorkbook("rows.xlsx"));
        QStringList refused;
        Dialogs::SetNextDialogAnswer([&](QDialog* dialog) {
            // findItems needs the caption exactly, including the count of 3. If the group is
            // absent, the loop below runs zero times and the later QCOMPARE fails instead of
            // indexing an empty list.
            const QList<QTreeWidgetItem*> group =
                Find<QTreeWidget>(dialog, "tvPreview")->findItems("不能导入（3）", Qt::MatchExactly);
            // Column 0 of each child holds the row label and column 2 holds the reason, joined
            // here with one space.
            for (int i = 0; !group.isEmpty() && i < group[0]->childCount(); ++i)
                refused << group[0]->child(i)->text(0) + " " + group[0]->child(i)->text(2);
            // The answer accepts the dialog directly, without clicking any of its buttons.
            return int(QDialog::Accepted);
        });
        Click(Find<QPushButton>(manager(), "btnImport1"));
        QCOMPARE(refused, QStringList({"第 4 行 没有题目（Question 为空）", "第 5 行 ChapterID“一”不是整数",
                                       "第 6 行 ChapterID“1.5”不是整数"}));
        // The total counts only the two importable rows. The three refused rows and the empty row
        // appear only in the closing message, which gives them separately.
        QCOMPARE(counters(), QString("2/2/0"));
        QCOMPARE(Dialogs::Shown(),
                 QStringList({"dialog: 导入预览", "info: 成功导入记录：2（跳过空行：1）（不能导入：3 行）"}));
        // Twelve opening rows plus the two stored give fourteen.
        QCOMPARE(BankValue("select count(*) from tb_Test_Km1"), QString("14"));
    }

    // The workbook has no sheet for subject four, so the run stops before any preview. Exactly one
    // error names the file and the sheet, the counters stay at 0/0/0, the subject-four table keeps
    // its 7 rows, and the button is usable again.
    void refusedWorkbookStoresNothing() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QLineEdit>(manager(), "edExcel")->setText(FixtureWorkbook("missing-column.ods"));
        Click(Find<QPushButton>(manager(), "btnImport4"));
        QCOMPARE(Dialogs::Shown().size(), 1);
        QCOMPARE(Dialogs::Shown()[0], "error: 工作簿“" + FixtureWorkbook("missing-column.ods") +
                                          "”中没有名为“tb_Test_Km4”的工作表。");
        QCOMPARE(counters(), QString("0/0/0"));
        QCOMPARE(BankValue("select count(*) from tb_Test_Km4"), QString("7"));
        QVERIFY(Find<QPushButton>(manager(), "btnImport4")->isEnabled());
    }

    // A path of only spaces counts as empty. The single info message is the whole outcome: no
    // preview and no error.
    void emptyPath() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QLineEdit>(manager(), "edExcel")->setText("  ");
        Click(Find<QPushButton>(manager(), "btnImport1"));
        QCOMPARE(Dialogs::Shown(), QStringList({"info: 请正确选择Excel路径！"}));
    }

    // "停止" clicked while the import lets events through; the starters are disabled meanwhile.
    void stopAndNoSecondRun() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QLineEdit>(manager(), "edExcel")->setText(FixtureWorkbook("import.xls"));
        bool startersEnabled = true;
        // The queued lambda runs the first time the import lets events through. It records whether
        // the three starters are disabled and clicks the import button again, which must start
        // nothing; the dialog list below shows no second preview.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                startersEnabled = Find<QPushButton>(manager(), "btnImport1")->isEnabled() ||
                                  Find<QPushButton>(manager(), "btnImportAll")->isEnabled() ||
                                  Find<QPushButton>(manager(), "btnView")->isEnabled();
                Click(Find<QPushButton>(manager(),
                                        "btnImport1")); // nothing happens: no import inside the import
            },
            Qt::QueuedConnection);
        // The stop click is also queued now but is delivered only inside the run that the next
        // line starts.
        clickDuringTheRun(Find<QPushButton>(manager(), "btnStop"));
        // This click starts the run, and the queued lambda and the stop click are delivered from
        // within it.
        Click(Find<QPushButton>(manager(), "btnImport1"));
        QVERIFY(!startersEnabled);
        // Stopping before any row is stored reports 0 imported and 3 not imported. This matches
        // the counters below: 3 read, 0 stored, 3 remaining.
        QCOMPARE(Dialogs::Shown(), QStringList({"dialog: 导入预览", "info: 已停止：导入 0 题，未导入 3 题"}));
        QCOMPARE(counters(), QString("3/0/3"));
        QVERIFY(Find<QPushButton>(manager(), "btnImport1")->isEnabled());
        // The next import clears the flag and runs.
        Click(Find<QPushButton>(manager(), "btnImport1"));
        // A run after a stop imports all three rows, so the stop request does not carry over.
        QCOMPARE(counters(), QString("3/3/0"));
    }

    // The pictures beside the workbook: RivadeZara_Picture/Picture_Km1.
    void importsPicturesBesideTheWorkbook() {
        // Three questions name pictures. one.jpg and two.GIF exist, and the upper-case extension
        // is accepted. ../one.jpg contains a path, so it is refused with its own message, giving 3
        // named, 2 stored and 1 left: "3/2/1".
        auto session = OpenDataManager(namingPictures({"one.jpg", "two.GIF", "../one.jpg"}));
        QVERIFY(session);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("RivadeZara_Picture/Picture_Km1"));
        writeFile(root.filePath("RivadeZara_Picture/Picture_Km1/one.jpg"), FixtureJpeg());
        writeFile(root.filePath("RivadeZara_Picture/Picture_Km1/two.GIF"), FixtureGif());
        // The workbook path only locates RivadeZara_Picture beside it. No workbook is ever written
        // at that path, so the picture import does not need one.
        Find<QLineEdit>(manager(), "edExcel")->setText(root.filePath("RivadeZara_Excel.xls"));
        Click(Find<QPushButton>(manager(), "btnImportPic1"));
        QCOMPARE(counters(), QString("3/2/1"));
        QVERIFY(Dialogs::Shown().contains(
            "info: 图片名称“../one.jpg”不是单纯的文件名（含有路径），这一行没有导入。"));
        QCOMPARE(Dialogs::Shown().last(), QString("info: 成功导入图片数量:2"));
        // Only the two accepted pictures have image data in the picture table.
        QCOMPARE(BankValue("select count(*) from tb_Pic_Km1 where Pic is not null"), QString("2"));
    }

    void missingPicturesAreListedAtTheEnd() {
        // The picture folder is never created. The missing name is listed after a '\r' in one
        // message, those questions keep their old picture, and the closing count is 0.
        auto session = OpenDataManager(namingPictures({"absent.jpg"}));
        QVERIFY(session);
        QTemporaryDir root;
        Find<QLineEdit>(manager(), "edExcel")->setText(root.filePath("RivadeZara_Excel.xls"));
        Click(Find<QPushButton>(manager(), "btnImportPic1"));
        QCOMPARE(Dialogs::Shown(),
                 QStringList({"info: 图片文件夹“" + root.filePath("RivadeZara_Picture/Picture_Km1") +
                                  "”中没有以下 1 个图片文件（或无法读取），这些题保留原有图片：\rabsent.jpg",
                              "info: 成功导入图片数量:0"}));
        // One named picture, none stored and one remaining. The button is enabled again after a
        // run that stored nothing.
        QCOMPARE(counters(), QString("1/0/1"));
        QVERIFY(Find<QPushButton>(manager(), "btnImportPic1")->isEnabled());
    }

    void importAllShowsFourMessages() {
        // namingPictures({}) clears the bank's subject-one pictures, so the pictures come only
        // from the copied workbook's rows. Each folder holds one file the workbook names.
        auto session = OpenDataManager(namingPictures({}));
        QVERIFY(session);
        QTemporaryDir root;
        // The workbook is copied into the temporary root so the picture folders made beside it are
        // the ones the import looks in.
        QVERIFY(QFile::copy(FixtureWorkbook("import.ods"), root.filePath("RivadeZara_Excel.ods")));
        QVERIFY(QDir(root.path()).mkpath("RivadeZara_Picture/Picture_Km1"));
        QVERIFY(QDir(root.path()).mkpath("RivadeZara_Picture/Picture_Km4"));
        writeFile(root.filePath("RivadeZara_Picture/Picture_Km1/km1-2.jpg"), FixtureJpeg());
        writeFile(root.filePath("RivadeZara_Picture/Picture_Km4/km4-1.gif"), FixtureGif());
        Find<QLineEdit>(manager(), "edExcel")->setText(root.filePath("RivadeZara_Excel.ods"));
        Click(Find<QPushButton>(manager(), "btnImportAll"));
        // The run goes subject one records, subject one pictures, subject four records, subject
        // four pictures, and only one preview is recorded for the whole run.
        QCOMPARE(Dialogs::Shown(),
                 QStringList({"dialog: 导入预览", "info: 成功导入记录：3", "info: 成功导入图片数量:1",
                              "info: 成功导入记录：2", "info: 成功导入图片数量:1"}));
        // The counters show only the last step, the subject-four pictures: one named, one stored.
        QCOMPARE(counters(), QString("1/1/0"));
    }

    // The path box takes the chosen file; after a cancel it keeps what the dialog holds.
    void browseForTheWorkbook() {
        auto session = OpenDataManager();
        QVERIFY(session);
        // An empty file name from the dialog behaves like a cancel.
        Dialogs::SetNextFileName(QString());
        Click(Find<QPushButton>(manager(), "btnView"));
        QCOMPARE(Find<QLineEdit>(manager(), "edExcel")->text(), QString()); // nothing ever chosen
        Dialogs::SetNextFileName("/data/题库.xlsx");
        Click(Find<QPushButton>(manager(), "btnView"));
        QCOMPARE(Find<QLineEdit>(manager(), "edExcel")->text(), QString("/data/题库.xlsx"));
        // Text typed into the box is not what a later cancel restores. The cancel puts back the
        // last file the dialog returned.
        Find<QLineEdit>(manager(), "edExcel")->setText("typed");
        Dialogs::SetNextFileName(QString());
        Click(Find<QPushButton>(manager(), "btnView"));
        QCOMPARE(Find<QLineEdit>(manager(), "edExcel")->text(), QString("/data/题库.xlsx"));
        // Each of the three clicks opens the file dialog once, and each is recorded with the
        // button caption.
        QCOMPARE(Dialogs::Shown(), QStringList(3, "file: 浏览Excel"));
    }

    // The grid and the workbook: the header over the right values, and the workbook imports again.
    void exportsATable() {
        auto session = OpenDataManager();
        QVERIFY(session);
        QTemporaryDir dir;
        const QString path = dir.filePath("km4.xlsx");
        // The save dialog will answer with this path. The path has an extension, so it is used as
        // given.
        Dialogs::SetNextFileName(path);
        // The export buttons sit on TabSheet3, so that page is brought forward before clicking.
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet3"));
        Click(Find<QPushButton>(manager(), "btnExportKm4"));
        QTableWidget* grid = Find<QTableWidget>(manager(), "sgExport");
        // Row 0 is the export header followed by two empty cells. The 8 rows are that header plus
        // the 7 subject-four questions.
        QCOMPARE(GridRow(grid, 0), ExportHeader() + QStringList({"", ""}));
        QCOMPARE(GridRowCount(grid), 8);
        // The first data row is question id 1, with the cells in the export header's order. Only
        // the first ten cells are pinned.
        QCOMPARE(GridRow(grid, 1).mid(0, 10),
                 QStringList({"1", "1", "AD", "科目四试题1", "", "一", "二", "三", "四", "ABD"}));
        // The save dialog proposes sgExport.xlsx in the current directory. The chosen file is then
        // handed to the document opener.
        QCOMPARE(Dialogs::Shown(),
                 QStringList({"save: 导出到Excel " + QDir::current().filePath("sgExport.xlsx"),
                              "document: " + path}));
        // Reading the sheet named sgExport back must give the grid row for row, header included,
        // so the file matches what was on screen.
        const SheetTable sheet = ReadSheet(path, "sgExport");
        QCOMPARE(sheet.rows.size(), size_t(8));
        for (int row = 0; row < 8; ++row)
            QCOMPARE(sheet.rows[size_t(row)], GridRow(grid, row));
    }

    void exportsAnEmptyTable() {
        BankContent content = ManageContent();
        // With subject four emptied, the export has a header and no data.
        content.km4.clear();
        auto session = OpenDataManager(content);
        QVERIFY(session);
        QTemporaryDir dir;
        // The chosen name has no extension, and the file is expected as empty.xlsx, so the export
        // appends the suffix itself.
        Dialogs::SetNextFileName(dir.filePath("empty"));
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet3"));
        Click(Find<QPushButton>(manager(), "btnExportKm4"));
        // The grid still shows one blank row of 11 cells under the header, but the workbook below
        // holds only the header row.
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sgExport")), 2);
        QCOMPARE(GridRow(Find<QTableWidget>(manager(), "sgExport"), 1), QStringList(11, QString()));
        const SheetTable sheet = ReadSheet(dir.filePath("empty.xlsx"), "sgExport");
        QCOMPARE(sheet.rows.size(), size_t(1));
        QCOMPARE(sheet.rows[0], ExportHeader());
    }

    // A desktop without a spreadsheet program: the workbook is written and the learner told where it is.
    void exportWithoutASpreadsheetProgramSaysWhere() {
        auto session = OpenDataManager();
        QVERIFY(session);
        QTemporaryDir dir;
        const QString path = dir.filePath("km1.xlsx");
        Dialogs::SetNextFileName(path);
        // Opening documents is made to fail for this one export. It is switched back on before the
        // checks, so a failed QCOMPARE cannot leave later tests without it.
        Dialogs::SetDocumentsOpen(false);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet3"));
        Click(Find<QPushButton>(manager(), "btnExportKm1"));
        Dialogs::SetDocumentsOpen(true);
        QVERIFY(QFile::exists(path));
        // mid(1) skips the save dialog record. The workbook is still handed to the opener, and
        // then the info message gives its path.
        QCOMPARE(Dialogs::Shown().mid(1),
                 QStringList(
                     {"document: " + path,
                      "info: 已导出到“" + path + "”。没有找到打开它的程序，请用电子表格程序打开这个文件。"}));
    }

    // A question whose analysis is over Excel's cell limit: the export says which one, and the workbook
    // the user chose to replace stays as it was.
    void refusedExportKeepsTheChosenFile() {
        auto session = OpenDataManager();
        QVERIFY(session);
        // Question 3's analysis becomes 40000 copies of one character, past the 32767 characters
        // an Excel cell may hold.
        QVERIFY(DrvExec("update tb_Test_Km4 set Analysis = '" + QString(40000, QChar(0x957f)) +
                        "' where id = 3"));
        QTemporaryDir dir;
        const QString path = dir.filePath("km4.xlsx");
        // Known content in the chosen file lets the test prove the refused export left it byte for
        // byte.
        writeFile(path, "the workbook exported last week");
        Dialogs::SetNextFileName(path);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet3"));
        Click(Find<QPushButton>(manager(), "btnExportKm4"));
        // Two records: the save dialog and then the error naming the id, the column, the length
        // and the limit.
        QCOMPARE(Dialogs::Shown().size(), 2);
        QCOMPARE(Dialogs::Shown()[1], "error: 无法导出到“" + path +
                                          "”：id 为 3 的一行，“Analysis”列的文字有 40000 个字符，超过了 "
                                          "Excel 单元格最多 32767 个字符的限制。请先缩短这段文字。"
                                          "没有写入任何文件。");
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the workbook exported last week"));
        // No other file remains in the folder, hidden ones included, so a refused export leaves no
        // partial or temporary workbook behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"km4.xlsx"}));
    }

    void cancelledExportWritesNothing() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Dialogs::SetNextFileName(QString());
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet3"));
        Click(Find<QPushButton>(manager(), "btnExportKm1"));
        // Thirteen rows is the header plus the twelve subject-one questions. The grid is filled
        // before the save dialog, so a cancel does not undo it.
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sgExport")),
                 13); // the grid is filled all the same
        QCOMPARE(Dialogs::Shown().size(), 1);
        // The proposed default file in the current directory is not written when the dialog is
        // cancelled.
        QVERIFY(!QFile::exists("sgExport.xlsx"));
    }
};

// Supplies main for this test class. The moc include is needed because a Q_OBJECT class is
// declared in a .cpp file.
OSTREL_GUI_TEST_MAIN(TestDataImport)
#include "TestDataImport.moc"
