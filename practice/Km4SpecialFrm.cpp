#include "practice/Km4SpecialFrm.h"

TFrmKm4Special::TFrmKm4Special(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmKm4Special")); }
