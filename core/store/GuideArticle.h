// One guide article as the reader shows it, read from its guide table.
#pragma once

#include <QString>
#include <optional>

struct GuideArticle {
    QString title;
    QString content; // as stored, line breaks of any kind
};

// Article `id` (decimal text) of guide table `table`. Throws DrvError for a table that is not one of the
// guide tables, before reading the bank, and when the bank cannot be read; an id that is not a number, or
// has no row, gives nothing.
std::optional<GuideArticle> ReadGuideArticle(const QString& table, const QString& id);
