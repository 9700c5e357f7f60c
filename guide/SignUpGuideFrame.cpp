#include "guide/SignUpGuideFrame.h"

TFrameSignUpGuide::TFrameSignUpGuide(QWidget* parent)
    : ArticleFrame(
          QStringLiteral("TFrameSignUpGuide"), QStringLiteral("tb_Guide_SignUp"),
          {QStringLiteral("01.报名流程"), QStringLiteral("02.报名材料"), QStringLiteral("03.年龄条件"),
           QStringLiteral("04.身体条件"), QStringLiteral("05.体检事项"), QStringLiteral("06.如何选驾校"),
           QStringLiteral("07.学车费用"), QStringLiteral("08.驾校退费"), QStringLiteral("09.学车流程"),
           QStringLiteral("10.作弊与处罚"), QStringLiteral("11.哪些情况不得申请机动车驾驶证")},
          parent) {}
