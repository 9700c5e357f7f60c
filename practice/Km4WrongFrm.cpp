#include "practice/Km4WrongFrm.h"

TFrmKm4Wrong::TFrmKm4Wrong(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmKm4Wrong")); }
