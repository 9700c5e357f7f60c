// Helpers of the side-bar and selector tests: opening frames, clicking entries, reading the loaded list.
#pragma once

#include "tests/gui/GuiTestSupport.h"

#include <QSet>
#include <QStringList>

class QTreeWidget;

// The fixture bank with guide articles for subject one, subject four and the law frame besides subject
// three's.
BankContent SideBarContent();
// Opens side-bar item 0 … 8 and gives its frame.
QWidget* OpenFrame(int item);
QTreeWidget* FrameTree(QWidget* frame);
// A real left click on entry `pos` of the frame's tree.
// A missing tree or entry fails the running test at the caller's line.
void ClickEntry(QWidget* frame, int pos, const char* file = __builtin_FILE(), int line = __builtin_LINE());
// The question ids of the loaded practice list, in sheet order.
QStringList LoadedIds();
QSet<QString> IdSet(const QStringList& ids);
QString QuestionCaption();
QString IniValue(const QString& key);
QStringList Ids(std::initializer_list<int> ids);
