// TFrameKm3: the side-bar frame of the subject-three guide articles; entry n shows article n + 1 of
// tb_Guide_Km3.
#pragma once

#include "guide/SideBarFrames.h"

class TFrameKm3 : public ArticleFrame {
    Q_OBJECT
  public:
    explicit TFrameKm3(QWidget* parent = nullptr);
};
