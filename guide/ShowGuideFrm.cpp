#include "guide/ShowGuideFrm.h"

TFrmShowGuide::TFrmShowGuide(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmShowGuide")); }
