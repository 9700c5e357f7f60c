#include "practice/Km4ChapterFrm.h"

TFrmKm4Chapter::TFrmKm4Chapter(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName(QStringLiteral("TFrmKm4Chapter")); }
