#include "manage/DataGuideModifyFrm.h"

TFrmDataGuideModify::TFrmDataGuideModify(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmDataGuideModify")); }
