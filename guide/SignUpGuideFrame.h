// TFrameSignUpGuide: the side-bar frame of the sign-up guide articles; entry n shows article n + 1 of
// tb_Guide_SignUp.
#pragma once

#include "guide/SideBarFrames.h"

class TFrameSignUpGuide : public ArticleFrame {
    Q_OBJECT
  public:
    explicit TFrameSignUpGuide(QWidget* parent = nullptr);
};
