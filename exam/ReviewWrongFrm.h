// TFrmReviewWrong: the wrong and unanswered questions of a handed-in paper, each with the learner's answer,
// the right answer and the analysis; activating one shows it in the exam window.
#pragma once

#include "core/exam/ExamScoring.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QWidget>
#include <functional>

class TFrmReviewWrong : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmReviewWrong(QWidget* parent = nullptr);
    // Fills the list from the paper's questions of `table` and shows the window; `showQuestion` is called
    // with a question's number when its entry is activated.
    void ShowPaper(const QString& table, const QList<MissedQuestion>& missed,
                   std::function<void(int number)> showQuestion);

  private:
    // The controls; tests find them by their objectName.
    QLabel* lblSummary;
    QTreeWidget* tvWrong;
    QPlainTextEdit* memDetail;

    void showDetail(QTreeWidgetItem* entry);
    std::function<void(int)> m_showQuestion;
};
