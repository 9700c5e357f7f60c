#include "practice/Km1SpecialFrm.h"

TFrmKm1Special::TFrmKm1Special(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmKm1Special")); }
