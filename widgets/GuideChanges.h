// Told when the administrator has changed the guide articles (added, edited, deleted, or a bank restored),
// so that the side bar's article lists show them at once.
#pragma once

#include <QObject>

class GuideSignals : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
  signals:
    void changed();
};
GuideSignals* GuideChanges();
