// What the two wrong-question selectors share: their controls, the count line, the two clean-up
// buttons and the start of a practice over the book.
#pragma once

#include "core/practice/PracticeStatements.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class WrongSelectorWindow : public QWidget {
    Q_OBJECT
  public:
    virtual void FormShow();
    void ShowWrongCount();
    void StartPractice(PracticeOrder order);
    void sbtnClearClick();
    void sbtnClearWrongTimesZeroClick();

  protected:
    // `table` is the question table of the book, `subject` its name in the messages ("科目一").
    WrongSelectorWindow(const QString& name, const QString& caption, const QString& table,
                        const QString& subject, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // The row of vb_WrongCounter the window shows.
    virtual int counterId() const = 0;
    // Makes the window's bank current where a start must, and gives the statement of the list.
    virtual QString switchBankAndBuildStatement(PracticeOrder order) = 0;

  private:
    // The controls; tests find them by their objectName.
    QGroupBox* gbWrongBook; // "sGroupBox1"
    QLabel* lblBookMakeup;  // "sLabel1"
    QCheckBox* cbAutoSetIsWrongFalse;
    QLabel* lblMsg;
    QPushButton* sbtnClearWrongTimesZero;
    QPushButton* sbtnClear;
    QPushButton* sbtnOrder;
    QPushButton* sbtnRandom;

    QString m_table;
    QString m_subject;
};
