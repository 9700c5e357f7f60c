#include "guide/Km2Frame.h"

TFrameKm2::TFrameKm2(QWidget* parent)
    : ArticleFrame(QStringLiteral("TFrameKm2"), QStringLiteral("tb_Guide_Km2"),
                   {QStringLiteral("01.科目二考试内容及合格标准"), QStringLiteral("02.倒车入库"),
                    QStringLiteral("03.坡道定点停车与起步"), QStringLiteral("04.侧方停车"),
                    QStringLiteral("05.直角转弯"), QStringLiteral("06.曲线行驶")},
                   parent) {}
