// TFrameSignUpGuide: the side-bar frame of the sign-up guide articles; entry n shows article n + 1 of
// tb_Guide_SignUp.
#pragma once

#include <QTreeWidget>
#include <QWidget>

class TFrameSignUpGuide : public QWidget {
    Q_OBJECT
  public:
    explicit TFrameSignUpGuide(QWidget* parent = nullptr);
    QTreeWidget* tv;
    void tvClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
