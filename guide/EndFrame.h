// TFrameEnd: the side-bar frame of the articles on the licence after passing; entry n shows article n + 1 of
// tb_Guide_End.
#pragma once

#include <QTreeWidget>
#include <QWidget>

class TFrameEnd : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameEnd(QWidget* parent = nullptr);
    QTreeWidget* tv;
    void tvClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
