// TFrameSelectCar: the side-bar frame choosing the vehicle class of subject one.
#pragma once

#include <QTreeWidget>
#include <QWidget>

class TFrameSelectCar : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameSelectCar(QWidget* parent = nullptr);
    QTreeWidget* tv;
    void tvClick();
    static void SetCar(const QString& value);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
