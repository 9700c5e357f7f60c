// TFrameKm3: the side-bar frame of the subject-three guide articles; entry n shows article n + 1 of
// tb_Guide_Km3.
#pragma once

#include <QTreeWidget>
#include <QWidget>

class TFrameKm3 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameKm3(QWidget* parent = nullptr);
    QTreeWidget* tv;
    void tvClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
