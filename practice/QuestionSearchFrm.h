// TFrmQuestionSearch (搜题): the learner types a few characters and gets the questions of the class in use
// whose text or options hold them; an entry opens in the practice window with the other matches.
#pragma once

#include "core/progress/ReviewPlan.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

class TFrmQuestionSearch : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmQuestionSearch(QWidget* parent = nullptr);
    void ShowSearch();

  private:
    void loadClass();
    void search();
    void openResult(int row);
    QLineEdit* edtSearch;
    QLabel* lblCount;
    QListWidget* lstResults;
    int m_car = 0;
    QVector<SearchableQuestion> m_entries;
    QVector<int> m_matches;
};

void ShowQuestionSearch();
