// TFrmKm4Chapter: chooses chapters of subject four to practise.
#pragma once

#include "core/practice/PracticeStatements.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QList>
#include <QPushButton>
#include <QWidget>

class TFrmKm4Chapter : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmKm4Chapter(QWidget* parent = nullptr);
    void FormShow();
    void LoadChapterList();
    void StartPractice(PracticeOrder order);
    QString PracticeStatement(PracticeOrder order) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QGroupBox* gbChapter4;
    QList<QCheckBox*> cbChapterKm4; // cbChapterKm4_1 … cbChapterKm4_7, chapter = index + 1
    QPushButton* sbtnOrder;
    QPushButton* sbtnRandom;
};
