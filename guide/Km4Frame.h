// TFrameKm4: the side-bar frame of subject four — practice, selectors, the mock exam and exam notes.
#pragma once

#include <QTreeWidget>
#include <QWidget>

class TFrameKm4 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameKm4(QWidget* parent = nullptr);
    QTreeWidget* tv;
    void tvClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startPractice(bool random);
};
