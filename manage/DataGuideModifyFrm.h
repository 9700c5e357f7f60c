// TFrmDataGuideModify: the guide article editor. Adds articles to a guide table and changes the one
// loaded last; the data manager sets the table and the article before showing it.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <optional>

class TFrmDataGuideModify : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmDataGuideModify(QWidget* parent = nullptr);

    void LoadArticle();
    void btnAddClick();
    void btnModifyClick();
    void btnDeleteClick();
    void btnCloseClick();

    // One of the seven guide tables; set by the data manager.
    QString GuideTable;
    // The id text of the article loaded last; empty until the first load.
    QString GuideId;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QLineEdit* edTitle;
    QPlainTextEdit* memContent;
    QLabel* lblMsg;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDelete;
    QPushButton* btnClose;

    QString contentToStore() const;
    // The first change after the window is shown is preceded by a copy of the bank.
    bool m_backedUp = false;
    void backUpBeforeFirstChange();

    // The stored content of the article loaded last and what the memo showed right after loading it.
    QString m_contentLoaded, m_contentShown;
    // The table and id of the last load that reached the bank; 修改 changes that article only.
    QString m_loadedTable;
    std::optional<qint64> m_loadedId;
};
