// TFrameKm2: the side-bar frame of the subject-two guide articles; entry n shows article n + 1 of
// tb_Guide_Km2.
#pragma once

#include "guide/SideBarFrames.h"

class TFrameKm2 : public ArticleFrame {
    Q_OBJECT
  public:
    explicit TFrameKm2(QWidget* parent = nullptr);
};
