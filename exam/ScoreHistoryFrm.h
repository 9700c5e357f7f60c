// TFrmScoreHistory: "成绩记录" — the scores of the mock papers of one subject as a chart and a table, and
// whether the learner is ready for the real test.
#pragma once

#include "core/history/ScoreHistory.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

class QChartView;

class TFrmScoreHistory : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmScoreHistory(QWidget* parent = nullptr);
    // Shows the window with the papers of subject 0 (subject one) or 1 (subject four).
    void ShowHistory(int subject);

  private:
    // The controls; tests find them by their objectName.
    QRadioButton* rbtnKm1;
    QRadioButton* rbtnKm4;
    QPushButton* btnProgress; // 学习进度 of the subject's class
    QChartView* chartScores;
    QTableWidget* sgHistory;
    QLabel* lblAverage;
    QLabel* lblPassShare;
    QLabel* lblVerdict;
    QLabel* lblWeakChapters;

    static int classOf(int subject);
    static QStringList unmasteredChapters(int subject, const QMap<int, QString>& titles);
    void load(int subject);
    void fillChart(const QVector<PaperRecord>& newestFirst);
    void fillTable(const QVector<PaperRecord>& newestFirst);
    void fillForecast(int subject, QVector<PaperRecord> newestFirst, const ScoreHistory& history);
};

// Opens the one score window of the program (made on first use) on `subject`.
void ShowScoreHistory(int subject);
