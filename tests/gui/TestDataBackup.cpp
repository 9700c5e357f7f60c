// The data manager's page "备份与恢复", the copies taken before the bank is changed, and undoing an import.
#include "core/store/BankBackup.h"
#include "core/store/DrvHelper.h"
#include "core/workbook/WorkbookWriter.h"
#include "tests/core/WorkbookFixtures.h"
#include "tests/gui/ManageTestSupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

TFrmDataManager* manager() {
    return FrmDataManager;
}

int questions(const QString& table = QStringLiteral("tb_Test_Km1")) {
    return BankValue("select count(*) from " + table).toInt();
}

QStringList backupWhats() {
    QStringList whats;
    for (const BankBackupInfo& backup : ListBackups())
        whats << backup.takenBefore;
    return whats;
}

// A workbook with the subject-one sheet only: "导入全部内容" stores its rows, then fails at subject four.
QString workbookWithoutSubjectFour(const QTemporaryDir& dir) {
    const QString path = dir.filePath("RivadeZara_Excel.xlsx");
    SheetTable sheet{"tb_Test_Km1", {}};
    sheet.rows.push_back({"ChapterID", "SpecialID", "Question", "PicName", "OptionA", "OptionB", "OptionC",
                          "OptionD", "Answer", "Analysis"});
    sheet.rows.push_back({"1", "AE", "导入的判断题一", "", "", "", "", "", "对", "解析"});
    sheet.rows.push_back({"2", "AE", "导入的判断题二", "", "", "", "", "", "错", "解析"});
    WriteWorkbook(path, {sheet});
    return path;
}

} // namespace

class TestDataBackup : public QObject {
    Q_OBJECT
  private slots:
    void init() { Dialogs::Shown().clear(); }

    void pageListsTheCopiesAndRestoresOne() {
        auto session = OpenDataManager();
        QVERIFY(session);
        QCOMPARE(Find<QTabWidget>(manager(), "PageControl1")
                     ->tabText(Find<QTabWidget>(manager(), "PageControl1")
                                   ->indexOf(Find<QWidget>(manager(), "TabSheet5"))),
                 QString("备份与恢复"));
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sgBackup")), 1); // no copies yet
        Find<QLineEdit>(manager(), "edExcel")->setText(FixtureWorkbook("import.xls"));
        Click(Find<QPushButton>(manager(), "btnImport1"));
        QCOMPARE(questions(), 15);
        QCOMPARE(GridRowCount(Find<QTableWidget>(manager(), "sgBackup")), 2);
        QCOMPARE(GridRow(Find<QTableWidget>(manager(), "sgBackup"), 1).mid(1),
                 QStringList({"导入科目一", "12", "7"}));

        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet5"));
        Find<QTableWidget>(manager(), "sgBackup")->selectRow(0);
        Dialogs::Shown().clear();
        Dialogs::SetNextAnswer(false);
        Click(Find<QPushButton>(manager(), "btnRestoreBackup"));
        QCOMPARE(Dialogs::Shown().size(), 1);
        QVERIFY2(Dialogs::Shown()[0].startsWith("confirm: 把题库恢复成 " +
                                                GridCell(Find<QTableWidget>(manager(), "sgBackup"), 0, 1) +
                                                "（导入科目一之前）的备份？"),
                 qPrintable(Dialogs::Shown()[0]));
        QCOMPARE(questions(), 15); // declined: nothing changes

        Dialogs::SetNextAnswer(true);
        Click(Find<QPushButton>(manager(), "btnRestoreBackup"));
        QCOMPARE(questions(), 12);
        QCOMPARE(Dialogs::Shown().last(), QString("info: 题库已恢复。"));
        QCOMPARE(GridColumn(Find<QTableWidget>(manager(), "sgBackup"), 1),
                 QStringList({"恢复备份前", "导入科目一"}));
        QCOMPARE(GridRow(Find<QTableWidget>(manager(), "sgBackup"), 1).mid(2), QStringList({"15", "7"}));
        // The chapter counts are those of the restored bank.
        QVERIFY2(Find<QCheckBox>(manager(), "cbChapterKm1_1")->text().endsWith("(2)"),
                 qPrintable(Find<QCheckBox>(manager(), "cbChapterKm1_1")->text()));
    }

