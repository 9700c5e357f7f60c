// TFrameEnd: the side-bar frame of the articles on the licence after passing; entry n shows article n + 1 of
// tb_Guide_End.
#pragma once

#include "guide/SideBarFrames.h"

class TFrameEnd : public ArticleFrame {
    Q_OBJECT
  public:
    explicit TFrameEnd(QWidget* parent = nullptr);
};
