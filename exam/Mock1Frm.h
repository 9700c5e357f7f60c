// TFrmMock1: the start window of the mock exam; its 确定 composes the paper and starts the exam.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class TFrmMock1 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmMock1(QWidget* parent = nullptr);
    int ExamSubject = 0; // 0 subject one, 1 subject four; set by the side-bar entry, reset on close

    // Composes the paper of the subject and the current vehicle class, loads it into the exam window,
    // shows that window and closes this one. A failing statement leaves this window open.
    void btnStartClick();
    void FormResize();
    void FormClose();

  protected:
    void keyPressEvent(QKeyEvent* event) override; // Enter presses 确定, as the screen asks
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    QLabel* imgStartScreen; // "Image1"
    QPushButton* btnStart;
};
