// TFrmKm4Wrong: practice over the wrong-question book of subject four.
#pragma once

#include "practice/PracticeStatements.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class TFrmKm4Wrong : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmKm4Wrong(QWidget* parent = nullptr);
    void FormShow();
    void ShowWrongCount();
    void StartPractice(PracticeOrder order);
    void sbtnClearClick();
    void sbtnClearWrongTimesZeroClick();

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
