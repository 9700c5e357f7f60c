#include "practice/Km1ChapterFrm.h"

TFrmKm1Chapter::TFrmKm1Chapter(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmKm1Chapter")); }
