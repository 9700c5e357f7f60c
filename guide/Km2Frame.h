// TFrameKm2: the side-bar frame of the subject-two guide articles; entry n shows article n + 1 of
// tb_Guide_Km2.
#pragma once

#include <QTreeWidget>
#include <QWidget>

class TFrameKm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameKm2(QWidget* parent = nullptr);
    QTreeWidget* tv;
    void tvClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
