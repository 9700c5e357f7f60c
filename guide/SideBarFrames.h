// The frames shown under the side-bar items, created the first time an item opens.
#pragma once

class QWidget;

// item 0 … 8 in the order of the side bar; nullptr for an unknown item.
QWidget* CreateSideBarFrame(int item);
