#include "exam/Mock2Frm.h"

TFrmMock2::TFrmMock2(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmMock2")); }
