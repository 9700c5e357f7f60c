// TFrmLearningProgress: the learner's progress by chapter of the class in use (seen, right on the last try,
// mastered now), the questions due today and in the next seven days, and the daily number of smart review.
#pragma once

#include <QWidget>

class QChartView;
class QLabel;
class QSpinBox;
class QTableWidget;

class TFrmLearningProgress : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmLearningProgress(QWidget* parent = nullptr);
    void ShowProgress(int car);

  private:
    // The controls; tests find them by their objectName.
    QChartView* chartProgress;
    QLabel* lblDue;
    QSpinBox* seReviewPerDay;
    QTableWidget* sgChapters;

    void fill(int car);
};

// Opens (or refreshes) the window for a class.
void ShowLearningProgress(int car);
