#include "exam/SubmitFrm.h"

TFrmSubmit::TFrmSubmit(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmSubmit")); }
