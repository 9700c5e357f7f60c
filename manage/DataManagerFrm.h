// TFrmDataManager: the data management centre, the administrator's window over the bank: the question
// browser, the import and export pages, and the guide article list.
#pragma once

#include "core/store/ResultTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <optional>

struct ImportHooks;

class TFrmDataManager : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmDataManager(QWidget* parent = nullptr);

    void FormShow();
    void FormClose();
    void rbtnKm1Click();
    void rbtnKm4Click();
    void btnSearchClick();
    void CBChapterShow_Click();
    void CBSpecialShow_Click();
    void btnShowModifyFrmClick();
    void btnUpdateTestClick();
    void cbGuideSelect();
    void btnOpenDataGuideModifyClick();
    void sgGuideDblClick();
    void LoadChapterCaptions(const QString& viewName);
    void LoadGuideList();
    // The question table the subject buttons select.
    QString SelectedTable() const;

    // 导入数据
    bool StopImport = false;
    void btnViewClick();
    void btnImport1Click();
    void btnImport4Click();
    void btnImportPic1Click();
    void btnImportPic4Click();
    void btnImportAllClick();
    void btnStopClick();

    // 导出EXCEL
    void btnExportKm1Click();
    void btnExportKm4Click();

    // 备份与恢复
    void LoadBackupList();
    void btnRestoreBackupClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QPushButton* btnUpdateTest;
    QTabWidget* tabPages;   // "PageControl1"
    QWidget* pageQuestions; // "TabSheet1": 试题管理
    QWidget* pageImport;    // "TabSheet2": 导入数据
    QWidget* pageExport;    // "TabSheet3": 导出EXCEL
    QWidget* pageGuides;    // "TabSheet4": 指导信息管理
    QWidget* pageBackups;   // "TabSheet5": 备份与恢复
    QRadioButton* rbtnKm1;
    QRadioButton* rbtnKm4;
    QLabel* lblTotalTest;
    QLineEdit* edKeyword;
    QPushButton* btnSearch;
    QGroupBox* gbChapterKm1;
    QGroupBox* gbChapterKm4;
    QList<QCheckBox*> cbChapterKm1; // cbChapterKm1_1 … cbChapterKm1_6
    QList<QCheckBox*> cbChapterKm4; // cbChapterKm4_1 … cbChapterKm4_7
    QGroupBox* gbSpecial;
    QList<QCheckBox*> cbSpecial; // cbSpecialA … cbSpecialR in letter order
    QPushButton* btnShowModifyFrm;
    QTableWidget* sg;
    QLabel* lblInstructions;
    QLabel* lblTotal;
    QLabel* lblSuccess;
    QLabel* lblLess;
    QLineEdit* edExcel;
    QPushButton* btnView;
    QPushButton* btnImport1;
    QPushButton* btnImport4;
    QPushButton* btnImportPic1;
    QPushButton* btnImportPic4;
    QPushButton* btnImportAll;
    QPushButton* btnStop;
    QPushButton* btnExportKm1;
    QPushButton* btnExportKm4;
    QTableWidget* sgExport;
    QLabel* lblBackupFolder;
    QPushButton* btnRestoreBackup;
    QTableWidget* sgBackup;
    QComboBox* cbGuide;
    QTableWidget* sgGuide;
    QPushButton* btnOpenDataGuideModify;

    void FormCreate();
    QWidget* makeQuestionPage();
    QWidget* makeGuidePage();
    // The import and export pages (DataManagerImportPages.cpp).
    QWidget* makeImportPage();
    QWidget* makeExportPage();
    QWidget* makeBackupPage(); // DataManagerBackupPage.cpp
    ImportHooks importHooks();
    // The bank is backed up before the run stores anything (`what` names the copy); a run that was stopped
    // or failed after changing the bank ends by offering to restore that copy.
    void runImport(const QString& what, const std::function<void()>& import);
    void offerUndo(const QString& outcome);
    void restoreBankFrom(const QString& backupPath);
    QStringList m_backupPaths;  // the file of each row of sgBackup
    QString m_runWhat;          // what the running import is, the name of its copy
    QString m_runBackup;        // the copy taken before the running import, empty until it stores
    bool m_stopPressed = false; // 停止 was clicked during the running import
    void exportTable(const QString& table);
    QString m_chosenWorkbook; // what the workbook dialog holds: the last file chosen
    QGroupBox* makeChapterGroup(const char* name, const QString& title, const char* boxPrefix,
                                const QStringList& captions, QList<QCheckBox*>& boxes);
    void runBrowse(const QString& sql);
    QString m_gridTable = QStringLiteral("tb_Test_Km1"); // the table the rows of sg come from
    // The id of the row selected in sg, if any.
    std::optional<qint64> selectedQuestionId() const;
    void showResult(ResultTable& rows);
};
