#include "practice/Km1WrongFrm.h"

TFrmKm1Wrong::TFrmKm1Wrong(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmKm1Wrong")); }
