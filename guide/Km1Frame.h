// TFrameKm1: the side-bar frame of subject one — practice, selectors, the mock exam and exam tips.
#pragma once

#include <QTreeWidget>
#include <QWidget>

class TFrameKm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameKm1(QWidget* parent = nullptr);
    QTreeWidget* tv;
    void tvClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startPractice(bool random);
};
