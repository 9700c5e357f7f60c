// TFrmSubmit: the confirmation of 交卷 — hand the paper in, or go on with the exam.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

class TFrmSubmit : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmSubmit(QWidget* parent = nullptr);
    // Opens over every other window, application-modal, and returns at once: the exam clock keeps ticking
    // through the event loop underneath.
    void OpenOverExam();
    void btnSubmitClick();
    void btnGOONClick();

  public slots:
    // No close box: Escape and the window manager's close leave the window open; only its buttons close it.
    void reject() override {}

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* imgConfirmation; // "Image1"
    QPushButton* btnSubmit;
    QPushButton* btnGOON;
    QLabel* lblUnanswered; // "还有 N 题未作答" while questions are left
};
