// Statements over the question bank shared by several windows.
#pragma once

#include <QString>

// The statement reading one question with its chapter title and picture (empty for an unknown table).
QString TestRecordSql(const QString& table, const QString& id);
