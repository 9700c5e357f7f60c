// TFrmMock2: the exam window — one timed mock exam over a composed paper, on the answer sheet and the
// question display shared with the practice window.
#pragma once

#include "widgets/AnswerButtons.h"
#include "widgets/ReadAloud.h"
#include "widgets/SheetQuestions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class AnswerSheet;
class TFrmReviewWrong;
class PictureBox;
struct PaperRecord;

class TFrmMock2 : public QWidget, public SheetQuestions {
    Q_OBJECT
  public:
    explicit TFrmMock2(QWidget* parent = nullptr);

    QString PaperTable; // the paper's question table; set by the start window, read again from each record

    // A paper as the start window composes it.
    struct PaperPlan {
        QString table;     // its question table
        QString title;     // the window's caption
        QString statement; // draws the questions
        int car = 1;       // the vehicle class it is drawn for, kept with the score
    };
    // Runs the paper statement and, when it gives questions, makes it the open paper: the old clock
    // stopped, table, title and class taken, the sheet laid out, question 1 shown. A failing statement
    // (thrown) or an empty paper (false) leaves the open exam exactly as it was.
    bool LoadPaper(const PaperPlan& plan);
    // A paper of the current table and title.
    bool LoadPaper(const QString& statement);
    // Takes an answer key ("A" … "D", "对", "错", "OK"); every key but a multiple choice's letters commits
    // and judges. A key pressed on an empty cell does nothing.
    void SubmitAnswer(const QString& key);
    void LoadAutoNextSetting();
    // Adds up the points of the sheet, shows the score, disables 交卷 and stops the clock.
    void SubmitPaper();
    // The start of an exam: clock at 45:00 and running, score cleared, 交卷 enabled.
    void FormShow();
    // Shows the window for a new paper, or starts the exam afresh when it is open already.
    void StartExam();
    // One second of the countdown; at 00:00 the paper is submitted and the learner told.
    void tmTimeoutTimer();
    bool PaperSubmitted() const { return m_submitted; }
    // Questions of the paper without a committed answer.
    int UnansweredCount() const;
    // Makes question n current and shows it, the window brought to the front.
    void ShowPaperQuestion(int n);

  protected:
    void showEvent(QShowEvent* event) override;
    // SheetQuestions
    QString recordTable() const override { return PaperTable; }
    void setRecordTable(const QString& table) override { PaperTable = table; }
    void showRecord(const QuestionRecord& record) override;

  private:
    // The controls; tests find them by their objectName (the design names kept where the variable is
    // renamed).
    QGroupBox* gbHall;       // "sGroupBox4"
    QLabel* lblSeat;         // "sLabel2"
    QGroupBox* gbExaminee;   // "sGroupBox7"
    QLabel* imgExaminee;     // "Image1"
    QLabel* lblExamineeCard; // "sLabel5"
    QGroupBox* gbQuestion;
    QLabel* lblQuestion;
    QLabel* lblUserAnswerCaption;
    QLabel* lblUserAnswer;
    QLabel* lblChoose; // "sLabel6"
    QPushButton* btnA;
    QPushButton* btnB;
    QPushButton* btnC;
    QPushButton* btnD;
    QPushButton* btnRight;
    QPushButton* btnWrong;
    QPushButton* btnSelectedOK;
    QGroupBox* gbSheet; // "sGroupBox6"
    AnswerSheet* sgUp;
    QGroupBox* gbClock; // "sGroupBox2"
    QLabel* lblTimeout;
    QGroupBox* gbHint; // "sGroupBox3"
    QLabel* lblMsg;
    QLabel* lblAnswerCaption;
    QLabel* lblAnswer;
    QPushButton* btnPre;
    QPushButton* btnNext;
    QPushButton* btnSubmit;
    QPushButton* btnHistory;     // 成绩记录, shown with the score
    QPushButton* btnReviewWrong; // 查看错题, shown with the score
    QLabel* lblUserScore;
    QLabel* lblVerdict; // 合格 or 不合格 beside the score
    QCheckBox* ckbAutoNext;
    QGroupBox* gbPicture; // "sGroupBox1"
    PictureBox* imgTest;
    QTimer* tmTimeout;

    void createExamineeArea();
    void createQuestionArea();
    void createSheetArea();
    void createInfoArea();
    void connectEvents();
    // Each keeps its state and shows it in its label.
    void showSecondsLeft(int seconds);
    void showGivenAnswer(const QString& answer);
    void showKindHint(const QString& hint, const QList<QPushButton*>& answerButtons);
    void openBigPicture();
    void btnSubmitClick();
    void showVerdict(int score);
    // Once the last unanswered question is committed, the learner is offered the hand-in.
    void offerHandIn();
    void recordInHistory(int score);
    void storeInHistory(const PaperRecord& paper);
    int paperSubject() const;
    void btnReviewWrongClick();

    AnswerButtons m_answerButtons;
    ReadAloudControls m_readAloud;       // 朗读 and 自动朗读
    TFrmReviewWrong* m_review = nullptr; // made at the first review
    bool m_inHistory = false;            // the paper is stored once, also when handed in twice
    bool m_submitted = false;
    bool m_placed = false;
    int m_paperCar = 1;    // the class the open paper was drawn for
    int m_secondsLeft = 0; // the clock, shown in lblTimeout
    QString m_givenAnswer; // the learner's answer to the shown question, shown in lblUserAnswer
};
