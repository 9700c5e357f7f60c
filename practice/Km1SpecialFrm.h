// TFrmKm1Special: chooses topics of the current subject-one vehicle class to practise.
#pragma once

#include "core/practice/PracticeStatements.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

class TFrmKm1Special : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmKm1Special(QWidget* parent = nullptr);
    void FormShow();
    void StartPractice(PracticeOrder order);
    QString PracticeStatement(PracticeOrder order) const;
    int ClassCopy = 1;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QGroupBox* gbSpecial;
    QList<QCheckBox*> cbSpecial; // cbSpecialA … cbSpecialR in letter order
    QLabel* lblMsg;
    QPushButton* sbtnOrder;
    QPushButton* sbtnRandom;
};
