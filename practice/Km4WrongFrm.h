// TFrmKm4Wrong: practice over the wrong-question book of subject four.
#pragma once

#include "practice/WrongSelectorWindow.h"

class TFrmKm4Wrong : public WrongSelectorWindow {
    Q_OBJECT
  public:
    explicit TFrmKm4Wrong(QWidget* parent = nullptr);

  protected:
    int counterId() const override { return 5; }
    QString switchBankAndBuildStatement(PracticeOrder order) override;
};
