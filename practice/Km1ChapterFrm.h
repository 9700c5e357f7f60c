// TFrmKm1Chapter: chooses chapters of the current subject-one vehicle class to practise.
#pragma once

#include "core/practice/PracticeStatements.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>

class TFrmKm1Chapter : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmKm1Chapter(QWidget* parent = nullptr);
    void FormShow();
    void LoadChapterList();
    void StartPractice(PracticeOrder order);
    // The statement a start would hand over with the boxes as they are ticked now.
    QString PracticeStatement(PracticeOrder order) const;
    int ClassCopy = 1;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QGroupBox* gbChapter1;
    QList<QCheckBox*> cbChapterKm1; // cbChapterKm1_1 … cbChapterKm1_6, chapter = index + 1
    QLabel* lblMsg;
    QPushButton* sbtnOrder;
    QPushButton* sbtnRandom;
};
