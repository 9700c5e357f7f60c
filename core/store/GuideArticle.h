// The guide articles: one article as the reader shows it, and the list of a guide table as the side bar
// shows it, both read from their guide table.
#pragma once

#include <QString>
#include <optional>
#include <vector>

struct GuideArticle {
    QString title;
    QString content; // as stored, line breaks of any kind
};

// Article `id` (decimal text) of guide table `table`. Throws DrvError for a table that is not one of the
// guide tables, before reading the bank, and when the bank cannot be read; an id that is not a number, or
// has no row, gives nothing.
std::optional<GuideArticle> ReadGuideArticle(const QString& table, const QString& id);

struct GuideListEntry {
    qint64 id = 0;
    QString title;
};

// Every article of the guide table, lowest id first. DrvError as for ReadGuideArticle.
std::vector<GuideListEntry> ReadGuideList(const QString& table);

// The side bar's text of the n-th article (counting from 1): "01.报名流程".
QString GuideEntryText(int number, const QString& title);
