// TFrameLaw: the side-bar frame of the traffic-law articles; entry n shows article n + 1 of tb_Guide_Law.
#pragma once

#include "guide/SideBarFrames.h"

class TFrameLaw : public ArticleFrame {
    Q_OBJECT
  public:
    explicit TFrameLaw(QWidget* parent = nullptr);
};
