#include "guide/EndFrame.h"

TFrameEnd::TFrameEnd(QWidget* parent)
    : ArticleFrame(QStringLiteral("TFrameEnd"), QStringLiteral("tb_Guide_End"),
                   {QStringLiteral("01.驾照年审年检"), QStringLiteral("02.驾照换证"),
                    QStringLiteral("03.驾照遗失"), QStringLiteral("04.驾照挂失")},
                   parent) {}
