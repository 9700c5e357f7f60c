// TFrmKm1Wrong: practice over the wrong-question book of the current subject-one vehicle class.
#pragma once

#include "practice/WrongSelectorWindow.h"

class TFrmKm1Wrong : public WrongSelectorWindow {
    Q_OBJECT
  public:
    explicit TFrmKm1Wrong(QWidget* parent = nullptr);
    void FormShow() override;
    int ClassCopy = 1;

  protected:
    int counterId() const override;
    QString switchBankAndBuildStatement(PracticeOrder order) override;
};
