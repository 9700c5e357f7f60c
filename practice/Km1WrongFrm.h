// TFrmKm1Wrong: practice over the wrong-question book of the current subject-one vehicle class.
#pragma once

#include "practice/PracticeStatements.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class TFrmKm1Wrong : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmKm1Wrong(QWidget* parent = nullptr);
    void FormShow();
    void ShowWrongCount();
    void StartPractice(PracticeOrder order);
    void sbtnClearClick();
    void sbtnClearWrongTimesZeroClick();
    int ClassCopy = 1;

    QGroupBox* sGroupBox1;
    QLabel* sLabel1;
    QCheckBox* cbAutoSetIsWrongFalse;
    QLabel* lblMsg;
    QPushButton* sbtnClearWrongTimesZero;
    QPushButton* sbtnClear;
    QPushButton* sbtnOrder;
    QPushButton* sbtnRandom;

  protected:
    void showEvent(QShowEvent* event) override;
};
