// The data manager's page "备份与恢复", the copies taken before the bank is changed, and undoing an import.
#include "core/store/BankBackup.h"
#include "core/store/DrvHelper.h"
#include "core/workbook/WorkbookWriter.h"
#include "tests/core/WorkbookFixtures.h"
#include "tests/gui/ManageTestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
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
// The import workbook with a subject-one picture folder beside it.
QString workbookWithPictures(const QTemporaryDir& dir) {
    const QString path = dir.filePath("RivadeZara_Excel.xlsx");
    QFile::copy(FixtureWorkbook("import.xlsx"), path);
    QDir(dir.path()).mkpath("RivadeZara_Picture/Picture_Km1");
    QFile picture(dir.filePath("RivadeZara_Picture/Picture_Km1/km1-2.jpg"));
    if (picture.open(QIODevice::WriteOnly))
        picture.write(FixtureJpeg());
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
    // The questions of subject one are stored, then its picture import fails (the bank refuses the picture).
    void failedImportOffersUndo() {
        QFETCH(bool, undo);
        auto session = OpenDataManager();
        QVERIFY(session);
        QVERIFY(DrvExec("create trigger refuse_pictures before update on tb_Pic_Km1"
                        " begin select raise(abort, '图片被拒收'); end"));
        QTemporaryDir root;
        Find<QLineEdit>(manager(), "edExcel")->setText(workbookWithPictures(root));
        Dialogs::SetNextAnswer(undo);
        Click(Find<QPushButton>(manager(), "btnImportAll"));
        const QStringList confirms = Dialogs::Shown().filter(QRegularExpression("^confirm: "));
        QCOMPARE(confirms.size(), 1);
        QVERIFY2(confirms[0].startsWith("confirm: 导入失败："), qPrintable(confirms[0]));
        QVERIFY2(confirms[0].contains("图片被拒收"), qPrintable(confirms[0]));
        QVERIFY2(confirms[0].endsWith("撤销本次导入？（题库恢复成导入前的备份）"), qPrintable(confirms[0]));
        QCOMPARE(questions(), undo ? 12 : 15);
        QCOMPARE(backupWhats(),
                 undo ? QStringList({"恢复备份前", "导入全部内容"}) : QStringList({"导入全部内容"}));
    }

    // 停止 during 导入全部内容 ends subject one's questions before their first row; the later steps store,
    // and the run ends with the offer to undo it.
    void stoppedImportOffersUndo() {
        auto session = OpenDataManager();
        QVERIFY(session);
        QTemporaryDir root;
        Find<QLineEdit>(manager(), "edExcel")->setText(workbookWithPictures(root));
        const int km4 = BankValue("select count(*) from tb_Test_Km4").toInt();
        Dialogs::SetNextDialogAnswer([](QDialog*) {
            // The administrator clicks 停止 as soon as the run starts.
            QMetaObject::invokeMethod(
                qApp, [] { Click(Find<QPushButton>(manager(), "btnStop")); }, Qt::QueuedConnection);
            return int(QDialog::Accepted);
        });
        Dialogs::SetNextAnswer(true);
        Click(Find<QPushButton>(manager(), "btnImportAll"));
        QVERIFY(Dialogs::Shown().contains("info: 已停止：导入 0 题，未导入 3 题"));
        QCOMPARE(Dialogs::Shown().mid(Dialogs::Shown().size() - 2),
                 QStringList({"confirm: 导入已停止。\r\r撤销本次导入？（题库恢复成导入前的备份）",
                              "info: 题库已恢复。"}));
        QCOMPARE(questions(), 12);
        QCOMPARE(BankValue("select count(*) from tb_Test_Km4").toInt(), km4);
        QCOMPARE(backupWhats(), QStringList({"恢复备份前", "导入全部内容"}));
        QCOMPARE(ListBackups().first().countKm4, km4 + 2); // subject four had been stored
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
