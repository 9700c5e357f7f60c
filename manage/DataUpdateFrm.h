// TFrmDataUpdate: the bank upgrade window. The HTML source of a question-list page is cut into rows of an
// editable grid, corrected by hand and stored, a range of rows at a time, as new questions of a chapter.
#pragma once

#include "core/upgrade/GridCells.h"
#include "core/upgrade/RegExHelper.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <functional>

class UpgradeGridModel;

class TFrmDataUpdate : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmDataUpdate(QWidget* parent = nullptr);
    ~TFrmDataUpdate() override;

    void FormShow();
    void btnAnalysisClick();
    void sButton2Click();
    void sgClick();
    void btnSaveKm1Click();
    void btnSaveKm4Click();
    void menuNLineClick();
    void menuFirstLineClick();
    void menuLastLineClick();

    // The grid's cells (row 0 the header); the view `sg` shows rows 1 … row count - 1.
    GridCells Cells{10};
    // The grid row of the current cell; 0 when there is none.
    int SelectedRow() const;
    void SelectRow(int row);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QTabWidget* tabSubjects; // "PageControl1"
    QWidget* pageKm1;        // "TabSheet1": 科目一
    QWidget* pageKm4;        // "TabSheet2": 科目四
    QComboBox* cbKm1;
    QLineEdit* edBeginKm1;
    QLineEdit* edEndKm1;
    QPushButton* btnSaveKm1;
    QComboBox* cbKm4;
    QLineEdit* edBeginKm4;
    QLineEdit* edEndKm4;
    QPushButton* btnSaveKm4;
    QPushButton* btnAnalysis;
    QPushButton* btnClearAll; // "sButton2"
    QPushButton* btnMsg;
    QPlainTextEdit* memHtml;
    QPlainTextEdit* memView;
    QTableView* sg;
    QMenu* popGo;
    QAction* menuNLine;
    QAction* menuFirstLine;
    QAction* menuLastLine;

    QWidget* makeSubjectPage(const char* name, const char* suffix, const QStringList& chapters,
                             QComboBox*& chapterBox, QLineEdit*& beginBox, QLineEdit*& endBox,
                             QPushButton*& saveButton, const QString& saveCaption);
    void storeRange(const QString& table, const QComboBox* chapterBox, const QLineEdit* beginBox,
                    const QLineEdit* endBox);

    // Runs the extraction or a store with the other starters disabled, handing it how to let events run.
    void runLongWork(const std::function<void(const LetEventsRun&)>& work);

    UpgradeGridModel* m_model;
    bool m_busy = false;
};
