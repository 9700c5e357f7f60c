// The articles of a guide table as the side bar lists them: every article in id order with its title.
#pragma once

#include <QString>
#include <vector>

struct GuideListEntry {
    qint64 id = 0;
    QString title;
};

// Every article of the guide table, lowest id first. DrvError when the bank cannot be read.
std::vector<GuideListEntry> ReadGuideList(const QString& guideTable);

// The side bar's text of the n-th article (counting from 1): "01.报名流程".
QString GuideEntryText(int number, const QString& title);
