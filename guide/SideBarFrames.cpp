#include "guide/SideBarFrames.h"

#include <QLabel>

QWidget* CreateSideBarFrame(int item) {
    auto* placeholder = new QLabel(QStringLiteral("（建设中）"));
    placeholder->setObjectName(QStringLiteral("sideBarFrame%1").arg(item));
    return placeholder;
}
