// TFrmImportPreview: what an import would bring, shown before anything is stored: per sheet the new rows,
// the rows already in the bank, the rows that cannot be imported (with the reason) and the missing
// pictures; the administrator imports the new rows, all rows, or nothing.
#pragma once

#include "core/manage/ImportPreview.h"

#include <QDialog>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFrmImportPreview : public QDialog {
    Q_OBJECT
  public:
    // Result codes of the dialog (exec, Dialogs::RunDialog).
    enum Result { Cancelled = QDialog::Rejected, NewRows = QDialog::Accepted, AllRows = 2 };

    TFrmImportPreview(const std::vector<SheetPreview>& previews, QWidget* parent = nullptr);
    // Shows the previews and gives the administrator's choice (取消 and closing the window cancel).
    static ImportChoice Ask(const std::vector<SheetPreview>& previews, QWidget* parent);
    static ImportChoice ChoiceOf(int result);

  private:
    void addSheet(const SheetPreview& preview, bool withSheetHeading);
    QTreeWidgetItem* addGroup(QTreeWidgetItem* parent, const QString& caption, int count);

    QLabel* m_summary;
    QTreeWidget* m_rows;
    QPushButton* m_importNew;
    QPushButton* m_importAll;
    QPushButton* m_cancel;
};
