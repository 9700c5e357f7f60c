// TFrmKm4Special: chooses topics of subject four to practise.
#pragma once

#include "core/practice/PracticeStatements.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QList>
#include <QPushButton>
#include <QWidget>

class TFrmKm4Special : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmKm4Special(QWidget* parent = nullptr);
    void FormShow();
    void StartPractice(PracticeOrder order);
    QString PracticeStatement(PracticeOrder order) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QGroupBox* gbSpecial;
    QList<QCheckBox*> cbSpecial; // cbSpecialA … cbSpecialR in letter order
    QPushButton* sbtnOrder;
    QPushButton* sbtnRandom;
};
