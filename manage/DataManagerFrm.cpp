#include "manage/DataManagerFrm.h"

TFrmDataManager::TFrmDataManager(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmDataManager")); }