    void restoreWithoutASelectionSaysSo() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet5"));
        Click(Find<QPushButton>(manager(), "btnRestoreBackup"));
        QCOMPARE(Dialogs::Shown(), QStringList({"info: 请先在列表中选择一份备份。"}));
    }

    void failedImportOffersUndo_data() {
        QTest::addColumn<bool>("undo");
        QTest::newRow("undone") << true;
        QTest::newRow("kept") << false;
    }
    void failedImportOffersUndo() {
        QFETCH(bool, undo);
        auto session = OpenDataManager();
        QVERIFY(session);
        QTemporaryDir root;
        Find<QLineEdit>(manager(), "edExcel")->setText(workbookWithoutSubjectFour(root));
        Dialogs::SetNextAnswer(undo);
        Click(Find<QPushButton>(manager(), "btnImportAll"));
        const QStringList confirms = Dialogs::Shown().filter(QRegularExpression("^confirm: "));
        QCOMPARE(confirms.size(), 1);
        QVERIFY2(confirms[0].startsWith("confirm: 导入失败："), qPrintable(confirms[0]));
        QVERIFY2(confirms[0].endsWith("撤销本次导入？（题库恢复成导入前的备份）"), qPrintable(confirms[0]));
        QCOMPARE(questions(), undo ? 12 : 14);
        QCOMPARE(backupWhats(),
                 undo ? QStringList({"恢复备份前", "导入全部内容"}) : QStringList({"导入全部内容"}));
    }

    void stoppedImportOffersUndo() {
        auto session = OpenDataManager();
        QVERIFY(session);
        QTemporaryDir root;
        const QString path = root.filePath("stop.xlsx");
        SheetTable sheet{"tb_Test_Km1", {}};
        sheet.rows.push_back({"ChapterID", "SpecialID", "Question", "PicName", "OptionA", "OptionB",
                              "OptionC", "OptionD", "Answer", "Analysis"});
        sheet.rows.push_back({"1", "AE", "第一题", "", "", "", "", "", "对", ""});
        sheet.rows.push_back({"1", "AE", "", "", "", "", "", "", "对", ""}); // refused: told mid-run
        sheet.rows.push_back({"1", "AE", "第三题", "", "", "", "", "", "对", ""});
        WriteWorkbook(path, {sheet});
        Find<QLineEdit>(manager(), "edExcel")->setText(path);
        // On reading that row 3 was refused, the administrator clicks 停止.
        Dialogs::SetOnInformation([](const QString& text) {
            if (text.startsWith("第 3 行"))
                Click(Find<QPushButton>(manager(), "btnStop"));
        });
        Dialogs::SetNextAnswer(true);
        Click(Find<QPushButton>(manager(), "btnImport1"));
        Dialogs::SetOnInformation({});
        QCOMPARE(Dialogs::Shown().mid(Dialogs::Shown().size() - 2),
                 QStringList({"confirm: 导入已停止。\r\r撤销本次导入？（题库恢复成导入前的备份）",
                              "info: 题库已恢复。"}));
        QCOMPARE(questions(), 12);
        QCOMPARE(backupWhats(), QStringList({"恢复备份前", "导入科目一"}));
        QCOMPARE(ListBackups().first().countKm1, 13); // the stopped run had stored one row
    }

    void refusedWorkbookTakesNoCopy() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QLineEdit>(manager(), "edExcel")->setText(FixtureWorkbook("missing-column.ods"));
        Click(Find<QPushButton>(manager(), "btnImport1"));
        QCOMPARE(Dialogs::Shown().size(), 1);
        QVERIFY(Dialogs::Shown()[0].startsWith("error: "));
        QVERIFY(ListBackups().isEmpty());
    }

    void editorsCopyTheBankBeforeTheirFirstChange() {
        auto session = OpenDataManager();
        QVERIFY(session);
        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet1"));
        Click(Find<QPushButton>(manager(), "btnShowModifyFrm"));
        QVERIFY(FrmDataModify->isVisible());
        Click(Find<QPushButton>(FrmDataModify, "btnModify"));
        Click(Find<QPushButton>(FrmDataModify, "btnModify"));
        QCOMPARE(backupWhats(), QStringList({"修改试题"}));
        FrmDataModify->close();
        Click(Find<QPushButton>(manager(), "btnShowModifyFrm"));
        Click(Find<QPushButton>(FrmDataModify, "btnModify"));
        QCOMPARE(backupWhats(), QStringList({"修改试题", "修改试题"}));

        Find<QTabWidget>(manager(), "PageControl1")->setCurrentWidget(Find<QWidget>(manager(), "TabSheet4"));
        Click(Find<QPushButton>(manager(), "btnOpenDataGuideModify"));
        Find<QLineEdit>(FrmDataGuideModify, "edTitle")->setText("新文章");
        Click(Find<QPushButton>(FrmDataGuideModify, "btnAdd"));
        Click(Find<QPushButton>(FrmDataGuideModify, "btnAdd"));
        QCOMPARE(backupWhats(), QStringList({"修改指导信息", "修改试题", "修改试题"}));
    }
};

OSTREL_GUI_TEST_MAIN(TestDataBackup)
#include "TestDataBackup.moc"
