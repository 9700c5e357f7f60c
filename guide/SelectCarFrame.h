// TFrameSelectCar: the side-bar frame choosing the vehicle class of subject one.
#pragma once

#include "guide/SideBarFrames.h"

class TFrameSelectCar : public TreeFrame {
    Q_OBJECT
  public:
    explicit TFrameSelectCar(QWidget* parent = nullptr);
    void tvClick() override;
    static void SetCar(const QString& value);
};
