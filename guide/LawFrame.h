// TFrameLaw: the side-bar frame of the traffic-law articles; entry n shows article n + 1 of tb_Guide_Law.
#pragma once

#include <QTreeWidget>
#include <QWidget>

class TFrameLaw : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameLaw(QWidget* parent = nullptr);
    QTreeWidget* tv;
    void tvClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
