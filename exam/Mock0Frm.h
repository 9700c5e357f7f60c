// TFrmMock0: the notice window of the mock exam, the first step of the way in.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class TFrmMock0 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmMock0(QWidget* parent = nullptr);
    // Shows the start window and closes the notice.
    void sSpeedButton1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    // Enter starts the exam, unless another button has the focus (then Enter presses that one).
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QGroupBox* gbNotice;       // "sGroupBox1"
    QLabel* lblNotice;         // "sLabel1"
    QPushButton* btnEnterExam; // "sSpeedButton1"
    QPushButton* btnHistory;   // 成绩记录 of the subject this notice leads into
};
