// TFrameSkin: the side-bar frame choosing one of the ten skins.
#pragma once

#include <QTreeWidget>
#include <QWidget>

class TFrameSkin : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameSkin(QWidget* parent = nullptr);
    QTreeWidget* tv;
    void tvClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
