#include "widgets/SpecialCounts.h"

#include "core/practice/BankCounts.h"

#include <QCheckBox>

void FillSpecialCounts(int kind, const QList<QCheckBox*>& boxes) {
    const QList<TitledCount> topics = ReadSpecialCounts(kind);
    for (int i = 0; i < boxes.size() && i < 18 && i < topics.size(); ++i)
        boxes[i]->setText(topics[i].title + QStringLiteral("(") + topics[i].count + QStringLiteral("题)"));
}
