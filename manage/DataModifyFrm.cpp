#include "manage/DataModifyFrm.h"

TFrmDataModify::TFrmDataModify(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmDataModify")); }
