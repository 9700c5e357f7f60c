#include "exam/Mock0Frm.h"

TFrmMock0::TFrmMock0(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmMock0")); }
