#include "exam/Mock1Frm.h"

TFrmMock1::TFrmMock1(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmMock1")); }
