#include "guide/Km3Frame.h"

TFrameKm3::TFrameKm3(QWidget* parent)
    : ArticleFrame(QStringLiteral("TFrameKm3"), QStringLiteral("tb_Guide_Km3"),
                   {QStringLiteral("01.科目三考试内容及合格标准"), QStringLiteral("02.扣分标准"),
                    QStringLiteral("03.路考口诀"), QStringLiteral("04.路考秘籍"),
                    QStringLiteral("05.掉头技巧"), QStringLiteral("06.如何通过交叉路口"),
                    QStringLiteral("07.五招远离路考恐惧"), QStringLiteral("08.做好7步，路考必过"),
                    QStringLiteral("09.夜考注意事项")},
                   parent) {}
