#include "widgets/GuideChanges.h"

GuideSignals* GuideChanges() {
    static GuideSignals changes;
    return &changes;
}
